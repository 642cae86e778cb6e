// Beijing-time second of day, the earnings curve and the amount and time texts. Called on
// every frame: nothing here allocates except the texts, and nothing is remembered.
#include "model/earnings.h"

#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

#include "model/calendar.h"

double shanghaiSecondsAtFileTime(std::uint64_t fileTime) {
    // The remainder is taken on the integer count so that the result stays exact to 100 ns.
    return static_cast<double>(unitsIntoBeijingDay(fileTime)) / 10000000.0;
}

double salaryAt(const Settings& settings, double secondOfDay) {
    const double shiftStart = static_cast<double>(settings.start * 60);
    const double length = static_cast<double>(settings.end - settings.start) * 60.0;
    const double fraction = (secondOfDay - shiftStart) / length;
    if (fraction < 0) return 0;
    if (fraction > 1) return settings.wage;
    return settings.wage * fraction;
}

std::wstring wageText(double amount) {
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2) << amount;
    return text.str();
}

std::wstring timeText(int minutes) {
    // Outside the day the text must not look like a time, so that a save refuses it.
    if (minutes < 0 || minutes > 1439) return L"--:--";
    wchar_t text[6];
    std::swprintf(text, 6, L"%02d:%02d", minutes / 60, minutes % 60);
    return text;
}
