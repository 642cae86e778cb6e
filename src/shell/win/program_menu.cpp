// The program menu, the same from the tray icon and from the pet: built anew each time it opens,
// so that its marks show the configuration in force, and its commands.
#include "shell/win/program_menu.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/decimal_text.h"
#include "base/unicode_text.h"
#include "model/calendar.h"
#include "model/settings_file.h"
#include "model/texts.h"
#include "model/user_days.h"
#include "model/working_week.h"
#include "shell/win/day_file_watch.h"
#include "shell/win/form_window.h"
#include "shell/win/history_window.h"
#include "shell/win/notify_icon.h"
#include "shell/win/pet_window.h"
#include "shell/win/scene_watch.h"
#include "shell/win/settings_in_force.h"
#include "shell/win/settings_window.h"
#include "shell/win/shell_state.h"
#include "shell/win/start_with_windows.h"
#include "shell/win/wall_clock.h"
#include "shell/win/working_week_window.h"

namespace {

// An item of the menu in its words.
void appendItem(HMENU menu, UINT flags, UINT_PTR item, TextKey text) {
    AppendMenuW(menu, flags, item, shownText(text).data());
}

UINT settingItemFlags(bool checked) {
    if (!shell.current) return MF_STRING | MF_GRAYED;
    return MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED);
}

// The window a menu command's word to the user belongs to: the form that is up, else the host.
HWND menuOwner() {
    const HWND form = shownForm();
    return form ? form : shell.host;
}

// What the user is told when a menu choice could not be saved; nothing of it was applied.
void showMenuSaveFailure() { showError(menuOwner(), TextKey::menuSaveFailed); }

// A menu choice is saved first and applied only when the save succeeded; false when it was not.
bool applyChoice(const Settings& next) {
    if (commitSettings(next)) return true;
    showMenuSaveFailure();
    return false;
}

// Switched on, the icon may land where the system keeps new icons out of sight: the user is told
// where to bring it out, once for every switch-on.
void switchTrayAmount() {
    if (!shell.current) return;
    Settings next = *shell.current;
    next.trayAmount = !next.trayAmount;
    if (applyChoice(next) && next.trayAmount) showTrayNotice(std::wstring(shownText(TextKey::trayOverflowNotice)));
}

// The folders of the packs the menu offers, in its order, as it was built last: a command names
// one by its place, whatever the folder holds by the time it runs.
std::vector<std::string> offeredPacks;

// A built-in scene is chosen by its style, with no pack; a pack by the folder offered at its place.
void chooseScene(int command) {
    if (!shell.current) return;
    Settings next = *shell.current;
    const auto place = static_cast<std::size_t>(command - packChoice);
    if (command == farmScene || command == fishingScene) {
        next.style = command == farmScene ? "farm" : "fishing";
        next.scene.clear();
    } else if (place < offeredPacks.size()) {
        next.scene = offeredPacks[place];
    } else {
        return;
    }
    applyChoice(next);
}

// The built-in scenes and every pack that passes its check, the one shown marked, then the
// scenes folder's item.
void appendScenes(HMENU menu) {
    const PackFolder* shown = shell.current ? chosenPack(shell.packs, shell.current->scene) : nullptr;
    const bool farm = !shown && shell.current && shell.current->style == "farm";
    const bool fishing = !shown && shell.current && shell.current->style == "fishing";
    appendItem(menu, settingItemFlags(farm), farmScene, TextKey::menuFarm);
    appendItem(menu, settingItemFlags(fishing), fishingScene, TextKey::menuFishing);
    offeredPacks.clear();
    for (const PackFolder& pack : shell.packs.packs) {
        if (!pack.passes() || !isSceneFolder(pack.folder) || offeredPacks.size() == std::size_t{mostMenuPacks})
            continue;
        // A menu takes "&" for the mark of its item's key: the name's own is doubled.
        std::wstring name;
        for (const wchar_t c : wideOfUtf8(pack.shownName())) name.append(c == L'&' ? 2 : 1, c);
        AppendMenuW(menu, settingItemFlags(&pack == shown), static_cast<UINT_PTR>(packChoice + offeredPacks.size()),
                    name.c_str());
        offeredPacks.push_back(pack.folder);
    }
    appendItem(menu, MF_STRING, openScenesFolder, TextKey::menuOpenScenes);
}

// Today, Beijing time, becomes a day off or a working day in holidays.txt, which is then read
// again; the pet and the working-week window show the day as it is now.
void markToday(bool working) {
    if (!shell.current) return;
    const CivilDate today = beijingToday();
    const bool weekSays = weekSaysWorking(*shell.current, importsOf(shell.calendar), today);
    if (!markUserDay(userDaysPath(shell.configPath), today, working, weekSays)) {
        showMenuSaveFailure();
        return;
    }
    reloadDayFiles();
}

