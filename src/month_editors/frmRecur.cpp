/*
 * Builds the recurring-events window and moves its settings between controls, file and calendar.
 * Settings and setSettings are the two directions between the controls and a RecurSettings value,
 * and import, clear, save and apply all go through them. Applying checks the month window's year
 * and month, looks up that month with FindMonth, rebuilds the program's shared RecurEvents texts,
 * one per day, and joins them to the day boxes of frmAddEvent. FindMonth has to run before the
 * weekly events are placed, because they use the FirstDay and MonthDays it stores.
 */
#include "month_editors/frmRecur.h"

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"
#include "common/Text.h"
#include "month/frmMonth.h"
#include "month_editors/DayEvents.h"
#include "month_editors/RecurPlacing.h"
#include "month_editors/frmAddEvent.h"
#include "platform/Controls.h"
#include "platform/FileMessages.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalivo {

namespace {

const QColor LightCyan(192, 255, 255);
// Shared by the import and save dialogs, so that both list the same kind of file.
constexpr QLatin1StringView EventsFilter{"Events|*.rec"};
// The position in this list is also the button's id in its group and the weekday number in the
// settings: Sun is 0 and Sat is 6.
const char* const WeekdayCaptions[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// The "Weeks" frames of the three weekly events keep the names they always had.
const char* const WeeksFrameNames[] = {"frmWk1Event", "Frame2", "Frame3"};

// Creates a LineBox but returns it as a QLineEdit, the type in which the header declares these
// fields.
QLineEdit* makeLine(const QString& name, QWidget* parent) { return new LineBox(name, parent); }

}  // namespace

frmRecur::frmRecur(Program& program) : Form(program, QStringLiteral("frmRecur")) {
    setEscapeCloses();
    setWindowTitle(QStringLiteral("Kalivo - Recurring Events"));
    setBackColor(*this, LightCyan);
    setFont(vbFont(QStringLiteral("Arial"), 8.25));

    chkDay = makeCheck(QStringLiteral("chkDay"), QStringLiteral("Daily"), QString(), this);
    setBackColor(*chkDay, LightCyan);
    txtRecDay = makeLine(QStringLiteral("txtRecDay"), this);

    frmWk = makeFrame(QStringLiteral("frmWk"), QStringLiteral("Weekly Recurring Events"), QString(), this);
    setBackColor(*frmWk, LightCyan);
    tabRW = new QTabWidget(frmWk);
    tabRW->setObjectName(QStringLiteral("tabRW"));
    // Arrays count from 0 while control names and captions count from 1. With event 1, number is
    // 2, so frmWkN[1] holds frmWk2 and chkR[1] holds chkR21 to chkR25.
    for (int event = 0; event < 3; ++event) {
        const int number = event + 1;
        auto* page = new QWidget;
        auto* frame = makeFrame(QStringLiteral("frmWk%1").arg(number),
                                QStringLiteral("Weekly Event Number %1").arg(number), QString(), page);
        frmWkN[static_cast<std::size_t>(event)] = frame;
        auto& buttons = RD[static_cast<std::size_t>(event)];
        // A reference to the array's slot, so the assignment below stores the new group in RDGroup
        // itself.
        QButtonGroup*& group = RDGroup[static_cast<std::size_t>(event)];
        group = new QButtonGroup(this);
        auto* weekdays = new QHBoxLayout;
        for (int i = 0; i < 7; ++i) {
            buttons[static_cast<std::size_t>(i)] =
                makeOption(QStringLiteral("RD%1(%2)").arg(number).arg(i),
                           QString::fromLatin1(WeekdayCaptions[i]), QString(), frame);
            // The explicit id matters: Settings reads the weekday back with checkedId, and
            // selectWeekday finds each button by the same number.
            group->addButton(buttons[static_cast<std::size_t>(i)], i);
            weekdays->addWidget(buttons[static_cast<std::size_t>(i)]);
        }
        QGroupBox* weeks =
            makeFrame(QString::fromLatin1(WeeksFrameNames[event]), QStringLiteral("Weeks"), QString(), frame);
        frmWeeks[static_cast<std::size_t>(event)] = weeks;
        auto* weekBoxes = new QHBoxLayout(weeks);
        for (int week = 0; week < 5; ++week) {
            QCheckBox* box = makeCheck(QStringLiteral("chkR%1%2").arg(number).arg(week + 1),
                                       QString::number(week + 1), QString(), weeks);
            chkR[static_cast<std::size_t>(event)][static_cast<std::size_t>(week)] = box;
            weekBoxes->addWidget(box);
        }
        // Stands beside the five week boxes as a separate setting; ticking it does not tick them.
        chkRAll[static_cast<std::size_t>(event)] =
            makeCheck(QStringLiteral("chkR%1All").arg(number), QStringLiteral("All"), QString(), weeks);
        weekBoxes->addWidget(chkRAll[static_cast<std::size_t>(event)]);
        txtWkR1[static_cast<std::size_t>(event)] = makeLine(QStringLiteral("txtWk%1R1").arg(number), frame);

        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->addLayout(weekdays);
        frameLayout->addWidget(weeks);
        auto* textRow = new QHBoxLayout;
        textRow->addWidget(
            makeLabel(QStringLiteral("lblWk%1").arg(number), QStringLiteral("Event: "), frame));
        textRow->addWidget(txtWkR1[static_cast<std::size_t>(event)], 1);
        frameLayout->addLayout(textRow);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(frame);
        tabRW->addTab(page, QStringLiteral("Event %1").arg(number));
    }
    auto* weeklyLayout = new QVBoxLayout(frmWk);
    weeklyLayout->addWidget(tabRW);

    frmRM = makeFrame(QStringLiteral("frmRM"), QStringLiteral("Monthly Recurring Events"), QString(), this);
    setBackColor(*frmRM, LightCyan);
    tabRM = new QTabWidget(frmRM);
    tabRM->setObjectName(QStringLiteral("tabRM"));
    QStringList dates;
    // The field width of 2 pads single digits with a blank, so the list runs from " 1" to "31" and
    // the text read back for the first day has that blank in front.
    for (int day = 1; day <= 31; ++day) dates << QStringLiteral("%1").arg(day, 2);
    for (int event = 0; event < 5; ++event) {
        const int number = event + 1;
        auto* page = new QWidget;
        lblDate[static_cast<std::size_t>(event)] =
            makeLabel(QStringLiteral("lblDate%1").arg(number), QStringLiteral("Date: "), page);
        auto* date = makeCombo(QStringLiteral("cboRME%1").arg(number), dates, QString(), page);
        // A filled combo box would otherwise tend to start on its first entry; clearing the index
        // and the text leaves the event without a date until one is chosen.
        date->setCurrentIndex(-1);
        date->setCurrentText(QString());
        date->setMinimumWidth(twips(855));
        cboRME[static_cast<std::size_t>(event)] = date;
        txtREM[static_cast<std::size_t>(event)] = makeLine(QStringLiteral("txtREM%1").arg(number), page);
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->addWidget(lblDate[static_cast<std::size_t>(event)]);
        pageLayout->addWidget(date);
        pageLayout->addWidget(txtREM[static_cast<std::size_t>(event)], 1);
        tabRM->addTab(page, QStringLiteral("Event %1").arg(number));
    }
    auto* monthlyLayout = new QVBoxLayout(frmRM);
    monthlyLayout->addWidget(tabRM);

    cmdImport = makeButton(QStringLiteral("cmdImport"), QStringLiteral("Import"), QString(), this);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("Clear"), QString(), this);
    cmdApply = makeButton(QStringLiteral("cmdApply"), QStringLiteral("Apply"), QString(), this);
    cmdSave = makeButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), QString(), this);
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), QStringLiteral("Done"), QString(), this);
    // Left out of every layout as well as hidden, so it takes up no room in the window.
    txtRecur = new TextBox(QStringLiteral("txtRecur"), this);
    txtRecur->setVisible(false);

    auto* daily = new QHBoxLayout;
    daily->addWidget(chkDay);
    daily->addWidget(txtRecDay, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdImport, cmdClear, cmdApply, cmdSave, cmdCancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(daily);
    layout->addWidget(frmWk);
    layout->addWidget(frmRM);
    layout->addLayout(buttons);
    // At least 480 pixels wide; the height of 0 sets no minimum, so the layout's hint decides it.
    resize(sizeHint().expandedTo(QSize(480, 0)));

    connect(cmdImport, &QPushButton::clicked, this, &frmRecur::cmdImport_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmRecur::cmdClear_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmRecur::cmdApply_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRecur::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRecur::cmdCancel_Click);
}

