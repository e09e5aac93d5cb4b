/*
 * Runs the quarter window, which turns a year and a choice of quarters into a calendar page. The
 * constructor builds the controls and wires their signals, then Form_Load fills in the current
 * year and the default border and output mode. The single options and the boxes exclude each
 * other: turning one kind on clears and disables the other, until cmdClear_Click enables both
 * again. cmdCreate_Click checks the year, loads its type into the program's shared tables, marks
 * the chosen quarters and hands the finished page to the output window.
 */
#include "generators/frmQtr.h"

#include "calendar/YearText.h"
#include "common/BackCaption.h"
#include "common/Text.h"
#include "generators/PeriodPage.h"
#include "generators/QuarterPage.h"
#include "platform/Controls.h"
#include "platform/OptionFrame.h"
#include "platform/Program.h"
#include "platform/Twips.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalivo {

// singles() and multiples() copy the member pointers as they stand when called, so each loop over
// them has to come after the calls that create those options or boxes.
frmQtr::frmQtr(Program& program) : Form(program, QStringLiteral("frmQtr")) {
    setWindowTitle(QStringLiteral("Kalivo - Quarter"));
    setBackColor(*this, QColor(192, 255, 192));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));

    lblTitle = makeLabel(QStringLiteral("lblTitle"), QStringLiteral("Title: "), this);
    txtTitle = new LineBox(QStringLiteral("txtTitle"), this);
    txtTitle->setToolTip(QStringLiteral("Enter the title of the calendar"));
    lblYear = makeLabel(QStringLiteral("lblYear"), QStringLiteral("Year: "), this);
    txtYear = new LineBox(QStringLiteral("txtYear"), this);
    txtYear->setToolTip(QStringLiteral("Enter the year for which you wish to generate a calendar"));

    fraQtr = makeFrame(QStringLiteral("frmQtr"), QStringLiteral("Single Quarter"), QString(), this);
    optSQ1 = makeOption(QStringLiteral("optSQ1"), QStringLiteral("1st Qtr"),
                        QStringLiteral("Single quarter, Jan, Feb, and Mar"), fraQtr);
    optSQ2 = makeOption(QStringLiteral("optSQ2"), QStringLiteral("2nd Qtr"),
                        QStringLiteral("Single Quarter, Apr, May, Jun"), fraQtr);
    optSQ3 = makeOption(QStringLiteral("optSQ3"), QStringLiteral("3rd Qtr"),
                        QStringLiteral("Single quarter, Jul, Aug, Sep"), fraQtr);
    optSQ4 = makeOption(QStringLiteral("optSQ4"), QStringLiteral("4th Qtr"),
                        QStringLiteral("Single quarter, Oct, Nov, Dec"), fraQtr);
    // The layout puts the four options under this frame, and Qt treats radio buttons with the same
    // parent as one exclusive group, separate from the options in other frames.
    auto* singleLayout = new QHBoxLayout(fraQtr);
    for (QRadioButton* option : singles()) singleLayout->addWidget(option);

    lblMultiQtr = makeLabel(QStringLiteral("lblMultiQtr"), QStringLiteral("Multiple Quarters: "), this);
    optMQ1 = makeCheck(QStringLiteral("optMQ1"), QStringLiteral("1st Qtr"),
                       QStringLiteral("January, February, March"), this);
    optMQ2 = makeCheck(QStringLiteral("optMQ2"), QStringLiteral("2nd Qtr"),
                       QStringLiteral("April, May, June"), this);
    optMQ3 = makeCheck(QStringLiteral("optMQ3"), QStringLiteral("3rd Qtr"),
                       QStringLiteral("July, August, September"), this);
    optMQ4 = makeCheck(QStringLiteral("optMQ4"), QStringLiteral("4th Qtr"),
                       QStringLiteral("October, November, December"), this);

    frmHtml = makeOptionFrame(
        {QStringLiteral("frmHtml"), QStringLiteral("HTML or Code"), QString(), OptionArrangement::Row},
        {{optHtml, QStringLiteral("optHtml"), QStringLiteral("HTML"),
          QStringLiteral("Full, usable HTML document")},
         {optCode, QStringLiteral("optCode"), QStringLiteral("Code Only"),
          QStringLiteral("Code to insert into an HTML document")}},
        this);
    frmBorder = makeOptionFrame(
        {QStringLiteral("frmBorder"), QStringLiteral("Border"), QString(), OptionArrangement::Row},
        {{optThin, QStringLiteral("optThin"), QStringLiteral("Thin"), QStringLiteral("Small border")},
         {optMed, QStringLiteral("optMed"), QStringLiteral("Medium"), QStringLiteral("Medium border")},
         {optThick, QStringLiteral("optThick"), QStringLiteral("Thick"), QStringLiteral("Big border")}},
        this);

    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("C&lear"),
                          QStringLiteral("Clear all entries"), this);
    cmdCreate = makeButton(QStringLiteral("cmdCreate"), QStringLiteral("C&reate"),
                           QStringLiteral("Generate the code"), this);
    cmdHelp = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"),
                         QStringLiteral("Access the help file"), this);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         QStringLiteral("Exit to the main screen"), this);

    // These inner layouts start without a parent; addLayout passes each one to its outer layout,
    // and the outermost is installed on the window, which thereby owns them all.
    auto* rows = new QGridLayout;
    rows->addWidget(lblTitle, 0, 0);
    rows->addWidget(txtTitle, 0, 1);
    rows->addWidget(lblYear, 1, 0);
    rows->addWidget(txtYear, 1, 1);
    auto* boxes = new QHBoxLayout;
    for (QCheckBox* box : multiples()) boxes->addWidget(box);
    auto* left = new QVBoxLayout;
    left->addLayout(rows);
    left->addWidget(fraQtr);
    left->addWidget(lblMultiQtr);
    left->addLayout(boxes);
    left->addWidget(frmHtml);
    left->addWidget(frmBorder);
    auto* right = new QVBoxLayout;
    right->addStretch(1);
    for (QPushButton* button : {cmdClear, cmdCreate, cmdHelp, cmdExit}) right->addWidget(button);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // The size hint depends on the finished layout, so this comes after it. The two twips values
    // are a minimum: a layout that needs more room gets it.
    resize(sizeHint().expandedTo(QSize(twips(4440), twips(4335))));

    // Connected last, so nothing done to the controls above can run a handler on a half-built
    // window.
    connect(optSQ1, &QRadioButton::toggled, this, &frmQtr::optSQ1_Click);
    connect(optSQ2, &QRadioButton::toggled, this, &frmQtr::optSQ2_Click);
    connect(optSQ3, &QRadioButton::toggled, this, &frmQtr::optSQ3_Click);
    connect(optSQ4, &QRadioButton::toggled, this, &frmQtr::optSQ4_Click);
    connect(optMQ1, &QCheckBox::toggled, this, &frmQtr::optMQ1_Click);
    connect(optMQ2, &QCheckBox::toggled, this, &frmQtr::optMQ2_Click);
    connect(optMQ3, &QCheckBox::toggled, this, &frmQtr::optMQ3_Click);
    connect(optMQ4, &QCheckBox::toggled, this, &frmQtr::optMQ4_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmQtr::cmdClear_Click);
    connect(cmdCreate, &QPushButton::clicked, this, &frmQtr::cmdCreate_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmQtr::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmQtr::cmdExit_Click);
}