// Now, Beijing time: overtime starts (a running line in overtime.txt, after any left running from
// before is ended where it ended by itself) or the running one ends; the file is then read again.
void startOrEndOvertime() {
    if (!shell.current) return;
    const std::uint64_t now = wallClockNow();
    const KnownDays known = knownDays();
    const int today = dateKey(civilDate(beijingDay(now)));
    const int second = static_cast<int>(unitsIntoBeijingDay(now) / fileTimeUnitsPerSecond);
    const auto running = runningOvertime(*shell.current, known, now);
    if (!running && insideShift(*shell.current, known, now)) return;
    std::vector<OvertimePeriod> ended;
    for (OvertimePeriod period : shell.overtime.periods) {
        if (period.end) continue;
        const int end = overtimeEnd(*shell.current, known, period);
        period.end = period == running ? std::min(end, second) : end;
        ended.push_back(period);
    }
    const std::optional<OvertimePeriod> started =
        running ? std::nullopt : std::optional<OvertimePeriod>(OvertimePeriod{today, second, std::nullopt});
    if (!rewriteOvertime(overtimePath(shell.configPath), ended, started)) {
        showError(menuOwner(), TextKey::overtimeSaveFailed);
        return;
    }
    reloadDayFiles();
}

void toggleShown() {
    if (!shell.pet) {
        showSettingsWindow();
    } else if (petVisible()) {
        hidePet();
    } else {
        showPet();
    }
}

// The Run value is written or removed at once; the settings file is not touched.
void switchStartWithWindows() {
    if (!startWithWindowsAllowed()) return;
    if (!setStartWithWindows(!startsWithWindows())) {
        showError(menuOwner(), TextKey::startWithWindowsFailed);
    }
}

// One of a setting's choices, by the command's place among its items.
template <class Choice, std::size_t count>
void chooseAmong(int command, int first, const Choice (&choices)[count], Choice Settings::*setting) {
    const int index = command - first;
    if (!shell.current || index < 0 || index >= static_cast<int>(count)) return;
    Settings next = *shell.current;
    next.*setting = choices[index];
    applyChoice(next);
}

void changeSettings(void (*change)(Settings&)) {
    if (!shell.current) return;
    Settings next = *shell.current;
    change(next);
    applyChoice(next);
}

// The animation's paces, one of them always marked as chosen.
struct PaceItem {
    MenuCommand command;
    Pace pace;
    TextKey text;
};
constexpr PaceItem paceItems[] = {
    {smoothPace, Pace::smooth, TextKey::menuSmooth},
    {ecoPace, Pace::eco, TextKey::menuEco},
    {stillPace, Pace::still, TextKey::menuStill},
};

void choosePace(MenuCommand command) {
    if (!shell.current) return;
    Settings next = *shell.current;
    for (const PaceItem& item : paceItems) {
        if (item.command == command) next.pace = item.pace;
    }
    applyChoice(next);
}

// A radio item of a setting's choices, marked when it is the one in force.
UINT choiceItemFlags(bool chosen) { return settingItemFlags(chosen) | (chosen ? MFT_RADIOCHECK : 0); }

// The languages in the menu's order.
constexpr Language languages[] = {Language::zh, Language::en};
static_assert(std::size(languages) == languageCount);

// A setting's choices in percent as radio items, the one in force marked.
template <std::size_t count> HMENU percentMenu(int first, const int (&choices)[count], int Settings::*setting) {
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < count; ++i) {
        const int percent = choices[i];
        const bool chosen = shell.current && (*shell.current).*setting == percent;
        AppendMenuW(menu, choiceItemFlags(chosen), static_cast<UINT_PTR>(first + static_cast<int>(i)),
                    filledText(TextKey::menuPercent, {wideDecimal(percent)}).c_str());
    }
    return menu;
}

// Every language by its own name, the one in force marked.
HMENU languageMenu() {
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        const bool chosen = shell.current && shell.current->lang == languages[i];
        appendItem(menu, choiceItemFlags(chosen), static_cast<UINT_PTR>(languageChoice + static_cast<int>(i)),
                   languageName(languages[i]));
    }
    return menu;
}

bool overtimeRunsNow() {
    return shell.current && runningOvertime(*shell.current, knownDays(), wallClockNow()).has_value();
}

// Overtime starts outside a shift only; a running one can always be ended.
UINT overtimeItemFlags() {
    if (!shell.current) return MF_STRING | MF_GRAYED;
    if (overtimeRunsNow()) return MF_STRING;
    return insideShift(*shell.current, knownDays(), wallClockNow()) ? MF_STRING | MF_GRAYED : MF_STRING;
}

} // namespace

