// The model self-check: thirty named checks of the earnings model and the animation clocks,
// run in order until one fails, reported as one line of JSON. It works on its own scratch
// settings file only, and removes that file whatever happened.
#include "model/self_check.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/json_report.h"
#include "base/system_clock.h"
#include "model/animation.h"
#include "model/earnings.h"
#include "model/settings.h"
#include "model/settings_file.h"

namespace {

// Appends the name of every assertion that holds; the first that does not ends the run.
class Checks {
public:
    void operator()(bool ok, const char* name) {
        if (!ok) throw std::runtime_error(name);
        passed.emplace_back(name);
    }

    std::vector<std::string> passed;
};

std::optional<Settings> settingsOf(const wchar_t* wage, const wchar_t* start, const wchar_t* end) {
    std::wstring error;
    return parseSettings(wage, start, end, error);
}

// Second of day in Beijing of a UTC time on 2026-11-03.
double beijingSecondOn20261103(int hour, int minute, int second) {
    return shanghaiSecondsAtFileTime(fileTimeFromUtc(2026, 11, 3, hour, minute, second, 0));
}

double distance(CellPoint a, CellPoint b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

void checkEarnings(Checks& check) {
    const auto base = settingsOf(L"350", L"10:00", L"20:00");
    check(base.has_value(), "350 base valid");
    const std::pair<double, double> amounts[] = {{35999, 0},   {36000, 0},   {36001, 350.0 / 36000}, {50580, 141.75},
                                                 {54000, 175}, {72000, 350}, {86399, 350},           {0, 0}};
    for (const auto& [second, expected] : amounts) {
        check(std::abs(salaryAt(*base, second) - expected) < 1e-7, "salary second boundaries and midnight");
    }
    check(beijingSecondOn20261103(1, 59, 59) == 35999 && beijingSecondOn20261103(2, 0, 1) == 36001 &&
              beijingSecondOn20261103(16, 0, 0) == 0,
          "UTC FILETIME Shanghai +8 midnight and second precision");
    check(salaryAt(*base, beijingSecondOn20261103(7, 0, 0)) == 175 &&
              salaryAt(*base, beijingSecondOn20261103(12, 0, 0)) == 350,
          "wall-clock sampling not tick accumulation");
    const auto office = settingsOf(L"800", L"09:00", L"17:00");
    check(office && salaryAt(*office, 46800) == 400, "800 midpoint 400");
    const auto unpaid = settingsOf(L"0", L"09:00", L"17:00");
    check(unpaid && salaryAt(*unpaid, 46800) == 0, "zero accepted");
}

void checkValidation(Checks& check) {
    for (const wchar_t* wage : {L"", L"NaN", L"inf", L"-1", L"1.234", L"1e999", L"1."}) {
        check(!settingsOf(wage, L"09:00", L"17:00"), "invalid wages blocked");
    }
    for (const wchar_t* start : {L"24:00", L"9:00", L"09:60", L"aa:bb"}) {
        check(!settingsOf(L"350", start, L"17:00"), "strict times blocked");
    }
    check(!settingsOf(L"350", L"10:00", L"10:00") && !settingsOf(L"350", L"22:00", L"06:00"), "same-day order");
}

std::optional<double> loadedWage(const std::wstring& path) {
    const auto loaded = loadSettings(path);
    if (!loaded) return std::nullopt;
    return loaded->wage;
}

void checkSettingsFile(Checks& check, const std::wstring& configPath) {
    check(!loadSettings(configPath), "fresh mandatory config");
    check(writeReport(configPath, "bad"), "write isolated corrupt config");
    check(!loadSettings(configPath), "corrupt mandatory config");
    Settings saved = settingsOf(L"800", L"09:00", L"17:00").value();
    saved.style = "fishing";
    saved.x = 231;
    check(saveSettings(configPath, saved), "atomic save");
    const auto loaded = loadSettings(configPath);
    check(loaded && loaded->wage == 800 && loaded->style == "fishing" && loaded->x == 231, "roundtrip");
    Settings draft = *loaded;
    draft.wage = 999;
    check(loadedWage(configPath) == 800.0, "draft cancel unchanged");
    // The parent of this path is the settings file itself: not even the temporary file can be made.
    const bool savedBelowFile = saveSettings(configPath + pathSeparator + L"unwritable.ini", draft);
    check(!savedBelowFile && loadedWage(configPath) == 800.0, "write failure does not change saved config");
    check(writeReport(configPath, "version=1\nwage=0\nstart=09:00\nend=17:00\nstyle=mining\n"), "legacy style test");
    const auto legacy = loadSettings(configPath);
    check(legacy && legacy->style == "farm", "unknown mining default farm");
}

void checkFishing(Checks& check) {
    for (int k = 1; k <= 1000; ++k) {
        const double t = 20.0 * k;
        const FishingSample start(t);
        const auto reward = FishingSample(t + 0.65).rewardAge();
        if (start.stage != 1 || start.phase != 0 || !reward || *reward != 0 || FishingSample(t + 0.75).fish() ||
            FishingSample(t + 1.05).stage != 0) {
            throw std::runtime_error("1000 fishing cycles");
        }
    }
    check(true, "1000 fishing cycles no catch-up");
    check(FishingSample(19.999).stage == 0 && FishingSample(40).stage == 1, "20s 40s boundaries");
    check(FishingSample(20.38).stage == 3, "fish detached at .38");
    const FishingSample falling(20.515);
    const auto fish = falling.fish();
    check(fish && fish->y == 39.75 && falling.hook().y == 35, "fish falls independently");
    const FishingSample recast(20.75);
    check(std::abs(recast.hook().x - 54.5) < 1e-8 && std::abs(recast.hook().y - 30) < 1e-8 && !recast.fish(),
          "empty hook recast");
    const auto landed = FishingSample(20.65).rewardAge();
    check(!FishingSample(20.649999).rewardAge() && landed && *landed == 0 && FishingSample(21.249999).rewardAge() &&
              !FishingSample(21.25).rewardAge(),
          "reward .65 expiry .6");
    const auto lastFall = FishingSample(20.65 - 0.000001).fish();
    check(lastFall && distance(*lastFall, CellPoint{44, 54}) < 0.001, "bucket endpoint");
    for (const double boundary : {20.18, 20.38, 20.65, 20.85, 21.05}) {
        const FishingSample before(boundary - 1e-5);
        const FishingSample at(boundary);
        check(distance(before.hook(), at.hook()) < 0.001 && std::abs(before.lift() - at.lift()) < 0.001,
              "continuous fishing boundary");
    }
}

void checkHoe(Checks& check) {
    HoeAnimation hoe;
    hoe.start = 100;
    int impacts = 0;
    for (int l = 0; l <= 24; ++l) {
        const bool impact = hoe.advance(100 + 0.12 * l);
        impacts += impact ? 1 : 0;
        check(hoe.frame == l % 8 && impact == (l % 8 == 4), "farm frames .12 eight");
    }
    check(impacts == 3, "one impact per farm cycle");
    hoe = HoeAnimation{};
    hoe.start = 10;
    const bool early = hoe.advance(10.35);
    const int earlyFrame = hoe.frame;
    const bool late = hoe.advance(10.61);
    const auto age = hoe.feedbackAge(10.61);
    const bool repeated = hoe.advance(10.61);
    check(!early && earlyFrame == 2 && late && age && *age == 0.13 && !repeated, "dropped ticks latest impact only");
    check(!hoe.advance(106.3) && !hoe.feedbackAge(106.3), "no backlog after sleep");
}

std::string reportText(const std::string& failure, const std::vector<std::string>& checks) {
    return JsonObject()
        .add("status", failure.empty() ? "PASS" : "FAIL")
        .add("failure", failure)
        .add("checks", checks)
        .text();
}

} // namespace

int runModelTests(const std::wstring& configPath, const std::wstring& reportPath) {
    Checks check;
    std::string failure;
    try {
        checkEarnings(check);
        checkValidation(check);
        checkSettingsFile(check, configPath);
        checkFishing(check);
        checkHoe(check);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    deleteFile(configPath);
    const bool written = writeReport(reportPath, reportText(failure, check.passed));
    return written && failure.empty() ? 0 : 1;
}