// Takes a snapshot of the controls without checking or changing anything, so texts and dates come
// back just as they stand in the boxes.
RecurSettings frmRecur::Settings() const {
    RecurSettings s;
    s.daily = chkDay->isChecked();
    s.dailyText = txtRecDay->text();
    for (std::size_t event = 0; event < 3; ++event) {
        WeeklyRecur& weekly = s.weekly[event];
        // The id is -1 when no weekday is selected. With Tue selected and weeks 1 and 3 ticked,
        // weekday is 2 and the weeks are true, false, true, false, false.
        weekly.weekday = RDGroup[event]->checkedId();
        for (std::size_t week = 0; week < 5; ++week) weekly.weeks[week] = chkR[event][week]->isChecked();
        weekly.all = chkRAll[event]->isChecked();
        weekly.text = txtWkR1[event]->text();
    }
    for (std::size_t event = 0; event < 5; ++event)
        s.monthly[event] = {cboRME[event]->currentText(), txtREM[event]->text()};
    return s;
}

// An exclusive group refuses to lose its last selected button, so it lets go
// while the selection changes.
void frmRecur::selectWeekday(int event, int weekday) {
    QButtonGroup* group = RDGroup[static_cast<std::size_t>(event)];
    group->setExclusive(false);
    // A weekday of -1 matches no button, so all seven are switched off. That is how an event
    // without a weekday is restored.
    for (int i = 0; i < 7; ++i) group->button(i)->setChecked(i == weekday);
    group->setExclusive(true);
}

