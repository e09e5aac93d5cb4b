#pragma once

#include "platform/Desktop.h"
#include "platform/Program.h"

#include <QString>
#include <QStringList>

#include <string>

namespace kalivo::bench {

// The desktop of a benchmark run: answers every prompt as a user going through
// the timed steps would (OK, and No to a question), opens the file it was
// given and cancels every other dialog. The prompts shown with the exclamation
// or critical icon are kept: a step that met one was refused and did no work.
class BenchDesktop final : public Desktop {
public:
    MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    bool ShowOpen(CommonDialog& dialog) override;
    bool ShowSave(CommonDialog&) override { return false; }
    bool ShowColor(CommonDialog&) override { return false; }
    bool ShowSafeColor(CommonDialog&) override { return false; }
    std::unique_ptr<QPrinter> ShowPrinter(CommonDialog&) override;
    void ShowModal(Form&, Form*) override {}
    void SetClipboardText(const QString&) override {}
    QDate Today() override { return today; }

    QDate today{1998, 6, 10};
    QString openPath;  // what an open dialog answers; empty cancels it
    QStringList problems;
};

// A fresh run of the program: its windows are created as the steps touch them
// and destroyed with it.
struct ProgramRun {
    BenchDesktop desktop;
    Program program{desktop};
};

// The page the output window holds, as its Save writes it.
QString OutputPage(Program& program);

// Whether the page a benchmark times is the page the program makes for the
// same inputs; when it is not, says so on the error output, naming the
// benchmark, both lengths and the first line that differs. A benchmark of
// another text would measure nothing.
bool SamePage(const std::string& benchmark, const QString& timed, const QString& programs);

// Notes that a benchmark found its step not doing its work, so that the run
// ends with a failure once the other benchmarks have run.
void NoteFailure();
bool HasFailed();

}  // namespace kalivo::bench
