// Every text of the program's own windows whole, in each language at 100 %, 150 % and 200 %: the
// forms made by the program's own code in this process, their language switched as the program
// switches it and their DPI changed by the message the system sends, each control's text measured
// in the control's own font against its rectangle; and the words the history's picture paints,
// against their boxes, as GDI+ lays them out for it.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/unicode_text.h"
#include "model/calendar.h"
#include "render/gdiplus_win.h"
#include "render/history_picture.h"
#include "render/text.h"
#include "shell/entry.h"
#include "shell/win/form_window.h"
#include "shell/win/history_window.h"
#include "shell/win/notice_import_window.h"
#include "shell/win/settings_window.h"
#include "shell/win/shell_state.h"
#include "shell/win/wall_clock.h"
#include "shell/win/working_week_window.h"

namespace {

using namespace Gdiplus::DllExports;

// What a control's text needs beside its own width, in 96-dpi units: a check box's or a radio
// button's box and the gap after it, a push button's edges, a combobox's arrow and edges.
constexpr int checkGlyphAndGap = 20;
constexpr int pushButtonEdges = 12;
constexpr int comboBoxEdges = 8;

enum class Window { settingsFirstUse, settings, workingWeek, noticeImport, history, historyPicture };

struct Case {
    Window window;
    Language language;
    UINT dpi;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
    constexpr const char* windows[] = {"SettingsFirstUse", "Settings", "WorkingWeek",
                                       "NoticeImport",     "History",  "HistoryPicture"};
    constexpr const char* languages[] = {"zh", "en"};
    const Case& c = info.param;
    return std::string(windows[static_cast<int>(c.window)]) + "_" + languages[static_cast<int>(c.language)] + "_" +
        std::to_string(c.dpi) + "dpi";
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Window window : {Window::settingsFirstUse, Window::settings, Window::workingWeek, Window::noticeImport,
                                Window::history, Window::historyPicture}) {
        for (const Language language : {Language::zh, Language::en}) {
            for (const UINT dpi : {96U, 144U, 192U}) cases.push_back({window, language, dpi});
        }
    }
    return cases;
}

// A text a control may be given at run time, its "{}" filled with realistic values, the first of
// them the text of `named` in the language shown when there is one.
struct RunTimeText {
    int control;
    TextKey text;
    std::wstring_view values[2] = {};
    std::optional<TextKey> named = {};
};

// What the settings window writes itself: its notes by the mode and the shift, and every message of
// a save in its error line.
constexpr RunTimeText settingsTexts[] = {
    {wageLabel, TextKey::monthlyWageLabel},
    {shiftNote, TextKey::nightShiftNote},
    {shiftNote, TextKey::dayShiftNote},
    {errorLine, TextKey::wageMessage},
    {errorLine, TextKey::monthlyWageMessage},
    {errorLine, TextKey::timeFormatMessage},
    {errorLine, TextKey::sameDayOrderMessage},
    {errorLine, TextKey::dayShiftOrderMessage},
    {errorLine, TextKey::nightShiftOrderMessage},
    {errorLine, TextKey::breakOutsideMessage},
    {errorLine, TextKey::breakWholeShiftMessage},
    {errorLine, TextKey::ownDayShiftOrderMessage, {}, TextKey::wednesday},
    {errorLine, TextKey::formSaveFailed},
};

