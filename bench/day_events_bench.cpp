#include "PageBench.h"

#include "month/BackupText.h"
#include "month/MonthPage.h"
#include "month/frmMonth.h"
#include "month_editors/DayEvents.h"
#include "month_editors/frmAddEvent.h"
#include "platform/Controls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <memory>

namespace kalivo::bench {

namespace {

constexpr qsizetype DayTextLetters = 100'000;
constexpr int ManyBreaks = 25'000;

// The day texts of a backup file, day 1 first, and what "Add These Events"
// leaves in the day boxes.
struct DayTexts {
    std::array<QString, DayBoxCount> imported;
    std::array<QString, DayBoxCount> balanced;
};

// Each day 100,000 letters without a place to break a line, the odd days
// followed by one "<BR>", so that "Add These Events" has to extend every even
// day.
DayTexts LongLetterDays() {
    DayTexts days;
    for (int day = 1; day <= DayBoxCount; ++day) {
        QString text(DayTextLetters, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(static_cast<char16_t>(u'a' + (i + day) % 26));
        const auto d = static_cast<std::size_t>(day - 1);
        days.imported[d] = day % 2 == 1 ? text + LineBreakTag.toString() : text;
        days.balanced[d] = text + LineBreakTag.toString();
    }
    return days;
}

// Day 5 holds 25,000 "<BR>", days 10 to 19 an "x", the others nothing: "Add
// These Events" gives every other day 25,000 "<BR>" as well, a run of 100,000
// characters without a place to break, beside the "x" in ten boxes that are
// laid out at word boundaries until then.
DayTexts ManyBreaksBesideFilledDays() {
    DayTexts days;
    const QString breaks = LineBreakTag.toString().repeated(ManyBreaks);
    for (int day = 1; day <= DayBoxCount; ++day) {
        const auto d = static_cast<std::size_t>(day - 1);
        if (day == 5) days.imported[d] = breaks;
        if (day >= 10 && day <= 19) days.imported[d] = QStringLiteral("x");
        days.balanced[d] = days.imported[d] + (day == 5 ? QString() : breaks);
    }
    return days;
}

// A backup file of a March with those day texts, as the month window's Save
// writes it.
struct DayFile {
    explicit DayFile(DayTexts (*make)()) : texts(make()) {
        MonthPageInputs in;
        in.cboMonth = QStringLiteral("March");
        in.txtYear = QStringLiteral("2024");
        in.txtTitle = QStringLiteral("Long days");
        for (std::size_t d = 0; d < texts.imported.size(); ++d) in.dayTexts[d] = texts.imported[d];
        path = folder.filePath(QStringLiteral("days.qvb"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(BackupText(in).toUtf8()) < 0) path.clear();
    }

    DayTexts texts;
    QTemporaryDir folder;
    QString path;
};

// The bytes the program holds on the heap now, from small blocks and from
// blocks of their own.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

enum class Steps { Import, ImportAndOpen, ImportOpenAndBalance };

// Whether the day boxes hold what the steps should have left in them: the
// file's texts, balanced after "Add These Events".
bool BoxesHold(const ProgramRun& run, frmAddEvent& events, const DayFile& file, Steps steps) {
    if (!run.desktop.problems.isEmpty()) {
        std::fprintf(stderr, "kalivo_bench: the import was refused: %s\n",
                     qPrintable(run.desktop.problems.front()));
        return false;
    }
    for (int day = 1; day <= DayBoxCount; ++day) {
        const auto d = static_cast<std::size_t>(day - 1);
        const QString& expected =
            steps == Steps::ImportOpenAndBalance ? file.texts.balanced[d] : file.texts.imported[d];
        if (events.Text[static_cast<std::size_t>(day - 1)]->Text() != expected) {
            std::fprintf(stderr, "kalivo_bench: day box %d does not hold the day's text after the steps\n",
                         day);
            return false;
        }
    }
    return true;
}

// "Import Backup File" of the month window with the long day texts; then
// "Add Events", which shows the day-events window, until it has been painted;
// then "Add These Events". Each iteration is a fresh run of the program, whose
// windows the steps create; the time is that of the steps alone. "heap_MiB" is
// what the run holds on the heap afterwards, most of it the boxes' text
// layouts.
void DayEvents(benchmark::State& state, const DayFile& file, Steps steps) {
    if (file.path.isEmpty()) {
        state.SkipWithError("the backup file could not be written");
        NoteFailure();
        return;
    }
    bool checked = false;
    for (auto _ : state) {
        const double heapBefore = HeapInUse();
        auto run = std::make_unique<ProgramRun>();
        run->desktop.openPath = file.path;
        frmMonth& month = run->program.form<frmMonth>();
        month.Show();
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        month.cmdRestore->click();
        frmAddEvent& events = run->program.form<frmAddEvent>();
        if (steps != Steps::Import) {
            month.cmdAddEvent->click();
            QCoreApplication::processEvents();
        }
        if (steps == Steps::ImportOpenAndBalance) {
            events.AddMoEventcmd->click();
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["heap_MiB"] = (HeapInUse() - heapBefore) / (1024.0 * 1024.0);

        if (!checked) {
            checked = true;
            if (!BoxesHold(*run, events, file, steps)) {
                state.SkipWithError("the day boxes do not hold the imported texts");
                NoteFailure();
                break;
            }
        }
        run.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

void RegisterDayEvents() {
    static const DayFile longLetters(&LongLetterDays);
    static const DayFile manyBreaks(&ManyBreaksBesideFilledDays);
    const auto add = [](const char* name, const DayFile& file, Steps steps) {
        benchmark::RegisterBenchmark(
            name, [&file, steps](benchmark::State& state) { DayEvents(state, file, steps); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("DayEvents import 31 x 100 KB", longLetters, Steps::Import);
    add("DayEvents import, Add Events 31 x 100 KB", longLetters, Steps::ImportAndOpen);
    add("DayEvents import, Add Events, Add These Events 31 x 100 KB", longLetters,
        Steps::ImportOpenAndBalance);
    add("DayEvents import, Add Events, Add These Events 25000 <BR> beside 10 filled days", manyBreaks,
        Steps::ImportOpenAndBalance);
}

}  // namespace kalivo::bench
