/*
 * Runs the single-day window: it collects the date, hour format, output mode and surrounding
 * texts, and turns them into a page. The constructor builds and places the controls and connects
 * their signals, and Form_Load sets today's date and the default options. Add Events hides this
 * window and shows the event window of the chosen hour format, which holds the slot texts. Create
 * checks the entries, fills in a missing title, reads the matching event window, has DayPage build
 * the text and hands it over. Help and Exit lead to the other windows.
 */
#include "generators/frmDay.h"

#include "common/BackCaption.h"
#include "generators/DayEventWindows.h"
#include "generators/DayPage.h"
#include "platform/Controls.h"
#include "platform/OptionFrame.h"
#include "platform/Program.h"
#include "platform/Twips.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kalivo {

namespace {

// Labels size themselves to their caption.
void placeLabel(QLabel* label, int left, int top) {
    // The size is taken from the current font and caption, so both must be set before this call; a
    // bold font set later could cut the text off. The three extra pixels lower the label towards
    // the text line of the box beside it.
    label->adjustSize();
    label->move(twips(left), twips(top) + 3);
}

}  // namespace

frmDay::frmDay(Program& program) : Form(program, QStringLiteral("frmDay")) {
    setWindowTitle(QStringLiteral("Kalivo - Single Day"));
    setBackColor(*this, QColor(255, 192, 192));
    const QFont arial = vbFont(QStringLiteral("Arial"), 8.25);
    const QFont arialBold = vbFont(QStringLiteral("Arial"), 8.25, true);
    setFont(arial);
    setFixedSize(twips(6330), twips(6300));

    lblInst = makeLabel(QStringLiteral("lblInst"), QStringLiteral("Please choose your options:"), this);
    lblInst->setFont(vbFont(QStringLiteral("Arial"), 12, true, true));
    setForeColor(*lblInst, QColor(128, 0, 0));
    lblInst->setAlignment(Qt::AlignCenter);
    {
        // Centred on its designed place, wider when the caption needs it.
        const int w = std::max(twips(3255), lblInst->sizeHint().width());
        // The middle of the designed place stays fixed while the width may grow: a caption needing
        // 20 pixels more starts 10 pixels further left.
        const int centre = twips(1560) + twips(3255) / 2;
        lblInst->setGeometry(centre - w / 2, twips(240), w,
                             std::max(twips(270), lblInst->sizeHint().height()));
    }

    lblDay = makeLabel(QStringLiteral("lblDay"), QStringLiteral("Day: "), this);
    lblDay->setFont(arialBold);
    placeLabel(lblDay, 240, 720);
    QStringList weekdays;
    // Qt numbers the days from Monday = 1 to Sunday = 7, but this list starts with Sunday: day 1
    // asks for 7, day 2 for 1 (Monday) and day 7 for 6 (Saturday). The C locale keeps the names
    // English whatever the system language, and Form_Load selects by these names.
    for (int day = 1; day <= 7; ++day) weekdays << QLocale::c().dayName(day == 1 ? 7 : day - 1);
    cboDay = makeCombo(QStringLiteral("cboDay"), weekdays, QStringLiteral("Choose the day"), this);
    placeTwips(cboDay, 600, 720, 1455, 330);
    QStringList days;
    // The list runs to 31 for all months; the date is taken as chosen and not checked against the
    // month.
    for (int day = 1; day <= 31; ++day) days << QString::number(day);
    cboDayNum = makeCombo(QStringLiteral("cboDayNum"), days, QStringLiteral("Enter the date"), this);
    placeTwips(cboDayNum, 2160, 720, 735, 330);
    QStringList months;
    for (int month = 1; month <= 12; ++month) months << QLocale::c().monthName(month);
    cboMon = makeCombo(QStringLiteral("cboMon"), months, QStringLiteral("Choose the month"), this);
    placeTwips(cboMon, 3000, 720, 1335, 330);
    lblYear = makeLabel(QStringLiteral("lblYear"), QStringLiteral("Year: "), this);
    lblYear->setFont(arialBold);
    placeLabel(lblYear, 4560, 720);
    txtYear = new LineBox(QStringLiteral("txtYear"), this);
    txtYear->setToolTip(QStringLiteral("Enter the year"));
    placeTwips(txtYear, 5040, 720, 1215, 315);

    frmFullHalf = makeFrame(QStringLiteral("frmFullHalf"), QStringLiteral("Hour Format"), QString(), this);
    placeTwips(frmFullHalf, 120, 1320, 4215, 735);
    // The frame is the parent of both options, which makes them exclude each other independently
    // of the output options, and their positions count from the frame's corner.
    optFull = makeOption(QStringLiteral("optFull"), QStringLiteral("Full Hour Format"),
                         QStringLiteral("Full hour blocks"), frmFullHalf);
    placeTwips(optFull, 120, 240, 1575, 375);
    optHalf = makeOption(QStringLiteral("optHalf"), QStringLiteral("Half Hour Format"),
                         QStringLiteral("Half hour blocks"), frmFullHalf);
    placeTwips(optHalf, 1680, 240, 1575, 375);
    // "Full Hour Format" may need a few pixels more than its place with these
    // fonts; its neighbour then moves aside rather than covering it.
    if (optHalf->x() < optFull->geometry().right() + 4) optHalf->move(optFull->geometry().right() + 4, optHalf->y());

    frmHtml = makeOptionFrame({QStringLiteral("frmHtml"), QStringLiteral("HTML or Code Only"), QString(),
                               OptionArrangement::Placed, vbFont(QStringLiteral("MS Sans Serif"), 8.25)},
                              {{optHtml, QStringLiteral("optHtml"), QStringLiteral("HTML"),
                                QStringLiteral("Complete HTML document"), QRect(120, 240, 855, 375)},
                               {optCode, QStringLiteral("optCode"), QStringLiteral("Code Only"),
                                QStringLiteral("HTML-insertable code"), QRect(1680, 240, 1095, 375)}},
                              this);
    placeTwips(frmHtml, 120, 2160, 4215, 735);

    cmdAddEvent = makeButton(QStringLiteral("cmdAddEvent"), QStringLiteral("Add E&vents"),
                             QStringLiteral("Add events to the calendar"), this);
    placeTwips(cmdAddEvent, 4680, 1200, 1575, 375);
    cmdCreate = makeButton(QStringLiteral("cmdCreate"), QStringLiteral("C&reate Calendar"),
                           QStringLiteral("Generate code"), this);
    placeTwips(cmdCreate, 4680, 1680, 1575, 375);
    cmdHelp = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"),
                         QStringLiteral("Access the help file"), this);
    placeTwips(cmdHelp, 4680, 2160, 1575, 375);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         QStringLiteral("Exit to the main screen"), this);
    placeTwips(cmdExit, 4680, 2640, 1575, 375);

    lblTitle = makeLabel(QStringLiteral("lblTitle"), QStringLiteral("Calendar Title:"), this);
    lblTitle->setFont(arialBold);
    placeLabel(lblTitle, 360, 3120);
    txtTitle = new LineBox(QStringLiteral("txtTitle"), this);
    txtTitle->setToolTip(QStringLiteral("Enter the title of the calendar"));
    // NeedsDefaultTitle compares with this same constant, so a title left untouched is later
    // replaced by the date line.
    txtTitle->setText(TitlePlaceholder);
    placeTwips(txtTitle, 1680, 3120, 4575, 495);

    lblPre = makeLabel(QStringLiteral("lblPre"), QStringLiteral("Calendar Pre Text: "), this);
    lblPre->setFont(arialBold);
    placeLabel(lblPre, 0, 3720);
    txtPre = new TextBox(QStringLiteral("txtPre"), this);
    txtPre->setToolTip(QStringLiteral("Enter any text to precede the calendar"));
    // Without wrapping, a long line of HTML scrolls sideways, and the line breaks seen are those
    // really in the text.
    txtPre->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPre->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Unlike the title, this placeholder is not looked for later: if left in place it goes into a
    // complete document as an HTML comment.
    txtPre->setText(PreTextPlaceholder);
    placeTwips(txtPre, 1680, 3720, 4575, 1215);

    lblPost = makeLabel(QStringLiteral("lblPost"), QStringLiteral("Calendar Post Text: "), this);
    lblPost->setFont(arialBold);
    placeLabel(lblPost, 0, 5040);
    txtPost = new TextBox(QStringLiteral("txtPost"), this);
    txtPost->setToolTip(QStringLiteral("Enter any text to follow the calendar"));
    txtPost->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPost->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPost->setText(PostTextPlaceholder);
    placeTwips(txtPost, 1680, 5040, 4575, 1215);

    // The slots are connected after the start texts are set. Closing by the title bar does not
    // pass through here; it calls cmdExit_Click directly.
    connect(cmdAddEvent, &QPushButton::clicked, this, &frmDay::cmdAddEvent_Click);
    connect(cmdCreate, &QPushButton::clicked, this, &frmDay::cmdCreate_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDay::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDay::cmdExit_Click);
    connect(txtTitle, &LineBox::doubleClicked, this, &frmDay::txtTitle_DblClick);
    connect(txtPre, &TextBox::doubleClicked, this, &frmDay::txtPre_DblClick);
    connect(txtPost, &TextBox::doubleClicked, this, &frmDay::txtPost_DblClick);
}

