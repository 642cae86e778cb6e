#include "shell/win/notice_import_window.h"

#include <string>

#include "base/ascii_text.h"
#include "base/unicode_text.h"
#include "model/holiday_notice.h"
#include "model/imported_calendar.h"
#include "shell/notice_import.h"
#include "shell/win/day_file_watch.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"

namespace {

constexpr DWORD textBox = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
constexpr DWORD readOnlyBox = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY;

// In creation order, which is also the Tab order.
constexpr ControlLayout layout[] = {
    {pasteNote, L"STATIC", TextKey::pasteNote, SS_NOPREFIX, 24, 14, 512, 44},
    {pasteBox, L"EDIT", {}, textBox, 24, 58, 512, 200},
    {noticeYearLabel, L"STATIC", TextKey::yearLabel, 0, 24, 276, 60, 25},
    {noticeYearField, L"EDIT", {}, WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER | WS_DISABLED, 90, 272, 80, 30},
    {noticeYearNote, L"STATIC", TextKey::yearNote, 0, 184, 276, 352, 25},
    {readBackLabel, L"STATIC", TextKey::readBackLabel, 0, 24, 314, 512, 24},
    {readBackBox, L"EDIT", {}, readOnlyBox, 24, 340, 512, 150},
    {importErrorLine, L"STATIC", {}, SS_NOPREFIX, 24, 498, 512, 46},
    {importCancelButton, L"BUTTON", TextKey::cancel, WS_TABSTOP, 362, 546, 82, 30},
    {importSaveButton, L"BUTTON", TextKey::save, WS_TABSTOP | BS_DEFPUSHBUTTON, 454, 546, 82, 30},
};

// The English texts are longer: the window is wider, and the note on the paste higher.
constexpr MovedControl inEnglish[] = {
    {pasteNote, 24, 10, 592, 48},
    {pasteBox, 24, 58, 592, 200},
    {noticeYearNote, 184, 276, 432, 25},
    {readBackLabel, 24, 314, 592, 24},
    {readBackBox, 24, 340, 592, 150},
    {importErrorLine, 24, 498, 592, 46},
    {importCancelButton, 442, 546, 82, 30},
    {importSaveButton, 534, 546, 82, 30},
};
constexpr std::array<ClientSize, languageCount> clientSizes{{{560, 596}, {640, 596}}};
constexpr int textFields[] = {noticeYearField};
// A paste is taken up to a character past the reader's limit, so that one over it is seen as such.
constexpr WPARAM pasteLimit = largestNoticeText + 1;

UniqueFont controlFont;

// The window the import was opened from, and its control that had the focus.
HWND opener = nullptr;
int openerControl = 0;

void returnToOpener() {
    if (opener && IsWindowVisible(opener)) showForm(opener, GetDlgItem(opener, openerControl));
}

HWND control(int id) { return GetDlgItem(shell.noticeImportWnd, id); }

std::string pastedText() { return utf8OfWide(windowText(control(pasteBox))); }

// The notice as the box and the year field now hold it.
NoticeReading reading(const std::string& text) {
    std::optional<int> year;
    if (IsWindowEnabled(control(noticeYearField)))
        year = smallDigitsValue<char>(utf8OfWide(windowText(control(noticeYearField))));
    return readHolidayNotice(text, year);
}

void say(HWND window, const std::wstring& message) { SetDlgItemTextW(window, importErrorLine, message.c_str()); }

void say(HWND window, TextKey message) { showText(window, importErrorLine, message); }

// Reads the box again and shows what was read, or what is wrong; Save only for a notice read whole.
void readAgain(HWND window) {
    const std::string text = pastedText();
    if (text.size() > largestNoticeText) {
        SetDlgItemTextW(window, pasteBox, L"");
        say(window, TextKey::pasteTooLong);
        return;
    }
    const NoticeReading read = reading(text);
    std::wstring summary;
    if (read.notice) {
        for (const std::string& line : noticeSummary(*read.notice))
            summary += (summary.empty() ? L"" : L"\r\n") + wideOfUtf8(line);
    }
    SetDlgItemTextW(window, readBackBox, summary.c_str());
    // Once the year was asked for, the field stays for the user to correct.
    if (read.yearUnknown) EnableWindow(control(noticeYearField), TRUE);
    EnableWindow(control(importSaveButton), read.notice.has_value());
    if (text.empty()) return;
    if (read.yearUnknown) {
        say(window, TextKey::yearNotTold);
    } else {
        // A notice read whole takes away what was said of the text before it.
        say(window, read.notice ? std::wstring() : wideOfUtf8(read.problem));
    }
}

void save(HWND window) {
    const NoticeReading read = reading(pastedText());
    if (!read.notice) {
        readAgain(window);
        return;
    }
    const std::wstring path = importedCalendarPath(shell.configPath);
    const CalendarImport imported = importNotice(path, *read.notice);
    if (imported == CalendarImport::unreadable) {
        say(window, filledText(TextKey::calendarUnreadableAt, {path}));
        return;
    }
    if (imported == CalendarImport::unwritten) {
        say(window, TextKey::calendarWriteFailed);
        return;
    }
    ShowWindow(window, SW_HIDE);
    reloadDayFiles();
    returnToOpener();
}

void close(HWND window) {
    ShowWindow(window, SW_HIDE);
    returnToOpener();
}

void changed(HWND window, int id) {
    if (id == pasteBox || id == noticeYearField) readAgain(window);
}

// What was read is told anew in the new language.
void retext(HWND window) {
    if (IsWindowVisible(window)) readAgain(window);
}

constexpr Form noticeImportForm{TextKey::noticeImportTitle,
                                layout,
                                clientSizes,
                                {{{}, inEnglish}},
                                textFields,
                                importErrorLine,
                                save,
                                close,
                                changed,
                                nullptr,
                                retext};

} // namespace

void showNoticeImportWindow(HWND openedFrom, int focusThere) {
    opener = openedFrom;
    openerControl = focusThere;
    if (!shell.noticeImportWnd) {
        shell.noticeImportWnd = createFormWindow(windowClass::noticeImport, noticeImportForm);
        if (!shell.noticeImportWnd) return;
        SendDlgItemMessageW(shell.noticeImportWnd, pasteBox, EM_SETLIMITTEXT, pasteLimit, 0);
    }
    const HWND window = shell.noticeImportWnd;
    if (!IsWindowVisible(window)) {
        for (const int id : {pasteBox, noticeYearField, readBackBox, importErrorLine}) SetDlgItemTextW(window, id, L"");
        EnableWindow(control(noticeYearField), FALSE);
        EnableWindow(control(importSaveButton), FALSE);
    }
    showForm(window, control(pasteBox));
}

std::span<const ControlLayout> noticeImportControls() { return layout; }

LRESULT CALLBACK NoticeImportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return formProc(noticeImportForm, controlFont, window, message, wParam, lParam);
}