// The reverse of Settings: every control is overwritten, so nothing of the previous events
// remains. Only the controls change; RecurEvents and the day boxes wait for an apply.
void frmRecur::setSettings(const RecurSettings& s) {
    chkDay->setChecked(s.daily);
    txtRecDay->setText(s.dailyText);
    for (std::size_t event = 0; event < 3; ++event) {
        const WeeklyRecur& weekly = s.weekly[event];
        selectWeekday(static_cast<int>(event), weekly.weekday);
        for (std::size_t week = 0; week < 5; ++week) chkR[event][week]->setChecked(weekly.weeks[week]);
        chkRAll[event]->setChecked(weekly.all);
        txtWkR1[event]->setText(weekly.text);
    }
    for (std::size_t event = 0; event < 5; ++event) {
        cboRME[event]->setCurrentText(s.monthly[event].date);
        txtREM[event]->setText(s.monthly[event].text);
    }
}

// Each early return, whether the dialog was cancelled, the file could not be read or its lines
// were refused, leaves the current settings as they were.
void frmRecur::cmdImport_Click() {
    Program& run = program();
    ComDlg15.Flags = DialogFlags::FileMustExist;
    ComDlg15.Filter = EventsFilter;
    if (!run.desktop().ShowOpen(ComDlg15)) return;
    const QString path = ComDlg15.FileName;
    // The whole file is checked before any control changes.
    QStringList lines;
    if (!ReadTextLinesOrSay(run, path, &lines)) return;
    const RecurReading reading = ReadRecurLines(lines);
    // Without fields the reading has failed, and its problem goes into the message. The
    // dereference further down relies on this return.
    if (!reading.fields) {
        SayNotAFileOfKind(run, path, QStringLiteral("a Kalivo recurring events file"), reading.problem);
        return;
    }
    setSettings(*reading.fields);
    // Goes on to the usual apply with its checks and question. If the answer is No, the imported
    // settings stay in the controls but are not placed on the month.
    cmdApply_Click();
}

void frmRecur::FindMonth() {
    Program& run = program();
    frmMonth& month = run.form<frmMonth>();
    // The year is dereferenced without a test, so the year box must already hold text that
    // YearFromText accepts. cmdApply_Click makes sure of that, and of the month, before it calls
    // this method; any new caller has to do the same.
    const int yearType = run.tables.FindYearType(*YearFromText(month.txtYear->text()));
    const MonthRow row = run.tables.MonthOf(yearType, MonthNumber(month.cboMonth->currentText()));
    // Kept in members because DoWeek takes no arguments and reads them from there.
    FirstDay = row.FirstDay;
    MonthDays = row.MonthDays;
}