// The working-week window's: the wage's label by the basis, the reports of the day files (the
// lines of a file the user wrote are the user's, and cut where the box would cut them), the capture
// note and every message of a save. The calendar's years are measured as the window writes them
// for the test's clock, whose year the calendar knows, with no notice imported.
constexpr RunTimeText workingWeekTexts[] = {
    {weekWageLabel, TextKey::dailyWageLabel},
    {weekWageLabel, TextKey::monthlyWageLabel},
    {skippedLinesBox, TextKey::userDaysUnreadable},
    {skippedLinesBox, TextKey::userDaysMissing},
    {skippedLinesBox, TextKey::userDaysAllRead},
    {skippedLinesBox, TextKey::skippedLinesHere, {L"12"}},
    {skippedLinesBox, TextKey::moreSkippedLines, {L"12"}},
    {calendarFileNote, TextKey::calendarUnreadable},
    {calendarFileNote, TextKey::calendarKept},
    {calendarFileNote, TextKey::skippedLinesIn, {L"calendar.txt", L"12"}},
    {overtimeLinesNote, TextKey::overtimeUnreadable},
    {overtimeLinesNote, TextKey::skippedLinesIn, {L"overtime.txt", L"12"}},
    {captureNote, TextKey::captureRefused},
    {weekErrorLine, TextKey::wageMessage},
    {weekErrorLine, TextKey::monthlyWageMessage},
    {weekErrorLine, TextKey::timeFormatMessage},
    {weekErrorLine, TextKey::dayShiftOrderMessage},
    {weekErrorLine, TextKey::nightShiftOrderMessage},
    {weekErrorLine, TextKey::breakFormatMessage},
    {weekErrorLine, TextKey::breakIncompleteMessage},
    {weekErrorLine, TextKey::breakOutsideMessage},
    {weekErrorLine, TextKey::breakWholeShiftMessage},
    {weekErrorLine, TextKey::noWorkdayMessage},
    {weekErrorLine, TextKey::hotkeyMessage},
    {weekErrorLine, TextKey::paydayMessage},
    {weekErrorLine, TextKey::ownHoursIncompleteMessage, {}, TextKey::wednesday},
    {weekErrorLine, TextKey::ownDayShiftOrderMessage, {}, TextKey::wednesday},
    {weekErrorLine, TextKey::ownNightShiftOrderMessage, {}, TextKey::wednesday},
    {weekErrorLine, TextKey::bigWeekMessage},
    {weekErrorLine, TextKey::overtimeRateMessage},
    {weekErrorLine, TextKey::formSaveFailed},
};

// The notice import's: what is wrong with a paste, the longest of what the reader says of a
// notice, and what a save says; the path is the settings folder's as Windows names it.
constexpr RunTimeText noticeImportTexts[] = {
    {importErrorLine, TextKey::pasteTooLong},
    {importErrorLine, TextKey::yearNotTold},
    {importErrorLine, TextKey::noticeNoItems},
    {importErrorLine, TextKey::noticeYearUnknown},
    {importErrorLine, TextKey::noticeFestivalsMissing, {L"春节、劳动节、国庆节"}},
    {importErrorLine, TextKey::noticeControlCharacter},
    {importErrorLine, TextKey::calendarWriteFailed},
    {importErrorLine,
     TextKey::calendarUnreadableAt,
     {L"C:\\Users\\Someone\\AppData\\Roaming\\brindlework\\calendar.txt"}},
};

// The history's: a range it cannot export, and a history.txt it cannot read. A file that cannot be
// written is named by the path the user chose, which may be as long as a path can be.
constexpr RunTimeText historyTexts[] = {
    {historyErrorLine, TextKey::csvRangeMessage},
    {historyLinesNote, TextKey::historyUnreadable},
};

std::string utf8(std::wstring_view text) { return utf8OfWide(text); }

std::wstring className(HWND control) {
    wchar_t name[32] = {};
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    return name;
}

bool isClass(HWND control, const wchar_t* name) { return lstrcmpiW(className(control).c_str(), name) == 0; }

RECT clientRect(HWND control) {
    RECT rect{};
    GetClientRect(control, &rect);
    return rect;
}

