// What a model self-check lists: shared by the unit tests and the end-to-end tests, which read
// the report the real programs write.
#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

// Every check name with how often a passing run lists it, in order.
inline constexpr std::pair<const char*, int> modelChecks[] = {
    {"350 base valid", 1},
    {"salary second boundaries and midnight", 8},
    {"UTC FILETIME Shanghai +8 midnight and second precision", 1},
    {"wall-clock sampling not tick accumulation", 1},
    {"800 midpoint 400", 1},
    {"zero accepted", 1},
    {"invalid wages blocked", 7},
    {"strict times blocked", 4},
    {"same-day order", 1},
    {"fresh mandatory config", 1},
    {"write isolated corrupt config", 1},
    {"corrupt mandatory config", 1},
    {"atomic save", 1},
    {"roundtrip", 1},
    {"draft cancel unchanged", 1},
    {"write failure does not change saved config", 1},
    {"legacy style test", 1},
    {"unknown mining default farm", 1},
    {"1000 fishing cycles no catch-up", 1},
    {"20s 40s boundaries", 1},
    {"fish detached at .38", 1},
    {"fish falls independently", 1},
    {"empty hook recast", 1},
    {"reward .65 expiry .6", 1},
    {"bucket endpoint", 1},
    {"continuous fishing boundary", 5},
    {"farm frames .12 eight", 25},
    {"one impact per farm cycle", 1},
    {"dropped ticks latest impact only", 1},
    {"no backlog after sleep", 1},
};

// The quoted, comma-separated entries of the first `checks` checks of the table.
inline std::string modelCheckEntries(std::size_t checks = std::size(modelChecks)) {
    std::string list;
    for (std::size_t i = 0; i < checks; ++i) {
        for (int n = 0; n < modelChecks[i].second; ++n) {
            if (!list.empty()) list += ',';
            list += '"' + std::string(modelChecks[i].first) + '"';
        }
    }
    return list;
}

inline std::string passingModelReport() {
    return "{\"status\":\"PASS\",\"failure\":\"\",\"checks\":[" + modelCheckEntries() + "]}";
}