// Turns on one border option and one output option, so that Border() and Mode() have a choice to
// read from the start. No quarter is preselected.
void frmQtr::Form_Load() {
    txtYear->setText(program().desktop().Today().toString(QStringLiteral("yyyy")));
    optMed->setChecked(true);
    optHtml->setChecked(true);
}

// The state changes of the quarter controls come through their toggled signals,
// so a change made here runs the control's own handler as a click would; each
// handler acts only when its control has just been turned on.
void frmQtr::optSQ1_Click() {
    SingleQuarterClicked(optSQ1);
}
void frmQtr::optSQ2_Click() {
    SingleQuarterClicked(optSQ2);
}
void frmQtr::optSQ3_Click() {
    SingleQuarterClicked(optSQ3);
}
void frmQtr::optSQ4_Click() {
    SingleQuarterClicked(optSQ4);
}
void frmQtr::optMQ1_Click() {
    MultipleQuarterClicked(optMQ1);
}
void frmQtr::optMQ2_Click() {
    MultipleQuarterClicked(optMQ2);
}
void frmQtr::optMQ3_Click() {
    MultipleQuarterClicked(optMQ3);
}
void frmQtr::optMQ4_Click() {
    MultipleQuarterClicked(optMQ4);
}

// Moving from optSQ1 to optSQ2 toggles both options, so this runs twice; the call for optSQ1, now
// off, ends at the check. For the option turned on, the boxes are disabled and unticked, which
// leaves it as the single quarter that cmdCreate_Click finds.
void frmQtr::SingleQuarterClicked(QRadioButton* option) {
    if (!option->isChecked()) return;
    for (QCheckBox* box : multiples()) box->setEnabled(false);
    UntickMultiples();
}

