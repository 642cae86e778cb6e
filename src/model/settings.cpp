// The one validator of the user's three texts. The grammar is checked by hand on the
// characters' code values, so that a 16-bit and a 32-bit wchar_t accept exactly the same
// texts and a wage of tens of thousands of digits costs no deep regex recursion.
#include "model/settings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

constexpr wchar_t wageMessage[] = L"日薪须为非负有限数字，最多两位小数（0 元合法）。";
constexpr wchar_t timeFormatMessage[] = L"时间请使用 24 小时制 HH:mm，例如 09:00。";
constexpr wchar_t orderMessage[] = L"下班时间须晚于上班时间；仅支持同日班次。";

// The largest finite double divided by 100: a wage above it could not be scaled to cents.
constexpr double largestWage = 1.7976931348623156e306;

bool isBlank(wchar_t c) { return c == L' ' || c == L'\r' || c == L'\n' || c == L'\t'; }

// Only the ASCII digits: full-width and other script digits are not part of the grammar.
bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::wstring_view trimmedView(std::wstring_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Whole-text match of [0-9]+(\.[0-9]{1,2})?
bool matchesWageGrammar(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != L'.') return false;
    const std::size_t decimals = text.size() - i - 1;
    if (decimals < 1 || decimals > 2) return false;
    for (std::size_t k = i + 1; k < text.size(); ++k) {
        if (!isDigit(text[k])) return false;
    }
    return true;
}

// The wage in yuan, rounded to cents, or nothing when the text is not an acceptable wage.
std::optional<double> wageValue(const std::wstring& wage) {
    const std::wstring_view w = trimmedView(wage);
    if (!matchesWageGrammar(w)) return std::nullopt;
    const std::string narrow(w.begin(), w.end()); // ASCII digits and a full stop only
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(narrow.c_str(), &stop);
    if (stop == narrow.c_str() || errno == ERANGE) return std::nullopt;
    if (!std::isfinite(value) || value < 0 || value > largestWage) return std::nullopt;
    return std::round(value * 100) / 100;
}

int digitValue(wchar_t c) { return static_cast<int>(c - L'0'); }

} // namespace

std::wstring trim(const std::wstring& text) { return std::wstring(trimmedView(text)); }

int minute(const std::wstring& text) {
    const std::wstring_view t = trimmedView(text);
    if (t.size() != 5 || !isDigit(t[0]) || !isDigit(t[1]) || t[2] != L':' || !isDigit(t[3]) ||
        !isDigit(t[4])) {
        return -1;
    }
    const int hours = 10 * digitValue(t[0]) + digitValue(t[1]);
    const int minutes = 10 * digitValue(t[3]) + digitValue(t[4]);
    if (hours > 23 || minutes > 59) return -1;
    return hours * 60 + minutes;
}

std::optional<Settings> parseSettings(const std::wstring& wage, const std::wstring& start,
                                      const std::wstring& end, std::wstring& error) {
    error.clear();
    std::optional<double> value;
    try {
        value = wageValue(wage);
    } catch (const std::exception&) {
        value.reset();
    }
    if (!value) {
        error = wageMessage;
        return std::nullopt;
    }
    const int s = minute(start);
    const int e = minute(end);
    if (s == -1 || e == -1) {
        error = timeFormatMessage;
        return std::nullopt;
    }
    if (s >= e) {
        error = orderMessage;
        return std::nullopt;
    }
    Settings settings;
    settings.wage = *value;
    settings.start = s;
    settings.end = e;
    return settings;
}