void frmRecur::PopulateEvents() {
    RecurDayTexts& entries = program().RecurEvents;
    // The entries are emptied first, so applying again rebuilds them instead of adding to the
    // texts of the last apply.
    for (QString& entry : entries) entry.clear();
    const RecurSettings settings = Settings();
    // Daily, weekly and monthly events go into the same entries in this order; entries refers to
    // the program's own RecurEvents, which DoWeek also fills. DoMonth comes last because it hands
    // the finished texts to the day boxes.
    PlaceDailyEvent(settings, entries);
    DoWeek();
    PlaceMonthlyEvents(settings, entries);
    DoMonth();
}

void frmRecur::DoMonth() {
    frmAddEvent& events = program().form<frmAddEvent>();
    for (int day = 1; day <= DayBoxCount; ++day) {
        // Day numbers start at 1 and both arrays at 0, so day 1 uses box 0 and entry 0.
        TextBox* box = events.Text[static_cast<std::size_t>(day - 1)];
        const QString joined =
            JoinRecurringEvents(box->Text(), program().RecurEvents[static_cast<std::size_t>(day - 1)]);
        // The joined text is built from what the box already holds. When it comes out the same,
        // the box is not written to at all.
        if (joined != box->Text()) box->setText(joined);
    }
}

// Needs FindMonth to have run for the month being applied; until then FirstDay and MonthDays are
// still 0.
void frmRecur::DoWeek() {
    PlaceWeeklyEvents(Settings(), FirstDay, MonthDays, program().RecurEvents);
}

void frmRecur::cmdApply_Click() {
    Program& run = program();
    frmMonth& month = run.form<frmMonth>();
    // The events can only be placed on a month the calendar knows; the question
    // is not asked for a year or month that names none.
    if (!YearFromText(month.txtYear->text())) {
        run.MsgBox(QStringLiteral("Please enter a valid year."), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // MonthNumber gives 0 for text that names no month, which FindMonth must not pass on to the
    // tables.
    if (MonthNumber(month.cboMonth->currentText()) == 0) {
        run.MsgBox(QStringLiteral("Please choose a month from the list."), MsgButtons::OK,
                   MsgIcon::Exclamation);
        return;
    }
    // Nothing has been changed up to this point, so any answer but Yes leaves entries and day
    // boxes alone and the window open.
    if (run.MsgBox(QStringLiteral("Apply these events for ") + trimBlanks(month.cboMonth->currentText()) +
                       QStringLiteral(" ") + trimBlanks(month.txtYear->text()) + QStringLiteral("?"),
                   MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Apply Events?")) != MsgResult::Yes)
        return;
    // The order is fixed: PopulateEvents places the weekly events with the month figures that
    // FindMonth stores.
    FindMonth();
    PopulateEvents();
    run.form<frmAddEvent>().Show();
    hide();
}

// The button reads "Done", and the title bar's close box ends here too. It neither applies nor
// undoes anything: settings changed since the last apply stay in the controls.
void frmRecur::cmdCancel_Click() {
    program().form<frmAddEvent>().Show();
    hide();
}

void frmRecur::cmdClear_Click() {
    if (program().MsgBox(QStringLiteral("Clear all recurring events?"), MsgButtons::YesNo, MsgIcon::None,
                         QStringLiteral("Clear Events?")) != MsgResult::Yes)
        return;
    // A default RecurSettings stands for the empty window, so a new setting needs a default value
    // that means "not set".
    setSettings(RecurSettings{});
    // Empties the program's entries along with the controls. Texts that an earlier apply joined to
    // the day boxes of frmAddEvent are not touched here.
    for (QString& entry : program().RecurEvents) entry.clear();
}

// The file is written from the text as built, not from txtRecur, whose editor
// would turn U+2028 and U+2029 into line breaks of its own.
void frmRecur::cmdSave_Click() {
    // Built from the controls as they are now, so settings can be saved without having been
    // applied.
    const QString text = RecurFileText(Settings());
    txtRecur->setText(text);
    ComDlg16.CancelError = true;
    ComDlg16.Flags = DialogFlags::OverwritePrompt;
    ComDlg16.Filter = EventsFilter;
    ComDlg16.DialogTitle = QStringLiteral("Save File As");
    // Leaving the dialog without a file name to save to writes nothing; the settings remain in the
    // controls.
    if (!program().desktop().ShowSave(ComDlg16)) return;
    SaveFileToReadBackOrSay(program(), ComDlg16.FileName, text);
}

}  // namespace kalivo
