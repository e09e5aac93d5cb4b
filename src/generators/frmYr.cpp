/*
 * Runs the window that makes a calendar page for one whole year, on top of the controls and common
 * steps it inherits from PeriodWindow. This code supplies the wording, the colour and the signal
 * connections. On Create it checks the year, loads its type into the program's tables, and passes
 * all four quarter rows on as one page.
 */
#include "generators/frmYr.h"

#include "calendar/YearText.h"
#include "common/BackCaption.h"
#include "common/Text.h"
#include "generators/PeriodPage.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"

#include <QPushButton>

namespace kalivo {

namespace {
// A free function because its result is an argument to the base constructor, which runs before any
// member of frmYr is ready.
PeriodWindow::Texts YearTexts() {
    PeriodWindow::Texts texts;
    texts.caption = QStringLiteral("Kalivo - Year");
    texts.titleLabel = QStringLiteral("Title: ");
    texts.titleTip = QStringLiteral("Enter the title for the document");
    texts.yearName = QStringLiteral("txtYr");
    texts.yearLabel = QStringLiteral("Year: ");
    texts.yearTip = QStringLiteral("Enter the year for the calendar you wish to generate");
    texts.frameHtmlTip = QStringLiteral("Create code as either full HTML or as Code to insert into an HTML Document");
    texts.frameBorderTip = QStringLiteral("Select a border size for the calendar");
    texts.createTip = QStringLiteral("Generate the file");
    texts.helpTip = QStringLiteral("Go to the help file");
    texts.exitTip = QStringLiteral("Exit back to the main screen");
    return texts;
}
}  // namespace

frmYr::frmYr(Program& program) : PeriodWindow(program, QStringLiteral("frmYr"), YearTexts()) {
    // Another name for the year box the base class has already made, not a second box; it must be
    // set before the connect below uses it.
    txtYr = yearBox;
    setBackColor(*this, QColor(128, 255, 255));
    resize(sizeHint().expandedTo(QSize(twips(3480), twips(2745))));

    connect(txtYr, &LineBox::doubleClicked, this, &frmYr::txtYr_DblClick);
    connect(cmdCreate, &QPushButton::clicked, this, &frmYr::cmdCreate_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmYr::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmYr::cmdExit_Click);
}

void frmYr::Form_Load() { LoadDefaults(); }

void frmYr::txtYr_DblClick() { txtYr->clear(); }

void frmYr::cmdCreate_Click() {
    const auto year = YearFromText(txtYr->text());
    if (!year) {
        RefuseYear();
        return;
    }
    modCalDec& tables = program().tables;
    const int type = tables.FindYearType(*year);
    // Loads the rows for this type of year before they are read below. Entries 1 to 4 are the
    // quarters in order, so rows[0] holds January to March.
    tables.LoadYear(type);
    const QStringList rows{tables.QuarterRowTable[type][1], tables.QuarterRowTable[type][2],
                           tables.QuarterRowTable[type][3], tables.QuarterRowTable[type][4]};

    if (txtTitle->text().isEmpty()) txtTitle->setText(trimBlanks(txtYr->text()));
    const QString title = trimBlanks(txtTitle->text());

    // The page is built as an argument, so the title, border and mode are read from the controls
    // before the hand-over unloads this window.
    HandOverUnloading(*this, PeriodPage(title, borderNumbers(Border()), PeriodRows(rows), Mode()),
                      BackCaption::YearCreation);
}

void frmYr::cmdHelp_Click() { ShowHelp(*this, BackCaption::HelpYear); }

void frmYr::cmdExit_Click() { ExitToMenu(); }

}  // namespace kalivo
