/*
 * Builds two windows with a column of labelled text boxes on the left and another on the right,
 * one box for each time of the day they offer. The shared base class places labels and boxes from
 * a Layout and asks two functions for each box's caption and first text; the derived classes
 * supply these and add a button. That button hides the window and shows frmDay, while the typed
 * texts stay in the boxes, where Texts() reads them.
 */
#include "generators/DayEventWindows.h"

#include "generators/DayPage.h"
#include "generators/frmDay.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace kalivo {

namespace {
// Measures are in twips and pass through twips() before they reach a widget. A step of 480 with
// boxes 375 high leaves a gap of 105 between rows.
constexpr int FirstTop = 120;
constexpr int RowStep = 480;
constexpr int BoxHeight = 375;
constexpr int BoxLeft = 720;
}  // namespace

// Both functions are called with box numbers that start at 1, up to layout.boxCount, while the
// Label and Text lists count from 0: box k is Text[k - 1].
DayEventWindow::DayEventWindow(Program& program, const QString& name, const Layout& layout,
                               QString (*time)(int), QString (*startText)(int))
    : Form(program, name) {
    setEscapeCloses();
    setWindowTitle(layout.caption);
    setBackColor(*this, layout.back);
    setFont(vbFont(QStringLiteral("Arial"), 8.25));
    setFixedSize(twips(layout.width), twips(layout.height));

    for (int k = 1; k <= layout.boxCount; ++k) {
        const QString caption = time(k);
        const bool left = k <= layout.leftColumnBoxes;
        // The right column starts again at the top: with six boxes on the left, box 7 gets row 0
        // and top 120, box 8 row 1 and top 600.
        const int row = left ? k - 1 : k - 1 - layout.leftColumnBoxes;
        const int top = FirstTop + row * RowStep;
        // One-digit hours stand a little further right, so the colons line up;
        // the right column's two-digit "12:30" moves left by the same amount.
        const bool twoDigits = caption.indexOf(u':') == 2;
        int labelLeft = left ? (twoDigits ? 120 : 240) : layout.rightLabelLeft - (twoDigits ? 120 : 0);

        QLabel* label = makeLabel(QStringLiteral("Label%1").arg(k), caption, this);
        // The label must have its final size first, since the next line centres it on the box by
        // its height.
        label->adjustSize();
        label->move(twips(labelLeft), twips(top) + (twips(BoxHeight) - label->height()) / 2);
        Label.append(label);

        auto* box = new TextBox(QStringLiteral("Text%1").arg(k), this);
        box->setScrollBarsOff();
        box->setGeometry(twips(left ? BoxLeft : layout.rightBoxLeft), twips(top),
                         twips(left ? layout.leftBoxWidth : layout.rightBoxWidth), twips(BoxHeight));
        box->setText(startText(k));
        Text.append(box);
    }

    // k is captured by value, so each connection keeps its own index; the handler takes the box
    // number, hence k + 1.
    for (int k = 0; k < Text.size(); ++k)
        connect(Text[k], &TextBox::doubleClicked, this, [this, k] { Text_DblClick(k + 1); });
}

void DayEventWindow::placeButton(QPushButton* button, int left, int top, int width, int height) {
    button->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

// Empties the box rather than putting its first text back; a number outside the boxes does
// nothing.
void DayEventWindow::Text_DblClick(int box) {
    if (box >= 1 && box <= Text.size()) Text[box - 1]->clear();
}

// Gives one entry for every box, empty ones included, so a text's position in the list tells which
// box it came from.
QStringList DayEventWindow::Texts() const {
    QStringList texts;
    for (const TextBox* box : Text) texts.append(box->Text());
    return texts;
}

AddDayEvent::AddDayEvent(Program& program)
    : DayEventWindow(program, QStringLiteral("AddDayEvent"),
                     {QStringLiteral("Add Daily Hourly Events"), 7065, 3480, QColor(192, 255, 255),
                      HourlyBoxCount, 6, 2535, 2655, 3840, 4320},
                     &HourlyTime, &HourlyStartText) {
    AddDaycmd = makeButton(QStringLiteral("AddDaycmd"), QStringLiteral("Add These Events"), QString(), this);
    // The sixth row on the left ends at 120 + 5 * 480 + 375 = 2895, just above this button at
    // 3000; a seventh would run into it.
    placeButton(AddDaycmd, 5040, 3000, 1935, 375);

    connect(AddDaycmd, &QPushButton::clicked, this, &AddDayEvent::AddDaycmd_Click);
}

void AddDayEvent::AddDaycmd_Click() {
    // Hiding keeps the window object and its boxes, so the texts can still be read afterwards.
    hide();
    program().form<frmDay>().Show();
}

AddDayHHEvent::AddDayHHEvent(Program& program)
    : DayEventWindow(program, QStringLiteral("AddDayHHEvent"),
                     {QStringLiteral("Add Daily Events (Half Hour)"), 7395, 5835, QColor(192, 192, 255),
                      HalfHourlyBoxCount, 11, 2775, 2775, 4080, 4560},
                     &HalfHourlyTime, &HalfHourlyStartText) {
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("Add These Events"), QString(), this);
    // Eleven rows on the left end at 120 + 10 * 480 + 375 = 5295, which leaves 105 above the
    // button.
    placeButton(Command1, 5160, 5400, 2175, 375);

    connect(Command1, &QPushButton::clicked, this, &AddDayHHEvent::Command1_Click);
}

void AddDayHHEvent::Command1_Click() {
    hide();
    program().form<frmDay>().Show();
}

}  // namespace kalivo
