// Outlined text with cairo and fontconfig, laid out like the Windows build's GDI+ paths: the
// same face order, the line's top at the top of the box, starting at its left edge or centred
// on the measured advance, glyph outlines unhinted so that every scale is the same shape. The
// face and the font options are made once; each label is still drawn whole, since cairo's
// pixels for a part of a label drawn alone differ from the same part of the whole.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <string>

#include "base/unique_handle.h"
#include "base/utf8.h"
#include "render/text.h"

namespace {

using Context = Unique<cairo_t*, cairo_destroy>;
using Surface = Unique<cairo_surface_t*, cairo_surface_destroy>;
using FontOptions = Unique<cairo_font_options_t*, cairo_font_options_destroy>;
using Pattern = Unique<FcPattern*, FcPatternDestroy>;
using ObjectSet = Unique<FcObjectSet*, FcObjectSetDestroy>;
using FontSet = Unique<FcFontSet*, FcFontSetDestroy>;
using FontFace = Unique<cairo_font_face_t*, cairo_font_face_destroy>;

const std::string& family() {
    static const std::string chosen = utf8(textFamily(fontFamilyInstalled)).value_or("");
    return chosen;
}

// The bold face of the chosen family, the one cairo_select_font_face would make.
cairo_font_face_t* boldFace() {
    static const FontFace face(
        cairo_toy_font_face_create(family().c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD));
    return face.get();
}

const cairo_font_options_t* unhinted() {
    static const FontOptions options = [] {
        FontOptions made(cairo_font_options_create());
        cairo_font_options_set_hint_style(made.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(made.get(), CAIRO_HINT_METRICS_OFF);
        return made;
    }();
    return options.get();
}

// cairo strokes a label's outline into a buffer of a few hundred kilobytes that it frees at
// once; glibc would give those pages back to the system after every label and fault them in
// again for the next, which on a busy machine cost nearly as much as the stroke. A megabyte of
// free heap is kept instead.
void keepStrokeMemory() { [[maybe_unused]] static const int kept = mallopt(M_TRIM_THRESHOLD, 1 << 20); }

void setSource(cairo_t* context, std::uint32_t colour, std::uint8_t alpha) {
    cairo_set_source_rgba(context, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                          (colour & 0xFF) / 255.0, alpha / 255.0);
}

} // namespace

bool fontFamilyInstalled(std::wstring_view name) {
    const std::string family = utf8(name).value_or("");
    const Pattern pattern(FcPatternCreate());
    const ObjectSet objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects) return false;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    return fonts && fonts.get()->nfont > 0;
}

void drawTextLayer(const TextOp& text, double scale, double originX, double originY, std::uint32_t* pixels, int width,
                   int height) {
    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                              CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;

    keepStrokeMemory();
    cairo_translate(cr, originX, originY);
    cairo_scale(cr, scale, scale);
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, text.size);
    cairo_set_font_options(cr, unhinted());

    const std::string label = utf8(text.label).value_or("");
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, label.c_str(), &extents);
    cairo_font_extents_t font{};
    cairo_font_extents(cr, &font);
    // A left-aligned line starts right at the box's edge, where GDI+'s glyph paths start it.
    const double x = text.centred ? (text.box.width - extents.x_advance) / 2 : 0;
    cairo_move_to(cr, x, font.ascent);
    cairo_text_path(cr, label.c_str());

    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, textOutlineWidth);
    setSource(cr, textOutline, text.alpha);
    cairo_stroke_preserve(cr);
    setSource(cr, textFill, text.alpha);
    cairo_fill(cr);
    cairo_surface_flush(surface.get());
}