void frmDay::Form_Load() {
    const QDate today = program().desktop().Today();
    // The combos are set by text, so the formats must give exactly the list entries: full English
    // names for "dddd" and "MMMM", and "d" without a leading zero, "5" and not "05".
    cboDay->setCurrentText(today.toString(QStringLiteral("dddd")));
    cboDayNum->setCurrentText(today.toString(QStringLiteral("d")));
    cboMon->setCurrentText(today.toString(QStringLiteral("MMMM")));
    txtYear->setText(today.toString(QStringLiteral("yyyy")));
    // Checking one option turns off the other in its frame, so CheckDay finds both choices made
    // unless they are changed in code. The title and the two texts are not touched here; they get
    // their start values in the constructor.
    optHtml->setChecked(true);
    optFull->setChecked(true);
}

void frmDay::cmdAddEvent_Click() {
    // The two options exclude each other, so at most one branch runs, and with neither on the
    // window simply stays. It is hidden rather than unloaded, which keeps the entries already
    // made.
    if (optFull->isChecked()) {
        hide();
        program().form<AddDayEvent>().Show();
    }
    if (optHalf->isChecked()) {
        hide();
        program().form<AddDayHHEvent>().Show();
    }
}

void frmDay::cmdCreate_Click() {
    Program& run = program();
    // The values fill DayChoices by position: year, full, half, HTML, code. Four of them are plain
    // bools, so a changed order would still compile and report the wrong choice.
    const DayCheck check = CheckDay({txtYear->text(), optFull->isChecked(), optHalf->isChecked(),
                                     optHtml->isChecked(), optCode->isChecked()});
    if (check != DayCheck::Passed) {
        run.MsgBox(DayCheckMessage(check), MsgButtons::OK, MsgIcon::Exclamation);
        // The control is found by its object name; if none matches, the message has still been
        // shown and the focus is left as it is.
        if (auto* focus = findChild<QWidget*>(DayCheckFocus(check))) focus->setFocus();
        return;
    }

    // The month goes in before the day number, although the combos stand the other way round in
    // the window.
    const QString dateLine =
        DateLine(cboDay->currentText(), cboMon->currentText(), cboDayNum->currentText(), txtYear->text());
    // The default is written into the box itself, so this has to happen before the title is read
    // into the inputs below.
    if (NeedsDefaultTitle(txtTitle->text())) txtTitle->setText(dateLine);

    DayPageInputs inputs;
    inputs.title = txtTitle->text();
    inputs.preText = txtPre->Text();
    inputs.postText = txtPost->Text();
    // Reading an event window that is not loaded yet creates it, hidden, with its start texts.
    if (optFull->isChecked()) {
        inputs.format = HourFormat::Full;
        // Format and texts must come from the same choice: Full goes with 12 boxes, Half with 22.
        // Texts typed in the other event window are left out of the page.
        inputs.events = run.form<AddDayEvent>().Texts();
    }
    if (optHalf->isChecked()) {
        inputs.format = HourFormat::Half;
        inputs.events = run.form<AddDayHHEvent>().Texts();
    }
    // CheckDay has made sure that one of the two options is on, so anything but Code means HTML
    // here.
    inputs.mode = optCode->isChecked() ? OutputMode::Code : OutputMode::Html;
    // The page is finished while this window and its boxes still exist; the hand-over below is the
    // last step and unloads the window.
    const QString page = DayPage(inputs);

    HandOverUnloading(*this, page, BackCaption::DayCreation);
}

void frmDay::cmdHelp_Click() {
    ShowHelp(*this, BackCaption::HelpDay);
}

void frmDay::cmdExit_Click() {
    Program& run = program();
    // Only this window is unloaded. The event windows are left alone, so the slot texts typed
    // there are still present when the single day is opened again.
    run.unload(*this);
    run.form<frmKalivo>().Show();
}

void frmDay::txtTitle_DblClick() {
    // An emptied title counts as missing, so the next create fills in the date line.
    txtTitle->clear();
}

void frmDay::txtPre_DblClick() {
    // Emptying the box drops the start comment from the page; a complete document then has a blank
    // line between the heading and the table.
    txtPre->clear();
}

void frmDay::txtPost_DblClick() {
    txtPost->clear();
}

}  // namespace kalivo