// The control's rectangle in its form's client area.
RECT placeInForm(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Measures texts in a control's own font.
class Measure {
public:
    explicit Measure(HWND control) : dc_(CreateCompatibleDC(nullptr)) {
        previous_ = SelectObject(dc_.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    }
    ~Measure() { SelectObject(dc_.get(), previous_); }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    // The extent of one line, "&" marking a key unless `noPrefix`.
    SIZE line(std::wstring_view text, bool noPrefix) const {
        RECT rect{};
        DrawTextW(dc_.get(), text.data(), static_cast<int>(text.size()), &rect,
                  DT_CALCRECT | DT_SINGLELINE | (noPrefix ? DT_NOPREFIX : 0));
        return {rect.right, inked(text, rect.bottom)};
    }
    // The extent of the text broken into lines at words within `width`, as a static control
    // breaks it.
    SIZE wrapped(std::wstring_view text, int width, bool noPrefix) const {
        RECT rect{0, 0, width, 0};
        DrawTextW(dc_.get(), text.data(), static_cast<int>(text.size()), &rect,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (noPrefix ? DT_NOPREFIX : 0));
        return {rect.right, inked(text, rect.bottom)};
    }

private:
    // The height of lines of the text down to the lowest its glyphs reach below the last line's
    // baseline: what is cut below that is the font's spacing, not the words.
    int inked(std::wstring_view text, int height) const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_.get(), &metrics);
        int deepest = 0;
        for (const wchar_t c : text) {
            GLYPHMETRICS glyph{};
            constexpr MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
            if (GetGlyphOutlineW(dc_.get(), c, GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR)
                deepest =
                    std::max(deepest, static_cast<int>(glyph.gmBlackBoxY) - static_cast<int>(glyph.gmptGlyphOrigin.y));
        }
        return height - metrics.tmDescent + std::min<int>(deepest, metrics.tmDescent);
    }

    UniqueMemoryDC dc_;
    HGDIOBJ previous_ = nullptr;
};

class WindowFit : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        drawing = new DrawingLibrary;
        // After the shift of Monday 2026-10-12.
        startWallClockAt(beijingFileTime(dayNumber({2026, 10, 12}), 20 * 3600));
        const struct {
            WNDPROC procedure;
            const wchar_t* name;
        } classes[] = {
            {SettingsProc, windowClass::settings},
            {WorkingWeekProc, windowClass::workingWeek},
            {NoticeImportProc, windowClass::noticeImport},
            {HistoryProc, windowClass::history},
        };
        for (const auto& c : classes) {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = c.procedure;
            windowClass.lpszClassName = c.name;
            windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
            RegisterClassExW(&windowClass);
        }
        shell.host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        wchar_t folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        shell.configPath = std::wstring(folder) + L"brindlework-window-fit\\config.txt";
    }
    static void TearDownTestSuite() {
        for (HWND* form : {&shell.settingsWnd, &shell.workingWeekWnd, &shell.noticeImportWnd, &shell.historyWnd}) {
            if (*form) DestroyWindow(*form);
            *form = nullptr;
        }
        DestroyWindow(shell.host);
        shell.host = nullptr;
        shell.current.reset();
        showLanguage(Language::zh);
        delete drawing;
    }

    static Settings configured() {
        Settings settings;
        settings.wage = 300;
        settings.start = 9 * 60;
        settings.end = 18 * 60;
        return withFirstUseWeek(settings);
    }

    // What the system sends a form moved to a screen of `dpi`.
    static void changeDpi(HWND form, UINT dpi) {
        RECT at{};
        GetWindowRect(form, &at);
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&at));
    }

    // The window of the case, up in its language at its DPI. Every form is first back on this
    // screen, at its DPI, so that a case at that DPI sees the forms laid out by the change of
    // language alone.
    static HWND open(const Case& c) {
        for (const HWND made : {shell.settingsWnd, shell.workingWeekWnd, shell.noticeImportWnd, shell.historyWnd}) {
            if (made) changeDpi(made, GetDpiForWindow(made));
        }
        showLanguage(c.language);
        showFormsInShownLanguage();
        HWND form = nullptr;
        switch (c.window) {
        case Window::settingsFirstUse:
        case Window::settings:
            // The window fills itself for its mode as it comes up.
            if (shell.settingsWnd) ShowWindow(shell.settingsWnd, SW_HIDE);
            shell.current.reset();
            if (c.window == Window::settings) shell.current = configured();
            showSettingsWindow();
            form = shell.settingsWnd;
            break;
        case Window::workingWeek:
            shell.current = configured();
            showWorkingWeekWindow();
            form = shell.workingWeekWnd;
            break;
        case Window::noticeImport:
            showNoticeImportWindow(nullptr, 0);
            form = shell.noticeImportWnd;
            break;
        case Window::history:
        case Window::historyPicture:
            shell.current = configured();
            showHistoryWindow();
            form = shell.historyWnd;
            break;
        }
        if (form && c.dpi != GetDpiForWindow(form)) changeDpi(form, c.dpi);
        return form;
    }

    static inline DrawingLibrary* drawing = nullptr;
};

