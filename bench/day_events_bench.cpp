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

// The text of day `day`: 100,000 letters without a place to break a line, the
// odd days followed by one "<BR>", so that "Add These Events" has to extend
// every even day.
QString LongDayText(int day) {
    QString text(DayTextLetters, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) text[i] = QChar(static_cast<char16_t>(u'a' + (i + day) % 26));
    if (day % 2 == 1) text += LineBreakTag;
    return text;
}

// A backup file of a March whose 31 day texts are those long texts, as the
// month window's Save writes it.
struct LongDayFile {
    LongDayFile() {
        MonthPageInputs in;
        in.cboMonth = QStringLiteral("March");
        in.txtYear = QStringLiteral("2024");
        in.txtTitle = QStringLiteral("Long days");
        for (int day = 1; day <= DayBoxCount; ++day)
            texts[static_cast<std::size_t>(day - 1)] = in.dayTexts[static_cast<std::size_t>(day - 1)] =
                LongDayText(day);
        path = folder.filePath(QStringLiteral("long-days.qvb"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(BackupText(in).toUtf8()) < 0) path.clear();
    }

    QTemporaryDir folder;
    QString path;
    std::array<QString, DayBoxCount> texts;
};

// The bytes the program holds on the heap now, from small blocks and from
// blocks of their own.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

enum class Steps { Import, ImportAndOpen, ImportOpenAndBalance };

// Whether the day boxes hold what the steps should have left in them: the
// file's texts, and after "Add These Events" one "<BR>" at the end of each.
bool BoxesHold(const ProgramRun& run, frmAddEvent& events, const LongDayFile& file, Steps steps) {
    if (!run.desktop.problems.isEmpty()) {
        std::fprintf(stderr, "kalivo_bench: the import was refused: %s\n",
                     qPrintable(run.desktop.problems.front()));
        return false;
    }
    for (int day = 1; day <= DayBoxCount; ++day) {
        QString expected = file.texts[static_cast<std::size_t>(day - 1)];
        if (steps == Steps::ImportOpenAndBalance && day % 2 == 0) expected += LineBreakTag;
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
void DayEvents(benchmark::State& state, Steps steps) {
    static const LongDayFile file;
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
    const auto add = [](const char* name, Steps steps) {
        benchmark::RegisterBenchmark(name, [steps](benchmark::State& state) { DayEvents(state, steps); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("DayEvents import 31 x 100 KB", Steps::Import);
    add("DayEvents import, Add Events 31 x 100 KB", Steps::ImportAndOpen);
    add("DayEvents import, Add Events, Add These Events 31 x 100 KB", Steps::ImportOpenAndBalance);
}

}  // namespace kalivo::bench
