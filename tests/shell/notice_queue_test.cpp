#include "shell/notice_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What happens to the queue, and what it hands the tray to put up then.
struct Step {
    enum { ask, shown, ended, timeUp } event;
    std::wstring asked;                // for `ask`
    std::optional<std::wstring> putUp; // what is to be shown now
};

std::optional<std::wstring> apply(NoticeQueue& queue, const Step& step) {
    switch (step.event) {
    case Step::ask: return queue.ask(step.asked);
    case Step::shown: queue.shown(); return std::nullopt;
    case Step::ended: return queue.ended();
    case Step::timeUp: return queue.timeUp();
    }
    return std::nullopt;
}

TEST(NoticeQueue, NoticesAreShownOneAfterTheOtherNeverInOneAnothersPlace) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool showingAtTheEnd;
    };
    const Case cases[] = {
        {"one notice, its time up", {{Step::ask, L"a", L"a"}, {Step::timeUp, {}, std::nullopt}}, false},
        {"two at once: the second when the first's time is up",
         {{Step::ask, L"a", L"a"},
          {Step::ask, L"b", std::nullopt},
          {Step::timeUp, {}, L"b"},
          {Step::timeUp, {}, std::nullopt}},
         false},
        {"three, in the order asked",
         {{Step::ask, L"a", L"a"},
          {Step::ask, L"b", std::nullopt},
          {Step::ask, L"c", std::nullopt},
          {Step::timeUp, {}, L"b"},
          {Step::timeUp, {}, L"c"}},
         true},
        {"the system says the first went: the second at once",
         {{Step::ask, L"a", L"a"},
          {Step::ask, L"b", std::nullopt},
          {Step::shown, {}, std::nullopt},
          {Step::ended, {}, L"b"}},
         true},
        {"an end reported before the notice was said to be shown is the one it replaced",
         {{Step::ask, L"a", L"a"},
          {Step::ask, L"b", std::nullopt},
          {Step::shown, {}, std::nullopt},
          {Step::timeUp, {}, L"b"},
          {Step::ended, {}, std::nullopt},
          {Step::ask, L"c", std::nullopt},
          {Step::shown, {}, std::nullopt},
          {Step::ended, {}, L"c"}},
         true},
        {"nothing waits once it went: the next is shown when asked",
         {{Step::ask, L"a", L"a"},
          {Step::shown, {}, std::nullopt},
          {Step::ended, {}, std::nullopt},
          {Step::timeUp, {}, std::nullopt},
          {Step::ended, {}, std::nullopt},
          {Step::ask, L"b", L"b"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoticeQueue queue;
        for (std::size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(apply(queue, c.steps[i]), c.steps[i].putUp) << i;
        EXPECT_EQ(queue.showing(), c.showingAtTheEnd);
    }
}

} // namespace
