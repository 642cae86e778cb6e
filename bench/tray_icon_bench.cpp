// The notification-area icon's figure drawn, natively: what the program pays when the figure
// changes (at most once a second, never on a frame). It must stay under 50 µs at 32 pixels.
#include <benchmark/benchmark.h>

#include "model/tray_figure.h"
#include "render/tray_icon.h"

namespace {

// The densest figure, four glyphs of eight, at the icon's size in pixels.
void drawTrayFigureIcon(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const IconPicture icon = trayFigureIcon("8888", TaskbarTheme::dark, size);
        benchmark::DoNotOptimize(icon.pixels.data());
    }
}
BENCHMARK(drawTrayFigureIcon)->ArgName("pixels")->Arg(16)->Arg(32)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// The figure from the amount, then its picture: the whole cost of a new figure at 32 pixels.
void figureAndIconOfAnAmount(benchmark::State& state) {
    Settings settings;
    settings.trayAmount = true;
    double amount = 8888.88;
    for (auto _ : state) {
        const auto figure = trayFigure(settings, PayShown{amount, {}, {}});
        const IconPicture icon = trayFigureIcon(*figure, TaskbarTheme::light, 32);
        benchmark::DoNotOptimize(icon.pixels.data());
        amount += 0.01;
    }
}
BENCHMARK(figureAndIconOfAnAmount)->Unit(benchmark::kMicrosecond);

} // namespace