// Says so when `text`, shown in `control`, is cut.
void checkText(HWND control, std::wstring_view text, const Case& c) {
    if (text.empty()) return;
    const Measure measure(control);
    const RECT room = clientRect(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const int id = GetDlgCtrlID(control);
    SIZE need{};
    std::string kind;
    if (isClass(control, L"Static")) {
        const bool noPrefix = style & SS_NOPREFIX;
        if ((style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP) {
            kind = "unwrapped static";
            int lines = 0;
            for (std::size_t from = 0; from <= text.size(); ++lines) {
                const std::size_t end = std::min(text.find(L"\r\n", from), text.size());
                need.cx = std::max(need.cx, measure.line(text.substr(from, end - from), noPrefix).cx);
                need.cy += measure.line(L"M", noPrefix).cy;
                from = end + 2;
            }
        } else {
            kind = "static";
            need = measure.wrapped(text, room.right, noPrefix);
        }
    } else if (isClass(control, L"Button")) {
        const LONG type = style & BS_TYPEMASK;
        const bool marked = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
            type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
        kind = marked ? "check box or radio button" : "push button";
        const int beside = scaledToDpi(marked ? checkGlyphAndGap : pushButtonEdges, c.dpi);
        need = style & BS_MULTILINE ? measure.wrapped(text, room.right - beside, false) : measure.line(text, false);
        need.cx += beside;
    } else if (isClass(control, L"ComboBox")) {
        kind = "combobox";
        need = measure.line(text, true);
        need.cx += GetSystemMetrics(SM_CXVSCROLL) * static_cast<int>(c.dpi) / 96 + scaledToDpi(comboBoxEdges, c.dpi);
        need.cy = 0; // the box is as high as its font makes it
    } else {
        return;
    }
    EXPECT_TRUE(need.cx <= room.right && need.cy <= room.bottom)
        << caseName({c, 0}) << ": the " << kind << " " << id << " cuts \"" << utf8(text) << "\": it needs " << need.cx
        << " x " << need.cy << " px, it has " << room.right << " x " << room.bottom;
}

// Says so when the tabs of `tabs` do not fit in one row within it.
void checkTabs(HWND tabs, const Case& c) {
    const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    RECT last{};
    SendMessageW(tabs, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
    EXPECT_EQ(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0), 1) << caseName({c, 0}) << ": the tabs take more than a row";
    EXPECT_LE(last.right, clientRect(tabs).right) << caseName({c, 0}) << ": the tabs are wider than their control";
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        RECT rect{};
        SendMessageW(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
        EXPECT_LT(Measure(tabs).line(text, true).cx, rect.right - rect.left)
            << caseName({c, 0}) << ": the tab \"" << utf8(text) << "\" is cut";
    }
}

// Every text of every control of `form`, as it is now.
void checkControls(HWND form, const Case& c) {
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (isClass(child, WC_TABCONTROLW)) {
            checkTabs(child, c);
        } else if (isClass(child, L"ComboBox")) {
            const auto count = static_cast<int>(SendMessageW(child, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                std::wstring text(static_cast<std::size_t>(SendMessageW(child, CB_GETLBTEXTLEN, i, 0)), L'\0');
                SendMessageW(child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
                checkText(child, text, c);
            }
        } else if (!isClass(child, L"Edit")) { // what an edit box holds is the user's, or scrolls
            checkText(child, windowText(child), c);
        }
    }
}

// The controls that show at once lie within the form and none over another.
void checkPlaces(HWND form, const Case& c, const std::string& page) {
    RECT client{};
    GetClientRect(form, &client);
    RECT frame{};
    GetWindowRect(form, &frame);
    // A form taller than the screen is cut by the system, as any window is: 200 % on a screen of
    // 1080 lines holds no form of more than about 520 logical lines.
    const bool whole = frame.bottom - frame.top < GetSystemMetrics(SM_CYMAXTRACK);
    std::vector<std::pair<int, RECT>> shown;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || isClass(child, WC_TABCONTROLW)) continue;
        const RECT place = placeInForm(child);
        const int id = GetDlgCtrlID(child);
        if (whole) {
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                        place.bottom <= client.bottom)
                << caseName({c, 0}) << page << ": the control " << id << " reaches out of the form";
        }
        for (const auto& [other, otherPlace] : shown) {
            RECT both{};
            EXPECT_FALSE(IntersectRect(&both, &place, &otherPlace))
                << caseName({c, 0}) << page << ": the controls " << other << " and " << id << " overlap";
        }
        shown.emplace_back(id, place);
    }
}

// Each text the form may be given at run time, in its control, then the control as it was.
void checkRunTimeTexts(HWND form, std::span<const RunTimeText> texts, const Case& c) {
    for (const RunTimeText& said : texts) {
        const HWND control = GetDlgItem(form, said.control);
        const std::wstring before = windowText(control);
        const std::wstring text =
            filledText(said.text, {said.named ? shownText(*said.named) : said.values[0], said.values[1]});
        SetWindowTextW(control, text.c_str());
        checkText(control, text, c);
        SetWindowTextW(control, before.c_str());
    }
}