// Ticking a box clears and disables the single options but leaves the other boxes usable, so more
// quarters can be added. Unticking one returns at once and changes nothing else: the single
// options stay disabled until cmdClear_Click enables them.
void frmQtr::MultipleQuarterClicked(QCheckBox* box) {
    if (!box->isChecked()) return;
    TurnOffSingles();
    for (QRadioButton* option : singles()) option->setEnabled(false);
}

// An option of an exclusive group cannot be turned off on its own; the group's
// rule is lifted for the moment it takes.
void frmQtr::TurnOffSingles() {
    for (QRadioButton* option : singles()) {
        // The group is exclusive, so at most one option gets past this check. Turning it off emits
        // toggled, but its handler sees the option off and returns, so the two kinds of control
        // cannot call each other in a loop.
        if (!option->isChecked()) continue;
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

// setChecked works on disabled boxes too, which matters because SingleQuarterClicked disables them
// first. Each box that goes off reaches MultipleQuarterClicked, which returns because the box is
// no longer checked.
void frmQtr::UntickMultiples() {
    for (QCheckBox* box : multiples()) box->setChecked(false);
}

// Enables both kinds again, then turns them off. The toggled signals this causes all report a
// control going off, so the handlers return early and nothing is disabled again.
void frmQtr::cmdClear_Click() {
    for (QRadioButton* option : singles()) option->setEnabled(true);
    for (QCheckBox* box : multiples()) box->setEnabled(true);
    TurnOffSingles();
    UntickMultiples();
    txtYear->setText(program().desktop().Today().toString(QStringLiteral("yyyy")));
}

BorderPreset frmQtr::Border() const { return CheckedBorder(optThin, optMed, optThick); }

// Anything other than a checked optCode counts as a full HTML document.
OutputMode frmQtr::Mode() const {
    return optCode->isChecked() ? OutputMode::Code : OutputMode::Html;
}

void frmQtr::cmdCreate_Click() {
    Program& run = program();
    const auto year = YearFromText(txtYear->text());
    // An unusable year stops here, before the shared tables are touched. The window stays open
    // with the year selected, so typing replaces it.
    if (!year) {
        run.MsgBox(QStringLiteral("Please enter a valid year."), MsgButtons::OK, MsgIcon::Exclamation);
        txtYear->setFocus();
        txtYear->selectAll();
        return;
    }
    modCalDec& tables = run.tables;
    const int type = tables.FindYearType(*year);
    // Has to run before the quarter rows are read, and on every Create, since cmdExit_Click
    // releases the rows while this window lives on.
    tables.LoadYear(type);
    const auto& table = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    // The table counts quarters from 1 and the array from 0, so rows[0] is the 1st quarter and
    // rows[3] the 4th. The strings are copied out of the shared table.
    const std::array<QString, 4> rows{table[1], table[2], table[3], table[4]};

    // An empty title box is filled with the typed year, so the default title also stays visible in
    // this window afterwards.
    if (txtTitle->text().isEmpty()) txtTitle->setText(trimBlanks(txtYear->text()));
    const QString title = trimBlanks(txtTitle->text());

    // The single options and the boxes are never on together, so a quarter is
    // chosen when either of its controls is on.
    std::array<bool, 4> chosen{};
    // Index q stands for the same quarter in singles(), multiples() and rows. With the boxes for
    // the 2nd and 4th quarters ticked, chosen becomes false, true, false, true.
    for (std::size_t q = 0; q < chosen.size(); ++q)
        chosen[q] = singles()[q]->isChecked() || multiples()[q]->isChecked();

    const QString page = PeriodPage(title, borderNumbers(Border()), QuarterBlocks(rows, chosen), Mode());
    // The output window gets its page and its back caption before it is shown, and this window is
    // hidden in between with its entries kept.
    frmData& output = run.form<frmData>();
    output.setPageText(page);
    output.cmdVar->setText(BackCaption::QuarterCreation);
    hide();
    output.Show();
}

// Help leaves this window on the screen and usable behind the help window.
void frmQtr::cmdHelp_Click() {
    ShowHelp(*this, BackCaption::HelpQuarter, CallerStays::Yes);
}

// Also runs when the title bar closes the window, through TitleBarClose. The year and quarter
// tables are shared through the program, so they are released here on leaving for the main menu.
void frmQtr::cmdExit_Click() {
    Program& run = program();
    run.tables.ReleaseYearRef();
    run.tables.ReleaseQuarterRows();
    hide();
    run.form<frmKalivo>().Show();
}

}  // namespace kalivo
