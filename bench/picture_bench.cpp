#include "PageBench.h"

#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/frmGrView.h"
#include "support/LargePicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <memory>

namespace kalivo::bench {

namespace {

using kalivo::testing::PictureKind;

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), -1 where there is none.
double StatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(name)) return line.mid(name.size()).trimmed().split(' ').front().toDouble();
    return -1;
}

// Sets the process's peak of resident memory back to what it holds now.
bool ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

struct PictureFile {
    PictureFile(PictureKind kind, QSize sides)
        : path(folder.filePath(QStringLiteral("picture"))), size(sides) {
        if (!kalivo::testing::WriteTwoColourPicture(path, kind, size.width(), size.height(),
                                                    QColor(0, 128, 255), QColor(255, 64, 0)))
            path.clear();
    }

    QTemporaryDir folder;
    QString path;
    QSize size;
};

// "Add Graphic" of the month window with a large picture, which it loads
// reduced to the screen. "peak_MiB" is how far the resident memory of the
// process rose above what it held before the load: the decoded picture and
// what reducing it takes beside it.
void LoadGraphic(benchmark::State& state, const PictureFile& file) {
    if (file.path.isEmpty()) {
        state.SkipWithError("the picture could not be written");
        NoteFailure();
        return;
    }
    // Large blocks come straight from the system and go back to it when
    // freed, so that the resident memory shows each one.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    bool checked = false;
    for (auto _ : state) {
        auto run = std::make_unique<ProgramRun>();
        run->desktop.openPath = file.path;
        frmMonth& month = run->program.form<frmMonth>();
        month.Show();
        QCoreApplication::processEvents();
        const double before = StatusKiB("VmRSS");
        const bool peakReset = ResetPeak();

        QElapsedTimer timer;
        timer.start();
        month.cmdGraphic->click();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (peakReset) state.counters["peak_MiB"] = (StatusKiB("VmHWM") - before) / 1024.0;

        if (!checked) {
            checked = true;
            const PictureBox& shown = *run->program.form<frmGrView>().picPV;
            if (!run->desktop.problems.isEmpty() || shown.pictureSize() != file.size) {
                std::fprintf(stderr, "kalivo_bench: the picture did not load: %s\n",
                             run->desktop.problems.isEmpty() ? "no picture"
                                                             : qPrintable(run->desktop.problems.front()));
                state.SkipWithError("the picture did not load");
                NoteFailure();
                break;
            }
        }
        run.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

void RegisterPictures() {
    static const PictureFile palette(PictureKind::PalettePng, QSize(12000, 9000));
    static const PictureFile grey(PictureKind::GreyPng, QSize(12000, 9000));
    static const PictureFile rgb(PictureKind::RgbPng, QSize(12000, 9000));
    const auto add = [](const char* name, const PictureFile& file) {
        benchmark::RegisterBenchmark(name, [&file](benchmark::State& state) { LoadGraphic(state, file); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        NoteStep(name);
    };
    add("Add Graphic palette PNG 12000 x 9000", palette);
    add("Add Graphic greyscale PNG 12000 x 9000", grey);
    add("Add Graphic RGB PNG 12000 x 9000", rgb);
}

}  // namespace kalivo::bench