// The history's picture of a month with every kind of day, the largest figures a year of pay
// writes, masked or not, at the case's scale: each word within its box.
void checkPictureWords(const Case& c) {
    HistoryMonth month;
    month.year = 2026;
    month.month = 12;
    month.today = dayNumber({2026, 12, 31});
    for (int day = 1; day <= 31; ++day) {
        const auto kind = static_cast<DayKind>(day % 5);
        month.days.push_back({dayNumber({2026, 12, day}), kind, 8 * 3600.0, 9999.99, 9999.99, true});
    }
    for (int i = 0; i < 12; ++i) month.months[static_cast<std::size_t>(i)] = {2026, i + 1, 299999.99};
    month.yearTotal = 3599999.88;
    const double scale = c.dpi / 96.0;
    std::uint32_t pixel = 0;
    const OwnedBitmap bitmap = bitmapOn(&pixel, 1, 1);
    Gdiplus::GpGraphics* rawGraphics = nullptr;
    ASSERT_EQ(GdipGetImageGraphicsContext(bitmap.get(), &rawGraphics), Gdiplus::Ok);
    const OwnedGraphics graphics(rawGraphics);
    GdipSetTextRenderingHint(graphics.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);
    GdipScaleWorldTransform(graphics.get(), static_cast<Gdiplus::REAL>(scale), static_cast<Gdiplus::REAL>(scale),
                            Gdiplus::MatrixOrderPrepend);
    Gdiplus::GpFontFamily* rawFamily = nullptr;
    GdipCreateFontFamilyFromName(std::wstring(textFamily(fontFamilyInstalled)).c_str(), nullptr, &rawFamily);
    const OwnedFamily family(rawFamily);
    for (const bool mask : {false, true}) {
        Canvas canvas;
        renderHistory(canvas, month, mask);
        for (const DrawOp& op : canvas.displayList()) {
            const auto* text = std::get_if<TextOp>(&op);
            if (!text) continue;
            Gdiplus::GpFont* rawFont = nullptr;
            GdipCreateFont(family.get(), text->size, Gdiplus::FontStyleBold, Gdiplus::UnitWorld, &rawFont);
            Gdiplus::GpStringFormat* rawFormat = nullptr;
            GdipCreateStringFormat(0, LANG_NEUTRAL, &rawFormat);
            const Gdiplus::RectF unbounded(0, 0, text->box.width, 10000);
            // A line taller than its box is drawn whole, for the glyphs are less tall than the line.
            Gdiplus::RectF line;
            GdipMeasureString(graphics.get(), L"M", -1, rawFont, &unbounded, rawFormat, &line, nullptr, nullptr);
            Gdiplus::RectF need;
            GdipMeasureString(graphics.get(), text->label.c_str(), -1, rawFont, &unbounded, rawFormat, &need, nullptr,
                              nullptr);
            GdipDeleteStringFormat(rawFormat);
            GdipDeleteFont(rawFont);
            EXPECT_TRUE(need.Width <= text->box.width && need.Height <= std::max(line.Height, text->box.height))
                << caseName({c, 0}) << ": the picture cuts \"" << utf8(text->label) << "\": it needs " << need.Width
                << " x " << need.Height << ", its box is " << text->box.width << " x " << text->box.height;
        }
    }
}

TEST_P(WindowFit, EveryTextIsWhole) {
    const Case& c = GetParam();
    const HWND form = open(c);
    ASSERT_TRUE(form);
    switch (c.window) {
    case Window::settingsFirstUse:
    case Window::settings: checkRunTimeTexts(form, settingsTexts, c); break;
    case Window::workingWeek: checkRunTimeTexts(form, workingWeekTexts, c); break;
    case Window::noticeImport: checkRunTimeTexts(form, noticeImportTexts, c); break;
    case Window::history: checkRunTimeTexts(form, historyTexts, c); break;
    case Window::historyPicture: checkPictureWords(c); return;
    }
    checkControls(form, c);
    if (c.window != Window::workingWeek) {
        checkPlaces(form, c, "");
        return;
    }
    for (std::size_t page = 0; page < std::size(weekPages); ++page) {
        while (SendDlgItemMessageW(form, pageTabs, TCM_GETCURSEL, 0, 0) != static_cast<LRESULT>(page))
            SendMessageW(form, formTurnPageMessage, 1, 0);
        checkPlaces(form, c, " page \"" + utf8(shownText(weekPages[page].title)) + "\"");
    }
}

INSTANTIATE_TEST_SUITE_P(EachWindowLanguageAndScale, WindowFit, testing::ValuesIn(allCases()), caseName);

} // namespace
