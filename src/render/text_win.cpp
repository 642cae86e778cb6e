// Outlined text with GDI+: the label becomes a glyph path, stroked in dark brown with round
// joins and filled in cream over the inner half of the stroke. The font family and the two
// string formats are made once and kept until the process ends: GDI+ is started once per
// process, and deleting them after it has been shut down would crash.
#include <string>

#include "render/gdiplus_win.h"
#include "render/text.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

ARGB argb(std::uint8_t alpha, std::uint32_t colour) { return (ARGB{alpha} << 24) | colour; }

const std::wstring& family() {
    static const std::wstring chosen{textFamily(fontFamilyInstalled)};
    return chosen;
}

GpFontFamily* fontFamily() {
    static GpFontFamily* const made = [] {
        GpFontFamily* family = nullptr;
        GdipCreateFontFamilyFromName(::family().c_str(), nullptr, &family);
        return family;
    }();
    return made;
}

GpStringFormat* formatAligned(StringAlignment alignment) {
    GpStringFormat* format = nullptr;
    GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
    GdipSetStringFormatAlign(format, alignment);
    return format;
}

GpStringFormat* format(bool centred) {
    static GpStringFormat* const centredFormat = formatAligned(StringAlignmentCenter);
    static GpStringFormat* const nearFormat = formatAligned(StringAlignmentNear);
    return centred ? centredFormat : nearFormat;
}

} // namespace

bool fontFamilyInstalled(std::wstring_view name) {
    GpFontFamily* found = nullptr;
    const bool installed = GdipCreateFontFamilyFromName(std::wstring(name).c_str(), nullptr, &found) == Ok;
    const OwnedFamily owner(found);
    return installed;
}

void drawTextLayer(const TextOp& text, double scale, double originX, double originY, std::uint32_t* pixels, int width,
                   int height) {
    const OwnedBitmap bitmap = bitmapOn(pixels, width, height);
    GpGraphics* rawGraphics = nullptr;
    if (!bitmap || GdipGetImageGraphicsContext(bitmap.get(), &rawGraphics) != Ok) return;
    const OwnedGraphics graphics(rawGraphics);
    GpGraphics* g = graphics.get();
    GdipSetCompositingMode(g, CompositingModeSourceOver);
    GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
    GdipSetTextRenderingHint(g, TextRenderingHintAntiAliasGridFit);
    GdipTranslateWorldTransform(g, static_cast<REAL>(originX), static_cast<REAL>(originY), MatrixOrderPrepend);
    GdipScaleWorldTransform(g, static_cast<REAL>(scale), static_cast<REAL>(scale), MatrixOrderPrepend);

    GpPath* rawPath = nullptr;
    GdipCreatePath(FillModeAlternate, &rawPath);
    const OwnedPath path(rawPath);
    const Gdiplus::RectF layout(0, 0, text.box.width, text.box.height);
    GdipAddPathString(path.get(), text.label.c_str(), -1, fontFamily(), FontStyleBold, text.size, &layout,
                      format(text.centred));

    GpPen* rawPen = nullptr;
    GdipCreatePen1(argb(text.alpha, textOutline), textOutlineWidth, UnitWorld, &rawPen);
    const OwnedPen pen(rawPen);
    GdipSetPenLineJoin(pen.get(), LineJoinRound);
    GdipDrawPath(g, pen.get(), path.get());
    GpSolidFill* rawFill = nullptr;
    GdipCreateSolidFill(argb(text.alpha, textFill), &rawFill);
    const OwnedFill fill(rawFill);
    GdipFillPath(g, fill.get(), path.get());
}
