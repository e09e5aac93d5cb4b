/*
 * Shows one text box per day of the month and leads from there to the month window, the
 * several-events window and the recurring-events window. On load the boxes take the holidays of
 * the month chosen in frmMonth. Leaving with AddMoEventcmd balances the break tags and merely
 * hides the window, so the boxes go on holding the texts, while Cancel unloads it. A double-click
 * hands one day's text over through the program's DayText, and frmAddMulti writes its result
 * straight back into Text.
 */
#include "month_editors/frmAddEvent.h"

#include "month/frmMonth.h"
#include "month_editors/MultiEvents.h"
#include "month_editors/frmAddMulti.h"
#include "month_editors/frmRecur.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QPushButton>

namespace kalivo {

frmAddEvent::frmAddEvent(Program& program) : Form(program, QStringLiteral("frmAddEvent")) {
    setEscapeCloses();
    setWindowTitle(QStringLiteral("Add Monthly Events"));
    setBackColor(*this, QColor(192, 255, 192));
    setFont(vbFont(QStringLiteral("Arial"), 9.75));
    const QFont controlFont = vbFont(QStringLiteral("Arial"), 8.25);
    setFixedSize(twips(7305), twips(5820));

    for (int day = 1; day <= DayBoxCount; ++day) {
        // Twelve days go in each of the first two columns and seven in the third. Day 13 gets
        // column 1, row 0 (left 2760, top 120); day 31 gets column 2, row 6 and ends at 3375, just
        // above the first button at 3480.
        const int column = day <= 12 ? 0 : day <= 24 ? 1 : 2;
        const int row = day - (column == 0 ? 1 : column == 1 ? 13 : 25);
        const int left = 360 + 2400 * column;
        const int top = 120 + 480 * row;
        TextBox* box = new TextBox(QStringLiteral("Text%1").arg(day), this);
        box->setFont(controlFont);
        box->setScrollBarsOff();  // 25 pixels high
        box->setGeometry(twips(left), twips(top), twips(2055), twips(375));
        Text[static_cast<std::size_t>(day - 1)] = box;
        const QString labelName =
            day <= 12 ? QStringLiteral("Day%1lbl").arg(day) : QStringLiteral("Label%1").arg(day);
        QLabel* label = makeLabel(labelName, QStringLiteral("%1:").arg(day), this);
        label->setFont(controlFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(twips(left - 360), twips(top), twips(330), twips(375));
        DayLabel[static_cast<std::size_t>(day - 1)] = label;
    }

    AddMoEventcmd =
        makeButton(QStringLiteral("AddMoEventcmd"), QStringLiteral("Add These Events"), QString(), this);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("Reset All Events"), QString(), this);
    cmdMulti = makeButton(QStringLiteral("cmdMulti"), QStringLiteral("Add Multiple Events"), QString(), this);
    cmdRecur =
        makeButton(QStringLiteral("cmdRecur"), QStringLiteral("Add Recurring Events"), QString(), this);
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), QString(), this);
    const int tops[] = {3480, 3960, 4440, 4920, 5400};
    int index = 0;
    for (QPushButton* button : {AddMoEventcmd, cmdClear, cmdMulti, cmdRecur, cmdCancel}) {
        button->setFont(controlFont);
        button->setGeometry(twips(5160), twips(tops[index++]), twips(2055), twips(375));
    }

    for (int day = 1; day <= DayBoxCount; ++day)
        connect(Text[static_cast<std::size_t>(day - 1)], &TextBox::doubleClicked, this,
                [this, day] { Text_DblClick(day); });
    connect(AddMoEventcmd, &QPushButton::clicked, this, &frmAddEvent::AddMoEventcmd_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddEvent::cmdClear_Click);
    connect(cmdMulti, &QPushButton::clicked, this, &frmAddEvent::cmdMulti_Click);
    connect(cmdRecur, &QPushButton::clicked, this, &frmAddEvent::cmdRecur_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddEvent::cmdCancel_Click);
}

void frmAddEvent::Form_Load() {
    // The list is indexed by day - 1 up to DayBoxCount, so HolidayFill has to return at least that
    // many strings. Days with an empty string are skipped and keep what their box holds.
    const QStringList fill = HolidayFill(program().form<frmMonth>().cboMonth->currentText());
    for (int day = 1; day <= DayBoxCount; ++day)
        if (!fill[day - 1].isEmpty()) Text[static_cast<std::size_t>(day - 1)]->setText(fill[day - 1]);
}

void frmAddEvent::AdjBRs() {
    QStringList texts;
    for (TextBox* box : Text) texts << box->Text();
    // The namespace qualifier is needed: inside the class, the plain name finds this method, which
    // takes no arguments, and hides the function that does the work.
    const QStringList balanced = kalivo::AdjBRs(texts);
    for (int day = 1; day <= DayBoxCount; ++day)
        if (balanced[day - 1] != texts[day - 1])
            Text[static_cast<std::size_t>(day - 1)]->setText(balanced[day - 1]);
}

void frmAddEvent::AddMoEventcmd_Click() {
    // Balancing comes before the month window is shown, so that the boxes already hold the
    // adjusted texts by then. The title bar's close button takes this path too.
    AdjBRs();
    hide();
    program().form<frmMonth>().Show();
}

void frmAddEvent::cmdClear_Click() {
    // An answer other than Yes leaves all the boxes untouched.
    if (program().MsgBox(QStringLiteral("Do you want to clear all listed events ?"), MsgButtons::YesNo,
                         MsgIcon::Critical, QStringLiteral("Clear Events?")) != MsgResult::Yes)
        return;
    for (TextBox* box : Text) box->clear();
    program().MsgBox(QStringLiteral("The events have been reset."), MsgButtons::OK, MsgIcon::Information);
    Text[0]->setFocus();
}

void frmAddEvent::cmdMulti_Click() {
    program().MsgBox(QStringLiteral("Double-click the desired day to add mulitple events for that day."),
                     MsgButtons::OK, MsgIcon::Information);
}

void frmAddEvent::cmdRecur_Click() {
    hide();
    program().form<frmRecur>().Show();
}

void frmAddEvent::cmdCancel_Click() {
    program().form<frmMonth>().Show();
    program().unload(*this);
}

void frmAddEvent::Text_DblClick(int day) {
    // The several-events window reads DayText as it is created by the first caption write.
    program().DayText = Text[static_cast<std::size_t>(day - 1)]->Text();
    frmAddMulti& multi = program().form<frmAddMulti>();
    multi.lblAdd->setText(MultiHeadingCaption(day));
    multi.lblAdd->adjustSize();
    // This caption is more than a label: frmAddMulti::cmdAdd_Click reads the day back out of it
    // with MultiAddCaptionDay, so the wording and that parser have to change together.
    multi.cmdAdd->setText(MultiAddCaption(day));
    hide();
    multi.Show();
}

}  // namespace kalivo
