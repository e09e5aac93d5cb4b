/*
 * Builds the main menu and opens the window chosen in it. The five calendar buttons hide the menu
 * and show a generator, while About unloads the menu first. Exit releases the calendar tables and
 * then ends the program, and the close box takes the same path. The other windows return here by
 * asking the program for this form and showing it.
 */
#include "shell/frmKalivo.h"

#include "generators/frmDay.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
#include "month/frmMonth.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "shell/frmAbout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalivo {

frmKalivo::frmKalivo(Program& program) : Form(program, QStringLiteral("frmKalivo")) {
    setWindowTitle(QStringLiteral("Kalivo - HTML Calendar"));
    setBackColor(*this, QColor(0xC0, 0xFF, 0xFF));

    lblMainTxt = makeLabel(QStringLiteral("lblMainTxt"), QStringLiteral("Welcome To Kalivo!"), this);
    lblMainTxt->setFont(vbFont(QStringLiteral("Arial"), 18, true, true));
    setForeColor(*lblMainTxt, QColor(0x00, 0x00, 0xC0));
    lblTextSub1 = makeLabel(QStringLiteral("lblTextSub1"), QStringLiteral("The HTML Calendar Creator"), this);
    lblTextSub1->setFont(vbFont(QStringLiteral("Arial"), 14.25, true, true));
    setForeColor(*lblTextSub1, QColor(0x00, 0x00, 0xFF));
    lblTxtSub2 = makeLabel(QStringLiteral("lblTxtSub2"), QStringLiteral("Please choose an option to begin"), this);
    lblTxtSub2->setFont(vbFont(QStringLiteral("Arial"), 12, true, true));
    setForeColor(*lblTxtSub2, QColor(0x00, 0x80, 0x80));
    // The layout stretches these labels across the window, so the text has to be centred inside
    // each label.
    for (QLabel* label : {lblMainTxt, lblTextSub1, lblTxtSub2}) label->setAlignment(Qt::AlignCenter);

    cmdHrHalf = makeButton(QStringLiteral("cmdHrHalf"), QStringLiteral("Single Day"), QStringLiteral("Make a single day"), this);
    cmdMonth = makeButton(QStringLiteral("cmdMonth"), QStringLiteral("Month"), QStringLiteral("Make a month"), this);
    cmdQuarter = makeButton(QStringLiteral("cmdQuarter"), QStringLiteral("Quarter Year"),
                            QStringLiteral("Make one or more quarters"), this);
    cmdYear = makeButton(QStringLiteral("cmdYear"), QStringLiteral("Year"), QStringLiteral("Make a year"), this);
    cmdFis = makeButton(QStringLiteral("cmdFis"), QStringLiteral("Fiscal Year"), QStringLiteral("Make a fiscal year"), this);
    cmdAbout = makeButton(QStringLiteral("cmdAbout"), QStringLiteral("About..."), QStringLiteral("Kalivo- Ver 4.0"), this);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), QStringLiteral("Exit Kalivo"), this);
    // cmdExit gets the same minimum size although it is placed outside the grid.
    for (QPushButton* button : {cmdHrHalf, cmdMonth, cmdQuarter, cmdYear, cmdFis, cmdAbout, cmdExit})
        button->setMinimumSize(120, 28);


    // Filled column by column: day, month and quarter on the left, year, fiscal year and About on
    // the right. Row 1, for example, holds Month beside Fiscal Year.
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(24);
    buttons->setVerticalSpacing(10);
    buttons->addWidget(cmdHrHalf, 0, 0);
    buttons->addWidget(cmdMonth, 1, 0);
    buttons->addWidget(cmdQuarter, 2, 0);
    buttons->addWidget(cmdYear, 0, 1);
    buttons->addWidget(cmdFis, 1, 1);
    buttons->addWidget(cmdAbout, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(lblMainTxt);
    layout->addWidget(lblTextSub1);
    layout->addWidget(lblTxtSub2);
    layout->addSpacing(12);
    // The grid was made without a parent; adding it here hands it to the window's layout, which
    // then owns it.
    layout->addLayout(buttons);
    layout->addSpacing(12);
    // The alignment keeps the button at its own width instead of stretching it across the window.
    layout->addWidget(cmdExit, 0, Qt::AlignHCenter);

    connect(cmdHrHalf, &QPushButton::clicked, this, &frmKalivo::cmdHrHalf_Click);
    connect(cmdMonth, &QPushButton::clicked, this, &frmKalivo::cmdMonth_Click);
    connect(cmdQuarter, &QPushButton::clicked, this, &frmKalivo::cmdQuarter_Click);
    connect(cmdYear, &QPushButton::clicked, this, &frmKalivo::cmdYear_Click);
    connect(cmdFis, &QPushButton::clicked, this, &frmKalivo::cmdFis_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmKalivo::cmdAbout_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmKalivo::cmdExit_Click);
}

// Hiding leaves the menu loaded while the generator is open, so a later Show can bring it back.
void frmKalivo::cmdHrHalf_Click() {
    hide();
    program().form<frmDay>().Show();
}

// The title is not emptied here, unlike on the way back from the output window, which goes through
// emptyTitleAndShow.
void frmKalivo::cmdMonth_Click() {
    hide();
    program().form<frmMonth>().Show();
}

void frmKalivo::cmdQuarter_Click() {
    hide();
    program().form<frmQtr>().Show();
}

void frmKalivo::cmdYear_Click() {
    hide();
    program().form<frmYr>().Show();
}

void frmKalivo::cmdFis_Click() {
    hide();
    program().form<frmFisYr>().Show();
}

// The menu is unloaded here, not hidden, and frmAbout asks for it again when it closes. The second
// call to program() still runs on this window, so it must outlive the unload until the handler
// returns.
void frmKalivo::cmdAbout_Click() {
    program().unload<frmKalivo>();
    program().form<frmAbout>().Show();
}

// Releases everything the generator routes can release, whichever generator was used last. The
// release calls must therefore accept tables that were never filled.
void frmKalivo::cmdExit_Click() {
    modCalDec& tables = program().tables;
    tables.ReleaseYearRef();
    tables.ReleaseQuarterRows();
    tables.ReleaseMonth();
    // Ending comes last, so that the tables are released while the program is still running.
    program().End();
}

}  // namespace kalivo
