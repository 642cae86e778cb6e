// overtime.txt read and rewritten, natively, at sizes from one line to a file just under the
// largest read: what the program pays at start-up, after every change of the file, and for every
// "开始加班" and "结束加班". The fitted complexity shows how each grows with the file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/overtime_file.h"

namespace {

// `lines` lines of the form the program writes, day after day from 2000-01-01 in file order:
// 07:00-08:30, 12:00-13:15 and a running line from 19:00 each day.
std::string overtimeFile(int lines) {
    std::string text;
    const std::int64_t first = dayNumber({2000, 1, 1});
    for (int line = 0; line < lines; ++line) {
        const int date = dateKey(civilDate(first + line / 3));
        const OvertimePeriod periods[] = {
            {date, 7 * 3600, 8 * 3600 + 1800}, {date, 12 * 3600, 13 * 3600 + 900}, {date, 19 * 3600, std::nullopt}};
        text += overtimeLineText(periods[line % 3]) + "\n";
    }
    return text;
}

// 80 bytes every three lines: the most lines under largestDayFile.
constexpr int nearlyLargestFile = 39000;

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("lines");
    for (const int lines : {1, 10, 100, 1000, 10000, nearlyLargestFile}) benchmark->Arg(lines);
    benchmark->Unit(benchmark::kMicrosecond)->Complexity();
}

void readOvertimeFile(benchmark::State& state) {
    const std::string text = overtimeFile(static_cast<int>(state.range(0)));
    if (text.size() > largestDayFile) state.SkipWithError("the file is over the largest read");
    for (auto _ : state) benchmark::DoNotOptimize(parseOvertime(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(readOvertimeFile)->Apply(sizes);

// "结束加班" as the menu does it: every running line of the file given its end.
void endEveryRunningLine(benchmark::State& state) {
    const std::string text = overtimeFile(static_cast<int>(state.range(0)));
    std::vector<OvertimePeriod> ended;
    for (OvertimePeriod period : parseOvertime(text).periods) {
        if (period.end) continue;
        period.end = period.start + 3600;
        ended.push_back(period);
    }
    for (auto _ : state) benchmark::DoNotOptimize(overtimeTextWith(text, ended, std::nullopt));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(endEveryRunningLine)->Apply(sizes);

} // namespace
