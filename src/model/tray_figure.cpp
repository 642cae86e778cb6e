// The icon's figure, cut from the label's text rather than computed again from the amount, so
// that rounding (9999.995 reads "10000.00") comes out the same in both.
#include "model/tray_figure.h"

#include <array>

#include "base/ascii_text.h"
#include "model/amount_text.h"

namespace {

constexpr std::size_t mostDigitsShownWhole = 4;
constexpr std::size_t digitsOfAThousand = 3;
constexpr std::size_t digitsOfAMillion = 6;
constexpr std::size_t mostGroupDigits = 3;

} // namespace

std::optional<std::string> trayFigure(const Settings& settings, const PayShown& shown) {
    if (!settings.trayAmount || settings.mask || !shown.amount) return std::nullopt;
    std::array<wchar_t, wageTextRoom> room;
    const std::wstring_view text = wageText(*shown.amount, room);
    // Digits up to the point, or no figure: "inf", "nan" and a sign have no glyph.
    const std::wstring_view whole = text.substr(0, leadingDigits(text));
    if (whole.empty() || whole.size() == text.size() || text[whole.size()] != L'.') return std::nullopt;
    std::string figure;
    const auto take = [&](std::size_t count) {
        for (const wchar_t digit : whole.substr(0, count)) figure += static_cast<char>(digit);
    };
    if (whole.size() <= mostDigitsShownWhole) {
        take(whole.size());
    } else if (whole.size() <= digitsOfAThousand + mostGroupDigits) {
        take(whole.size() - digitsOfAThousand);
        figure += thousandsGlyph;
    } else if (whole.size() <= digitsOfAMillion + mostGroupDigits) {
        take(whole.size() - digitsOfAMillion);
        figure += millionsGlyph;
    } else {
        return std::nullopt;
    }
    return figure;
}
