/*
 * Splits one day's text into a row of single-line boxes and joins them again into the day box of
 * frmAddEvent. The text arrives in the program's DayText, which loading empties. The day itself is
 * known from the caption of cmdAdd, set by the window that opens this one. Both ways out unload
 * this window and show frmAddEvent again.
 */
#include "month_editors/frmAddMulti.h"

#include "month_editors/frmAddEvent.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QPushButton>

namespace kalivo {

frmAddMulti::frmAddMulti(Program& program) : Form(program, QStringLiteral("frmAddMulti")) {
    setWindowTitle(QStringLiteral("Kalivo - Add Multiple Events"));
    setBackColor(*this, QColor(255, 224, 192));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));
    setFixedSize(twips(5325), twips(3555));
    setEscapeCloses();

    lblAdd = makeLabel(QStringLiteral("lblAdd"), QStringLiteral("Label1"), this);
    lblAdd->move(twips(120), twips(120));
    lblAdd->adjustSize();
    for (int k = 0; k < MultiBoxCount; ++k) {
        const int top = 480 + 360 * k;
        QLabel* label =
            makeLabel(QStringLiteral("Label%1").arg(k + 1), QStringLiteral("Event %1").arg(k + 1), this);
        label->move(twips(120), twips(top));
        label->adjustSize();
        Label[static_cast<std::size_t>(k)] = label;
        LineBox* box = new LineBox(QStringLiteral("txtM(%1)").arg(k), this);
        box->setGeometry(twips(720), twips(top), twips(4575), twips(315));
        txtM[static_cast<std::size_t>(k)] = box;
    }
    // The caption here is a placeholder; Text_DblClick of frmAddEvent replaces it with one that
    // names the day.
    cmdAdd = makeButton(QStringLiteral("cmdAdd"), QStringLiteral("Command1"), QString(), this);
    cmdAdd->setGeometry(twips(1680), twips(3120), twips(2295), twips(375));
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), QString(), this);
    cmdCancel->setGeometry(twips(4080), twips(3120), twips(1215), twips(375));

    connect(cmdAdd, &QPushButton::clicked, this, &frmAddMulti::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddMulti::cmdCancel_Click);
}

MultiBoxes frmAddMulti::boxes() const {
    MultiBoxes texts;
    for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = txtM[k]->text();
    return texts;
}

void frmAddMulti::Form_Load() {
    LoadEvent();
    // A box left with nothing but a break tag stands for no event and is shown empty.
    for (LineBox* box : txtM)
        if (box->text() == LineBreakTag) box->clear();
}

void frmAddMulti::LoadEvent() {
    // The split uses the day's text up: every event, and whatever follows the
    // seventh, goes into a box.
    const MultiBoxes split = kalivo::LoadEvent(program().DayText);
    program().DayText.clear();
    for (std::size_t k = 0; k < split.size(); ++k) txtM[k]->setText(split[k]);
}

void frmAddMulti::CheckEvent() {
    EventCount = kalivo::CheckEvent(boxes());
}

// CheckEvent has to run first, because the joining relies on the EventCount it stores.
void frmAddMulti::WriteEvent() {
    MultiText = kalivo::WriteEvent(boxes(), EventCount);
}

void frmAddMulti::cmdAdd_Click() {
    Program& run = program();
    // A caption that names no day gives 0; then nothing is written, which also keeps the index day
    // - 1 from going below zero, and the window closes as usual.
    if (const int day = MultiAddCaptionDay(cmdAdd->text()); day != 0) {
        CheckEvent();
        WriteEvent();
        run.form<frmAddEvent>().Text[static_cast<std::size_t>(day - 1)]->setText(MultiText);
    }
    // The program is reached through the local reference from here on, so nothing is asked of this
    // window once it is unloaded.
    run.unload(*this);
    run.form<frmAddEvent>().Show();
}

void frmAddMulti::cmdCancel_Click() {
    Program& run = program();
    run.unload(*this);
    run.form<frmAddEvent>().Show();
    // The day box was never changed while editing, so dropping DayText is all that a cancel has to
    // undo.
    run.DayText.clear();
}

}  // namespace kalivo
