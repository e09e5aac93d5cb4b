/*
 * Loads an RTF document into a read-only box, prints it whole or in part, and finds the way back
 * to the calling window. ShowHelp writes a caption on cmdBack before the window appears, and Back,
 * Exit and the close box all choose their route by that text. HelpData stands for frmData; other
 * captions are looked up with RouteForHelpCaption, so a caption is a key as well as a label. Back
 * shows the window it finds, while Exit unloads it and goes to the main menu.
 */
#include "shell/frmHelp.h"

#include "common/BackCaption.h"
#include "platform/Controls.h"
#include "platform/Printing.h"
#include "platform/Program.h"
#include "platform/RichText.h"
#include "shell/Generators.h"
#include "shell/frmData.h"
#include "shell/frmKalivo.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kalivo {

frmHelp::frmHelp(Program& program) : Form(program, QStringLiteral("frmHelp")) {
    setWindowTitle(QStringLiteral("Kalivo - Help"));
    setBackColor(*this, QColor(0xC0, 0xC0, 0xFF));
    resize(640, 520);
    setEscapeCloses();

    txtHelp = new QTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    // Created without a caption: ShowHelp supplies it, and until then the text matches no route
    // set up by a caller.
    cmdBack = makeButton(QStringLiteral("cmdBack"), QString(),
                         QStringLiteral("Go back to the preceding screen"), this);
    cmdBack->setMinimumWidth(180);
    cmdPrint = makeButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"),
                          QStringLiteral("Print the help file"), this);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         QStringLiteral("Exit to the main screen"), this);
    for (QPushButton* button : {cmdBack, cmdPrint, cmdExit}) button->setMinimumHeight(28);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the text box the spare height, so the button row keeps its own.
    layout->addWidget(txtHelp, 1);
    layout->addLayout(buttons);

    connect(cmdBack, &QPushButton::clicked, this, &frmHelp::cmdBack_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmHelp::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmHelp::cmdExit_Click);
}

void frmHelp::Form_Load() {
    // The document is looked up in the working directory first, as it always
    // was, then beside the program and in the installed data folders. The
    // first name found is the document: something else of that name (a
    // FIFO, a folder) is refused when it is read, not passed over.
    QString path;
    for (const QString& folder : program().HelpFolders) {
        // A link whose target is gone counts as not existing here, so the search moves on to the
        // next folder.
        const QFileInfo candidate(QDir(folder), DocumentName());
        if (candidate.exists()) {
            path = candidate.filePath();
            break;
        }
    }
    QString message;
    if (path.isEmpty()) {
        QStringList folders;
        // Absolute paths, so that a relative entry such as "." tells the user which folder was
        // searched.
        for (const QString& folder : program().HelpFolders)
            folders << QDir::toNativeSeparators(QDir(folder).absolutePath());
        // Both values go into one arg call: a folder name that itself contains "%1" is then not
        // taken for a place marker, as it could be with chained calls.
        message =
            QStringLiteral("The help document %1 could not be opened. It is in none of these folders: %2.")
                .arg(DocumentName(), folders.join(QStringLiteral(", ")));
    } else if (QString reason; loadRtfFile(*txtHelp->document(), path, &reason)) {
        txtHelp->moveCursor(QTextCursor::Start);
        return;
    } else {
        message = QStringLiteral("The help document %1 could not be opened: %2")
                      .arg(QDir::toNativeSeparators(path), reason);
    }
    // Reached only when no document was loaded; clearing keeps remains of a failed load off the
    // screen.
    txtHelp->clear();
    program().MsgBox(message, MsgButtons::OK, MsgIcon::Information);
}

void ShowHelp(Form& caller, QLatin1StringView backCaption, CallerStays stays) {
    frmHelp& help = caller.program().form<frmHelp>();
    // The caption must be in place before Show, as the button handlers read it back to find the
    // caller.
    help.cmdBack->setText(backCaption);
    if (stays == CallerStays::No) caller.hide();
    help.Show();
}

void frmHelp::cmdBack_Click() {
    // A copy of the text, so the comparisons below do not depend on the button once help is
    // unloaded.
    const QString caption = cmdBack->text();
    if (caption == BackCaption::HelpData) {
        program().unload<frmHelp>();
        program().form<frmData>().Show();
        return;
    }
    if (const GeneratorRoute* route = RouteForHelpCaption(caption)) {
        program().unload<frmHelp>();
        route->show(program());
    }
}

void frmHelp::cmdExit_Click() {
    // Unloads the window that opened help as well, even if it is only hidden; with an unknown
    // caption just help goes, and the main menu still appears.
    const QString caption = cmdBack->text();
    if (caption == BackCaption::HelpData) {
        program().unload<frmData>();
    } else if (const GeneratorRoute* route = RouteForHelpCaption(caption)) {
        route->unload(program());
    }
    program().unload<frmHelp>();
    program().form<frmKalivo>().Show();
}

// A caption that names no window leaves the back button doing nothing; the
// close box then acts as "Exit", so a window always stays on the screen.
void frmHelp::TitleBarClose() {
    const QString caption = cmdBack->text();
    if (caption == BackCaption::HelpData || RouteForHelpCaption(caption))
        cmdBack_Click();
    else
        cmdExit_Click();
}

void frmHelp::cmdPrint_Click() {
    const QTextCursor cursor = txtHelp->textCursor();
    const bool selection = cursor.hasSelection();
    // Assigned afresh at each click, so PrintSelection from an earlier print does not linger when
    // nothing is selected now.
    CommonDialog7.Flags = DialogFlags::PrintReturnDC | DialogFlags::PrintNoPageNums;
    if (selection) CommonDialog7.Flags += DialogFlags::PrintSelection;
    const auto printer = program().desktop().ShowPrinter(CommonDialog7);
    if (!printer) return;
    if (selection) {
        QTextDocument part;
        // Text without a font of its own takes the document's default, so the temporary document
        // needs the same one to print alike.
        part.setDefaultFont(txtHelp->document()->defaultFont());
        QTextCursor(&part).insertFragment(cursor.selection());
        PrintDocument(*printer, part);
    } else {
        PrintDocument(*printer, *txtHelp->document());
    }
}

}  // namespace kalivo
