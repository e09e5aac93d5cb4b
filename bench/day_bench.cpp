#include <benchmark/benchmark.h>

#include "common/OutputMode.h"
#include "generators/DayPage.h"

#include <QString>

namespace {

// The single-day window's create step for the half-hourly table with every
// box at its start text, the largest day page.
void BM_HalfHourlyDayPage(benchmark::State& state) {
    kalivo::DayPageInputs inputs;
    inputs.preText = kalivo::PreTextPlaceholder;
    inputs.postText = kalivo::PostTextPlaceholder;
    inputs.format = kalivo::HourFormat::Half;
    inputs.events = kalivo::HalfHourlyStartTexts();
    inputs.mode = kalivo::OutputMode::Html;
    for (auto _ : state) {
        inputs.title = kalivo::DefaultTitle(
            kalivo::TitlePlaceholder, kalivo::DateLine(QStringLiteral("Wednesday"), QStringLiteral("June"),
                                                       QStringLiteral("10"), QStringLiteral("1998")));
        QString page = kalivo::DayPage(inputs);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_HalfHourlyDayPage);

}  // namespace
