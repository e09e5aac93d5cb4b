/*
 * Builds the window shared by the period generators and the actions they have in common: default
 * values, the refusal of a bad year and the way back to the menu. The constructor creates and lays
 * out the controls from the subclass's texts but connects no signals. A subclass connects the
 * buttons itself, calls LoadDefaults when it loads, and reads Border and Mode when it creates a
 * page.
 */
#include "generators/PeriodWindow.h"

#include "platform/Controls.h"
#include "platform/OptionFrame.h"
#include "platform/Program.h"
#include "platform/Twips.h"
#include "shell/frmKalivo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalivo {

PeriodWindow::PeriodWindow(Program& program, const QString& name, const Texts& texts) : Form(program, name) {
    setWindowTitle(texts.caption);
    setFont(vbFont(QStringLiteral("Arial"), 8.25));

    lblTitle = makeLabel(QStringLiteral("lblTitle"), texts.titleLabel, this);
    txtTitle = new LineBox(QStringLiteral("txtTitle"), this);
    txtTitle->setToolTip(texts.titleTip);
    lblYear = makeLabel(QStringLiteral("lblYear"), texts.yearLabel, this);
    // The object name comes from the subclass, so the same box can be known under a different name
    // in each window.
    yearBox = new LineBox(texts.yearName, this);
    yearBox->setToolTip(texts.yearTip);

    // The call also sets optHtml and optCode. The border options sit in a frame of their own, so
    // choosing one there leaves the output choice alone.
    frmHtml =
        makeOptionFrame({QStringLiteral("frmHtml"), QStringLiteral("HTML or Code"), texts.frameHtmlTip,
                         OptionArrangement::Column},
                        {{optHtml, QStringLiteral("optHtml"), QStringLiteral("HTML"), texts.optHtmlTip},
                         {optCode, QStringLiteral("optCode"), QStringLiteral("Code Only"), texts.optCodeTip}},
                        this);
    frmBorder = makeOptionFrame(
        {QStringLiteral("frmBorder"), QStringLiteral("Border"), texts.frameBorderTip, OptionArrangement::Row},
        {{optThin, QStringLiteral("optThin"), QStringLiteral("Thin"), texts.optThinTip},
         {optMed, QStringLiteral("optMed"), QStringLiteral("Medium"), texts.optMedTip},
         {optThick, QStringLiteral("optThick"), QStringLiteral("Thick"), texts.optThickTip}},
        this);

    cmdCreate = makeButton(QStringLiteral("cmdCreate"), QStringLiteral("C&reate"), texts.createTip, this);
    cmdHelp = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"), texts.helpTip, this);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), texts.exitTip, this);

    auto* rows = new QGridLayout;
    rows->addWidget(lblTitle, 0, 0);
    rows->addWidget(txtTitle, 0, 1);
    rows->addWidget(lblYear, 1, 0);
    rows->addWidget(yearBox, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCreate);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdExit);
    // Passing the window installs this as its layout; addLayout then hands it ownership of the two
    // inner ones.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(rows);
    layout->addWidget(frmHtml);
    layout->addWidget(frmBorder);
    layout->addLayout(buttons);
}

void PeriodWindow::LoadDefaults() {
    yearBox->setText(program().desktop().Today().toString(QStringLiteral("yyyy")));
    // Radio buttons in one frame exclude each other, so checking one is enough to turn its
    // neighbours off.
    optMed->setChecked(true);
    optHtml->setChecked(true);
}

BorderPreset PeriodWindow::Border() const { return CheckedBorder(optThin, optMed, optThick); }

// HTML is the fallback: it is also the answer when neither option is on.
OutputMode PeriodWindow::Mode() const { return optCode->isChecked() ? OutputMode::Code : OutputMode::Html; }

void PeriodWindow::RefuseYear() {
    program().MsgBox(QStringLiteral("Please enter a valid year."), MsgButtons::OK, MsgIcon::Exclamation);
    yearBox->setFocus();
    // With the whole text selected, the next key typed replaces the refused year.
    yearBox->selectAll();
}

void PeriodWindow::ExitToMenu() {
    // The program is fetched first so that nothing after the unload has to go through this window.
    Program& run = program();
    run.tables.ReleaseYearRef();
    run.tables.ReleaseQuarterRows();
    run.unload(*this);
    run.form<frmKalivo>().Show();
}

}  // namespace kalivo

namespace kalivo {

// Clicking the button in code runs whatever the subclass connected to it, so the title bar and
// Exit take the same path. If a subclass left cmdExit unconnected, this would do nothing.
void PeriodWindow::TitleBarClose() { cmdExit->click(); }

}  // namespace kalivo
