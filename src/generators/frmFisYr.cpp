/*
 * Creates the calendar of a fiscal year that runs from the fourth quarter of the entered year
 * through the third quarter of the next. The base class supplies the controls and shared actions;
 * this class adds the texts, colour, size and signal connections. On Create the year is parsed,
 * both calendar years are checked, their tables are loaded, and the four rows become a page that
 * is handed over.
 */
#include "generators/frmFisYr.h"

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
// The tooltips of the two frames are not set here and stay empty. yearName becomes the object name
// of the year box.
PeriodWindow::Texts FiscalYearTexts() {
    PeriodWindow::Texts texts;
    texts.caption = QStringLiteral("Kalivo - Fiscal Year");
    texts.titleLabel = QStringLiteral("Title:");
    texts.titleTip = QStringLiteral("Enter the title of the calendar");
    texts.yearName = QStringLiteral("txtFisYr");
    texts.yearLabel = QStringLiteral("Fiscal Year: ");
    texts.yearTip = QStringLiteral("Enter the fiscal year");
    texts.optHtmlTip = QStringLiteral("Complete HTML file");
    texts.optCodeTip = QStringLiteral("HTML-insertable code");
    texts.optThinTip = QStringLiteral("Small border");
    texts.optMedTip = QStringLiteral("Medium border");
    texts.optThickTip = QStringLiteral("Big border");
    texts.createTip = QStringLiteral("Generate the code");
    texts.helpTip = QStringLiteral("Access the help file");
    texts.exitTip = QStringLiteral("Exit to the main screen");
    return texts;
}
}  // namespace

frmFisYr::frmFisYr(Program& program) : PeriodWindow(program, QStringLiteral("frmFisYr"), FiscalYearTexts()) {
    // This is a second name for the base class's box, not another widget.
    txtFisYr = yearBox;
    setBackColor(*this, QColor(255, 255, 192));
    // The window takes the larger of the layout's wish and the designed size, separately for width
    // and height. The layout already exists because the base constructor has run.
    resize(sizeHint().expandedTo(QSize(twips(4155), twips(3450))));

    connect(txtFisYr, &LineBox::doubleClicked, this, &frmFisYr::txtFisYr_DblClick);
    connect(cmdCreate, &QPushButton::clicked, this, &frmFisYr::cmdCreate_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmFisYr::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFisYr::cmdExit_Click);
}

void frmFisYr::Form_Load() { LoadDefaults(); }

void frmFisYr::txtFisYr_DblClick() { txtFisYr->clear(); }

void frmFisYr::cmdCreate_Click() {
    // The fiscal year ends in the following year, N + 1 rounded, which must be
    // usable too. N + 1 is taken on the digits as typed, so that the title and
    // the rounding see the same exact number.
    const auto number = YearNumber(txtFisYr->text());
    // An unreadable year leaves all the following values empty, so one test below covers each way
    // to fail.
    const auto next = number ? std::optional<DecimalNumber>(PlusOne(*number)) : std::nullopt;
    const auto year = number ? RoundYear(*number) : std::nullopt;
    const auto nextYear = next ? RoundYear(*next) : std::nullopt;
    // nextYear has a value only if next has one, so past this test *next can be read for the
    // title.
    if (!year || !nextYear) {
        RefuseYear();
        return;
    }
    modCalDec& tables = program().tables;
    const int type = tables.FindYearType(*year);
    const int nextType = tables.FindYearType(*nextYear);
    // Both types are loaded before their rows are read from QuarterRowTable.
    tables.LoadYear(type);
    tables.LoadYear(nextType);
    // The second index is the quarter. For 2024 the rows are quarter 4 of 2024, then quarters 1, 2
    // and 3 of 2025.
    const QStringList rows{tables.QuarterRowTable[type][4], tables.QuarterRowTable[nextType][1],
                           tables.QuarterRowTable[nextType][2], tables.QuarterRowTable[nextType][3]};

    // Only a truly empty box gets the default, "Fiscal Year 2024 - 2025" for 2024; blanks count as
    // a title and are trimmed below. The title shows the year as typed and N + 1 unrounded, while
    // the rows use the rounded years.
    if (txtTitle->text().isEmpty())
        txtTitle->setText(QStringLiteral("Fiscal Year ") + txtFisYr->text() + QStringLiteral(" - ") +
                          ShortestNumber(*next));
    const QString title = trimBlanks(txtTitle->text());

    HandOverUnloading(*this, PeriodPage(title, borderNumbers(Border()), PeriodRows(rows), Mode()),
                      BackCaption::FiscalYearCreation);
}

void frmFisYr::cmdHelp_Click() { ShowHelp(*this, BackCaption::HelpFiscalYear); }

// The title bar ends here too, because the base class clicks cmdExit.
void frmFisYr::cmdExit_Click() { ExitToMenu(); }

}  // namespace kalivo