UniqueMenu buildProgramMenu() {
    UniqueMenu popup(CreatePopupMenu());
    const HMENU menu = popup.get();
    const bool pinned = shell.current && shell.current->pinned;
    appendItem(menu, MF_STRING, showOrHide, petVisible() ? TextKey::menuHide : TextKey::menuShow);
    appendItem(menu, settingItemFlags(pinned), togglePinned, TextKey::menuPinned);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    appendScenes(menu);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    appendItem(menu, MF_STRING, openSettings, TextKey::menuSettings);
    appendItem(menu, settingItemFlags(false), openWorkingWeek, TextKey::menuWorkingWeek);
    appendItem(menu, settingItemFlags(false), openHistory, TextKey::menuHistory);
    appendItem(menu, settingItemFlags(false), restToday, TextKey::menuRestToday);
    appendItem(menu, settingItemFlags(false), workToday, TextKey::menuWorkToday);
    appendItem(menu, overtimeItemFlags(), toggleOvertime,
               overtimeRunsNow() ? TextKey::menuEndOvertime : TextKey::menuStartOvertime);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const PaceItem& item : paceItems) {
        const bool chosen = shell.current && shell.current->pace == item.pace;
        appendItem(menu, settingItemFlags(chosen) | MFT_RADIOCHECK, item.command, item.text);
    }
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    appendItem(menu, settingItemFlags(shell.current && shell.current->clickThrough), toggleClickThrough,
               TextKey::menuClickThrough);
    appendItem(menu, settingItemFlags(shell.current && shell.current->mask), toggleMask, TextKey::menuMask);
    appendItem(menu, settingItemFlags(shell.current && shell.current->trayAmount), toggleTrayAmount,
               TextKey::menuTrayAmount);
    // The submenus are destroyed with the menu they are appended to.
    const UINT submenuFlags = (shell.current ? MF_STRING : MF_STRING | MF_GRAYED) | MF_POPUP;
    appendItem(menu, submenuFlags,
               reinterpret_cast<UINT_PTR>(percentMenu(opacityChoice, opacityChoices, &Settings::opacity)),
               TextKey::menuOpacity);
    appendItem(menu, submenuFlags, reinterpret_cast<UINT_PTR>(percentMenu(sizeChoice, sizeChoices, &Settings::size)),
               TextKey::menuSize);
    appendItem(menu, submenuFlags, reinterpret_cast<UINT_PTR>(languageMenu()), TextKey::menuLanguage);
    const UINT startFlags = startWithWindowsAllowed() ? (startsWithWindows() ? MF_CHECKED : MF_UNCHECKED) : MF_GRAYED;
    appendItem(menu, MF_STRING | startFlags, toggleStartWithWindows, TextKey::menuStartWithWindows);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, exitProgram, filledText(TextKey::menuExit, {shownText(TextKey::programName)}).c_str());
    return popup;
}

void showProgramMenu() {
    int chosen = 0;
    {
        const UniqueMenu popup = buildProgramMenu();
        POINT cursor{};
        GetCursorPos(&cursor);
        SetForegroundWindow(menuOwner());
        chosen = static_cast<int>(
            TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, shell.host, nullptr));
    }
    // The null message lets the menu close properly; its command runs after the menu is gone.
    PostMessageW(shell.host, WM_NULL, 0, 0);
    if (chosen != 0) runMenuCommand(static_cast<MenuCommand>(chosen));
}

void runMenuCommand(MenuCommand command) {
    switch (command) {
    case showOrHide: toggleShown(); break;
    case togglePinned: changeSettings([](Settings& s) { s.pinned = !s.pinned; }); break;
    case farmScene:
    case fishingScene: chooseScene(command); break;
    case openScenesFolder: openScenesFolderInExplorer(); break;
    case openSettings: showSettingsWindow(); break;
    case openWorkingWeek: showWorkingWeekWindow(); break;
    case openHistory: showHistoryWindow(); break;
    case restToday: markToday(false); break;
    case workToday: markToday(true); break;
    case toggleOvertime: startOrEndOvertime(); break;
    case toggleClickThrough: changeSettings([](Settings& s) { s.clickThrough = !s.clickThrough; }); break;
    case toggleMask: changeSettings([](Settings& s) { s.mask = !s.mask; }); break;
    case toggleTrayAmount: switchTrayAmount(); break;
    case toggleStartWithWindows: switchStartWithWindows(); break;
    case smoothPace:
    case ecoPace:
    case stillPace: choosePace(command); break;
    case exitProgram: askHost(HostRequest::quit); break;
    default:
        if (command >= packChoice) {
            chooseScene(command);
        } else if (command >= languageChoice) {
            chooseAmong(command, languageChoice, languages, &Settings::lang);
        } else if (command >= sizeChoice) {
            chooseAmong(command, sizeChoice, sizeChoices, &Settings::size);
        } else {
            chooseAmong(command, opacityChoice, opacityChoices, &Settings::opacity);
        }
        break;
    }
}
