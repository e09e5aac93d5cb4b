#include <benchmark/benchmark.h>

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"
#include "common/BorderPreset.h"
#include "common/OutputMode.h"
#include "generators/PeriodPage.h"
#include "generators/QuarterPage.h"

#include <QByteArray>
#include <QString>

namespace {

QString buildYearPage(kalivo::modCalDec& tables) {
    const auto year = kalivo::YearFromText(QStringLiteral("1998"));
    const int t = tables.FindYearType(*year);
    tables.LoadYear(t);
    const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(t)];
    return kalivo::PeriodPage(QStringLiteral("1998"), kalivo::borderNumbers(kalivo::BorderPreset::Medium),
                              kalivo::PeriodRows({q[1], q[2], q[3], q[4]}), kalivo::OutputMode::Html);
}

// The whole create step of the year window: tables filled, page built.
void BM_YearPage1998(benchmark::State& state) {
    kalivo::modCalDec tables;
    for (auto _ : state) {
        tables.ReleaseYearRef();
        tables.ReleaseQuarterRows();
        QString page = buildYearPage(tables);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_YearPage1998);

// The quarter window's create step with all four quarters ticked.
void BM_QuarterPageAllFour(benchmark::State& state) {
    kalivo::modCalDec tables;
    for (auto _ : state) {
        tables.ReleaseYearRef();
        tables.ReleaseQuarterRows();
        const int t = tables.FindYearType(1998);
        tables.LoadYear(t);
        const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(t)];
        QString page =
            kalivo::PeriodPage(QStringLiteral("1998"), kalivo::borderNumbers(kalivo::BorderPreset::Medium),
                               kalivo::QuarterBlocks({q[1], q[2], q[3], q[4]}, {true, true, true, true}),
                               kalivo::OutputMode::Html);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_QuarterPageAllFour);

void BM_QuarterRow(benchmark::State& state) {
    for (auto _ : state) {
        QString row = kalivo::QuarterRow(5, 1);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_QuarterRow);

// For scale: a deep copy of as many bytes as the year page holds.
void BM_CopyPageSizedQString(benchmark::State& state) {
    kalivo::modCalDec tables;
    const QString page = buildYearPage(tables);
    for (auto _ : state) {
        QString copy(page.constData(), page.size());
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * page.size() * static_cast<qsizetype>(sizeof(QChar)));
}
BENCHMARK(BM_CopyPageSizedQString);

void BM_CopyPageSizedQByteArray(benchmark::State& state) {
    kalivo::modCalDec tables;
    const QByteArray page = buildYearPage(tables).toUtf8();
    for (auto _ : state) {
        QByteArray copy(page.constData(), page.size());
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_CopyPageSizedQByteArray);

}  // namespace

