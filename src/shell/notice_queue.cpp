#include "shell/notice_queue.h"

#include <utility>

std::optional<std::wstring> NoticeQueue::ask(std::wstring text) {
    if (showing_) {
        waiting_.push_back(std::move(text));
        return std::nullopt;
    }
    showing_ = true;
    shownSaid_ = false;
    return text;
}

void NoticeQueue::shown() {
    if (showing_) shownSaid_ = true;
}

std::optional<std::wstring> NoticeQueue::ended() {
    if (!shownSaid_) return std::nullopt;
    return next();
}

std::optional<std::wstring> NoticeQueue::timeUp() {
    if (!showing_) return std::nullopt;
    return next();
}

std::optional<std::wstring> NoticeQueue::next() {
    shownSaid_ = false;
    if (waiting_.empty()) {
        showing_ = false;
        return std::nullopt;
    }
    std::wstring text = std::move(waiting_.front());
    waiting_.pop_front();
    return text;
}
