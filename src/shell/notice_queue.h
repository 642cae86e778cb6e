// The tray icon's notifications, one at a time: a notice that comes while another is showing
// waits its turn and is shown once that one has had its time or the system says it is gone, so
// that no notice ever takes the place of another before it was seen.
// Portable and free of Windows types: the tray puts up what this hands it.
#pragma once
#include <deque>
#include <optional>
#include <string>

class NoticeQueue {
public:
    // A notice is due: its text when it is to be shown now, nothing when it waits.
    std::optional<std::wstring> ask(std::wstring text);

    // The system says the notice put up last is on the screen.
    void shown();

    // The system says its notice went: timed out, dismissed, clicked. It counts only once the
    // notice put up last was said to be shown: a notice that went before it, replaced by it, may be
    // reported late. The next notice to show, if any.
    std::optional<std::wstring> ended();

    // The notice showing has had its time. The next notice to show, if any.
    std::optional<std::wstring> timeUp();

    bool showing() const { return showing_; }

private:
    std::optional<std::wstring> next();

    std::deque<std::wstring> waiting_;
    bool showing_ = false;
    bool shownSaid_ = false; // the system said the notice showing is on the screen
};
