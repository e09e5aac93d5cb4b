/*
 * Answers the program's dialogs without a user, reads the finished page back, and checks it
 * against the page a benchmark builds. A mismatch prints a report and sets one process-wide flag,
 * which main reads after registration and again after the run to choose the exit code.
 */
#include "ProgramRun.h"

#include "platform/Controls.h"
#include "shell/frmData.h"

#include <QPrinter>

#include <algorithm>
#include <cstdio>

namespace kalivo::bench {

MsgResult BenchDesktop::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString&) {
    // The prompt is kept before the answer is chosen, so a warning that also asks a question is
    // recorded and still gets No.
    if (icon == MsgIcon::Exclamation || icon == MsgIcon::Critical) problems << prompt;
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No : MsgResult::OK;
}

bool BenchDesktop::ShowOpen(CommonDialog& dialog) {
    if (openPath.isEmpty()) return false;
    dialog.FileName = openPath;
    return true;
}

std::unique_ptr<QPrinter> BenchDesktop::ShowPrinter(CommonDialog&) {
    return nullptr;
}

QString OutputPage(Program& program) {
    return program.form<frmData>().PageText();
}

namespace {

// Nothing sets this back to false, so one failure decides the result of the whole process.
bool failed = false;

// A line as the message quotes it: its start, so that a long line stays readable.
std::string Shown(const QString& line) {
    constexpr qsizetype Most = 100;
    return (line.size() > Most ? line.left(Most) + QStringLiteral("...") : line).toStdString();
}

}  // namespace

bool SamePage(const std::string& benchmark, const QString& timed, const QString& programs) {
    if (timed == programs) return true;
    const QStringList timedLines = timed.split(QStringLiteral("\r\n"));
    const QStringList programLines = programs.split(QStringLiteral("\r\n"));
    qsizetype line = 0;
    while (line < timedLines.size() && line < programLines.size() && timedLines[line] == programLines[line])
        ++line;
    std::fprintf(stderr,
                 "kalivo_bench: \"%s\" times another page than the program makes for the same inputs "
                 "(%lld characters, the program's %lld); they differ first in line %lld:\n"
                 "  timed:   %s\n  program: %s\n",
                 benchmark.c_str(), static_cast<long long>(timed.size()),
                 static_cast<long long>(programs.size()), static_cast<long long>(line + 1),
                 line < timedLines.size() ? Shown(timedLines[line]).c_str() : "(no such line)",
                 line < programLines.size() ? Shown(programLines[line]).c_str() : "(no such line)");
    NoteFailure();
    return false;
}

void NoteFailure() {
    failed = true;
}

bool HasFailed() {
    return failed;
}

}  // namespace kalivo::bench
