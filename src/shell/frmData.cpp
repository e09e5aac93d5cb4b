/*
 * Shows a generated page in an editable box, from which it can be saved, copied or printed. A
 * generator hands its page over through HandOverUnloading, which also puts the caption on the back
 * button. That caption is the window's record of where the page came from: it decides whether a
 * save also offers a backup file, which generator the back button returns to, and what is unloaded
 * and released on exit. The page and the backup text are kept as strings beside their boxes, so a
 * save need not depend on what an editor makes of them.
 */
#include "shell/frmData.h"

#include "common/BackCaption.h"
#include "platform/Controls.h"
#include "platform/Printing.h"
#include "platform/Program.h"
#include "platform/FileMessages.h"
#include "shell/Generators.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kalivo {

namespace {
// Pairs of a label and its pattern, parted by bars; the first pair here is "HTML Files" with
// *.htm.
constexpr QLatin1StringView PageFilter{"HTML Files|*.htm|Text Files|*.TXT|All Files|*.*"};
constexpr QLatin1StringView BackupFilter{"Backup File|*.qvb"};
constexpr int SaveFlags = DialogFlags::OverwritePrompt | DialogFlags::Explorer;
}  // namespace

frmData::frmData(Program& program) : Form(program, QStringLiteral("frmData")) {
    setWindowTitle(QStringLiteral("Kalivo Data - Calendar Data"));
    setBackColor(*this, QColor(0xC0, 0xFF, 0xFF));
    resize(720, 480);

    txtData = new TextBox(QStringLiteral("txtData"), this);
    // Lines of the page's code are not wrapped, so each one shows as a single line and a long one
    // scrolls sideways.
    txtData->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtData->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Hidden box that mirrors the backup text; cmdSave_Click writes backupText_, not the contents
    // of this box.
    txtBack = new TextBox(QStringLiteral("txtBack"), this);
    txtBack->setVisible(false);

    cmdSave = makeButton(QStringLiteral("cmdSave"), QStringLiteral("S&ave"), QStringLiteral("Save the file"), this);
    cmdCopy = makeButton(QStringLiteral("cmdCopy"), QStringLiteral("C&opy"), QStringLiteral("Copy text"), this);
    cmdPrint = makeButton(QStringLiteral("cmdPrint"), QStringLiteral("P&rint"), QStringLiteral("Print the calendar code"),
                          this);
    cmdHelp = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"), QStringLiteral("Access the help file"), this);
    // Made without a caption, which HandOverUnloading sets later; the minimum width leaves room
    // for it.
    cmdVar = makeButton(QStringLiteral("cmdVar"), QString(), QStringLiteral("Exit to the preceding screen"), this);
    cmdVar->setMinimumWidth(220);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), QStringLiteral("Exit to the main screen"),
                         this);
    for (QPushButton* button : {cmdSave, cmdCopy, cmdPrint, cmdHelp, cmdVar, cmdExit}) button->setMinimumHeight(28);

    auto* side = new QVBoxLayout;
    for (QPushButton* button : {cmdSave, cmdCopy, cmdPrint, cmdHelp}) side->addWidget(button);
    side->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(txtData, 0, 0);
    grid->addLayout(side, 0, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdVar);
    bottom->addStretch(1);
    bottom->addWidget(cmdExit);
    // The bottom row spans both columns; the stretches below give spare space to the page box, so
    // the buttons keep their size.
    grid->addLayout(bottom, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);

    connect(cmdSave, &QPushButton::clicked, this, &frmData::cmdSave_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmData::cmdCopy_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmData::cmdPrint_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmData::cmdHelp_Click);
    connect(cmdVar, &QPushButton::clicked, this, &frmData::cmdVar_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmData::cmdExit_Click);
}

bool frmData::saveTo(const QString& path, const QString& text) { return SaveTextFileOrSay(program(), path, text); }

// The Program reference is taken first, and the generator is not touched again after its unload.
// The caption must be one that RouteForDataCaption knows, or the back button does nothing. It is
// set before the window shows, so the user never sees the caption of an earlier page.
void HandOverUnloading(Form& generator, const QString& page, QLatin1StringView backCaption) {
    Program& run = generator.program();
    frmData& output = run.form<frmData>();
    output.setPageText(page);
    run.unload(generator);
    output.cmdVar->setText(backCaption);
    output.Show();
}

