// Outlined text with GDI+: the label becomes a glyph path, stroked in dark brown with round
// joins and filled in cream over the inner half of the stroke.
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

} // namespace

bool fontFamilyInstalled(std::wstring_view name) {
    GpFontFamily* found = nullptr;
    const bool installed = GdipCreateFontFamilyFromName(std::wstring(name).c_str(), nullptr, &found) == Ok;
    const OwnedFamily owner(found);
    return installed;
}

void drawTextLayer(const TextOp& text, double scale, double originX, double originY, std::uint32_t* pixels,
                   int width, int height) {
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

    GpFontFamily* rawFamily = nullptr;
    GdipCreateFontFamilyFromName(family().c_str(), nullptr, &rawFamily);
    const OwnedFamily fontFamily(rawFamily);
    GpStringFormat* rawFormat = nullptr;
    GdipCreateStringFormat(0, LANG_NEUTRAL, &rawFormat);
    const OwnedFormat format(rawFormat);
    GdipSetStringFormatAlign(format.get(), text.centred ? StringAlignmentCenter : StringAlignmentNear);
    GpPath* rawPath = nullptr;
    GdipCreatePath(FillModeAlternate, &rawPath);
    const OwnedPath path(rawPath);
    const Gdiplus::RectF layout(0, 0, text.box.width, text.box.height);
    GdipAddPathString(path.get(), text.label.c_str(), -1, fontFamily.get(), FontStyleBold, text.size, &layout,
                      format.get());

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