// Saves the page and, for a month page only, then offers a second dialog for the backup. With
// "Back To Year Creation" on the button there is no notice and the save ends after the page file.
void frmData::cmdSave_Click() {
    const bool monthPage = cmdVar->text() == BackCaption::MonthCreation;
    Desktop& desktop = program().desktop();
    if (monthPage)
        program().MsgBox(QStringLiteral("Please note that any changes manually made to the calendar in this screen "
                                        "WILL NOT be saved to the backup file!  Please make any changes you wish to be "
                                        "saved on the previous screens."),
                         MsgButtons::OK, MsgIcon::Information);

    CommonDialog5.CancelError = true;
    CommonDialog5.Flags = SaveFlags;
    CommonDialog5.Filter = PageFilter;
    if (monthPage) CommonDialog5.DialogTitle = QStringLiteral("Save File As");
    if (!desktop.ShowSave(CommonDialog5)) return;
    // A failed page save ends here, so no backup is offered for a page that was not written.
    // Cancelling the backup dialog further down leaves the page file in place.
    if (!saveTo(CommonDialog5.FileName, PageText())) return;
    if (!monthPage) return;

    CommonDialog6.CancelError = true;
    CommonDialog6.Flags = SaveFlags;
    CommonDialog6.Filter = BackupFilter;
    CommonDialog6.DialogTitle = QStringLiteral("Save Backup File As");
    if (!desktop.ShowSave(CommonDialog6)) return;
    // Writes the text given to setBackupText, so edits made in the page box do not reach the
    // backup, as the notice above says.
    SaveFileToReadBackOrSay(program(), CommonDialog6.FileName, backupText_);
}

// The exact string is kept as well as shown. PageText returns it as long as the document counts as
// unmodified, so it relies on setText leaving that mark clear.
void frmData::setPageText(const QString& text) {
    pageText_ = text;
    txtData->setText(text);
}

// Whether the user changed the page is the box's own record of edits, never
// a comparison of texts: the editor holds some characters of the page (U+2028,
// U+2029, a lone CR, its frame marks U+FDD0 and U+FDD1) as line breaks of its
// own, so no conversion of the page says what the box shows. Undoing every
// edit brings the page as built back.
QString frmData::PageText() const {
    return txtData->document()->isModified() ? txtData->Text() : pageText_;
}

void frmData::setBackupText(const QString& text) {
    backupText_ = text;
    txtBack->setText(text);
}

void frmData::cmdCopy_Click() {
    program().desktop().SetClipboardText(PageText());
}

// Prints what the box shows, in the box's font: the selected part if there is one, otherwise the
// whole text.
void frmData::cmdPrint_Click() {
    const bool selection = txtData->SelLength() > 0;
    // The flags are assigned afresh each time, so the selection flag of an earlier print does not
    // linger and adding it below cannot count it twice.
    CommonDialog9.Flags = DialogFlags::PrintReturnDC | DialogFlags::PrintNoPageNums;
    if (selection) CommonDialog9.Flags += DialogFlags::PrintSelection;
    const auto printer = program().desktop().ShowPrinter(CommonDialog9);
    if (!printer) return;
    PrintPlainText(*printer, selection ? txtData->SelText() : txtData->Text(), txtData->font());
}

void frmData::cmdHelp_Click() {
    ShowHelp(*this, BackCaption::HelpData);
}

void frmData::cmdVar_Click() {
    // An unknown caption returns before the unload, so the window stays open. The route points
    // into a static table and can still be used once this window is unloaded.
    const GeneratorRoute* route = RouteForDataCaption(cmdVar->text());
    if (!route) return;
    program().unload<frmData>();
    route->emptyTitleAndShow(program());
}

// The close box acts as the back button, so that the generator comes back as
// the back button brings it (the month window with its inputs). A caption that
// names no generator leaves the back button doing nothing; the close box then
// acts as "Exit", so a window always stays on the screen.
void frmData::TitleBarClose() {
    if (RouteForDataCaption(cmdVar->text()))
        cmdVar_Click();
    else
        cmdExit_Click();
}

void frmData::cmdExit_Click() {
    // Leaves the generator behind as well: it is unloaded before its tables are released, so it is
    // not left open without them. Without a route only this window goes, and the main window shows
    // in both cases.
    if (const GeneratorRoute* route = RouteForDataCaption(cmdVar->text())) {
        route->unload(program());
        route->releaseTables(program());
    }
    txtData->clear();
    program().unload<frmData>();
    program().form<frmKalivo>().Show();
}

}  // namespace kalivo
