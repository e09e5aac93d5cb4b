/*
 * Lets the user give font and background colours to the days, the date numbers and the weekday
 * headings of a model month. Each of these is a slot, and the hidden boxes txtClr and txtBG hold
 * the slots' colours as text; check boxes choose the slots that a button acts on. Changing a
 * stored text triggers no handler here, so the code that writes one also has to refresh the
 * previews and the summary labels. Apply and Exit hide the window, which keeps the stored colours
 * in place.
 */
#include "month_editors/frmColor.h"

#include "common/HexColor.h"
#include "common/Text.h"
#include "month/frmMonth.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kalivo {

namespace {

constexpr QLatin1StringView WeekdayNames[] = {"Sun"_L1, "Mon"_L1, "Tue"_L1, "Wed"_L1,
                                              "Thu"_L1, "Fri"_L1, "Sat"_L1};

// A colour value of the colour dialog as the platform's colour.
QColor ColorOfValue(int value) {
    // Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB order:
    // 0xC0FF80 becomes red 128, green 255, blue 192.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The reset handlers paint the previews with these two but store DefaultFontColor and
// DefaultBackColor, so each pair has to name the same colour or the preview and the stored value
// drift apart.
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

}  // namespace

frmColor::frmColor(Program& program) : Form(program, QStringLiteral("frmColor")) {
    setEscapeCloses();
    setWindowTitle(QStringLiteral("Kalivo - Add Color To Monthly Calendar"));
    setBackColor(*this, QColor(255, 255, 192));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));
    setFixedSize(twips(8235), twips(6660));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setBackColor(*Frame1, QColor(255, 255, 128));
    placeTwips(Frame1, 120, 1080, 6135, 5535);

    // A day's slot index is its own number, which is why loops over the days run from 1 to 31 and
    // use the day directly; the numbers and the headings have slots outside that range.
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        const QString caption = slot == NumericSlot   ? QStringLiteral("Numeric Colors")
                                : slot == HeadingSlot ? QStringLiteral("Week Day Headings")
                                                      : QStringLiteral("Day %1").arg(slot);
        chkDay[static_cast<std::size_t>(slot)] =
            makeCheck(QStringLiteral("chkDay(%1)").arg(slot), caption, QString(), this);
    }
    placeTwips(chkDay[NumericSlot], 240, 0, 1575, 375);
    placeTwips(chkDay[HeadingSlot], 3600, 0, 1815, 375);
    Label2 = makeLabel(QStringLiteral("Label2"), QString(), this);
    placeTwips(Label2, 240, 360, 3375, 255);
    Label1 = makeLabel(QStringLiteral("Label1"), QString(), this);
    placeTwips(Label1, 3600, 360, 3375, 255);
    cmdResNumCol =
        makeButton(QStringLiteral("cmdResNumCol"), QStringLiteral("Reset Numeric Colors"), QString(), this);
    placeTwips(cmdResNumCol, 240, 600, 1815, 375);
    cmdResDays =
        makeButton(QStringLiteral("cmdResDays"), QStringLiteral("Reset Weekday Colors"), QString(), this);
    placeTwips(cmdResDays, 3600, 600, 1815, 375);

    for (int k = 0; k < 7; ++k) {
        auto* box = new QLineEdit(WeekdayNames[k], this);
        box->setObjectName(QStringLiteral("txtDay(%1)").arg(k));
        placeTwips(box, 240 + 840 * k, 1320, 855, k == 0 ? 435 : 375);
        txtDay[static_cast<std::size_t>(k)] = box;
    }
    for (int k = 0; k < 31; ++k) {
        auto* box = new QLineEdit(QString::number(k + 1), this);
        box->setObjectName(QStringLiteral("txtDate(%1)").arg(k));
        // Seven boxes to a row, with the 1st in the Sunday column. The 31st has k = 30, so column
        // 2 and row 4: left 1920, top 5520.
        placeTwips(box, 240 + 840 * (k % 7), 1680 + 960 * (k / 7), 855, 405);
        txtDate[static_cast<std::size_t>(k)] = box;
    }
    for (int day = 1; day <= 31; ++day) {
        QCheckBox* box = chkDay[static_cast<std::size_t>(day)];
        placeTwips(box, 240 + 840 * ((day - 1) % 7), 2040 + 960 * ((day - 1) / 7), 855, 615);
        // The check box starts 45 twips above the lower edge of its date box, which was created
        // later and would cover that strip; raising the check box puts it on top.
        box->raise();
    }

    chkSafe = makeCheck(QStringLiteral("chkSafe"), QStringLiteral("Use Safe Colors"), QString(), this);
    placeTwips(chkSafe, 6360, 840, 1695, 255);
    cmdColor = makeButton(QStringLiteral("cmdColor"), QStringLiteral("Add Font Color"), QString(), this);
    cmdAddBG = makeButton(QStringLiteral("cmdAddBG"), QStringLiteral("Add BkGrnd Color"), QString(), this);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("Clear Font Colors"), QString(), this);
    cmdClearBG =
        makeButton(QStringLiteral("cmdClearBG"), QStringLiteral("Clear BkGnd Color"), QString(), this);
    cmdResAll = makeButton(QStringLiteral("cmdResAll"), QStringLiteral("Reset All Days"), QString(), this);
    cmdClearSel =
        makeButton(QStringLiteral("cmdClearSel"), QStringLiteral("Reset Selected Days"), QString(), this);
    cmdApply = makeButton(QStringLiteral("cmdApply"), QStringLiteral("Apply Colors"), QString(), this);
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("Exit"), QString(), this);
    const std::pair<QPushButton*, int> column[] = {{cmdColor, 1200},   {cmdAddBG, 1680},  {cmdClear, 2400},
                                                   {cmdClearBG, 2880}, {cmdResAll, 3600}, {cmdClearSel, 4080},
                                                   {cmdApply, 4800},   {cmdExit, 5280}};
    for (const auto& [button, top] : column) placeTwips(button, 6360, top, 1815, 375);

    // These boxes are never shown: they are the store for the chosen colours, one font and one
    // background text per slot, starting at the defaults.
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        auto* font = new QLineEdit(DefaultFontColor, this);
        font->setObjectName(QStringLiteral("txtClr(%1)").arg(slot));
        font->setVisible(false);
        txtClr[static_cast<std::size_t>(slot)] = font;
        auto* back = new QLineEdit(DefaultBackColor, this);
        back->setObjectName(QStringLiteral("txtBG(%1)").arg(slot));
        back->setVisible(false);
        txtBG[static_cast<std::size_t>(slot)] = back;
    }

    // Tab follows the layout: the two heading boxes and their resets, the
    // model month's days row by row, then the column of buttons. The previews
    // only show colours, so Tab passes them by; a click still edits them.
    for (QLineEdit* box : txtDay) box->setFocusPolicy(Qt::ClickFocus);
    for (QLineEdit* box : txtDate) box->setFocusPolicy(Qt::ClickFocus);
    std::vector<QWidget*> chain{chkDay[NumericSlot], chkDay[HeadingSlot], cmdResNumCol, cmdResDays};
    for (int day = 1; day <= 31; ++day) chain.push_back(chkDay[static_cast<std::size_t>(day)]);
    chain.insert(chain.end(), {chkSafe, cmdColor, cmdAddBG, cmdClear, cmdClearBG, cmdResAll, cmdClearSel,
                               cmdApply, cmdExit});
    setTabChain(chain);

    // The toggled signal also comes when code changes a tick, so resetDay and the end of addColor
    // run chkDay_Click as well, once per box whose state really changes.
    for (QCheckBox* box : chkDay) connect(box, &QCheckBox::toggled, this, &frmColor::chkDay_Click);
    for (QLineEdit* box : txtDate) connect(box, &QLineEdit::textChanged, this, &frmColor::txtDate_Change);
    for (QLineEdit* box : txtDay) connect(box, &QLineEdit::textChanged, this, &frmColor::txtDay_Change);
    connect(cmdClear, &QPushButton::clicked, this, &frmColor::cmdClear_Click);
    connect(cmdClearBG, &QPushButton::clicked, this, &frmColor::cmdClearBG_Click);
    connect(cmdClearSel, &QPushButton::clicked, this, &frmColor::cmdClearSel_Click);
    connect(cmdResAll, &QPushButton::clicked, this, &frmColor::cmdResAll_Click);
    connect(cmdResDays, &QPushButton::clicked, this, &frmColor::cmdResDays_Click);
    connect(cmdResNumCol, &QPushButton::clicked, this, &frmColor::cmdResNumCol_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmColor::cmdColor_Click);
    connect(cmdAddBG, &QPushButton::clicked, this, &frmColor::cmdAddBG_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmColor::cmdApply_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmColor::cmdExit_Click);
}

void frmColor::Form_Load() {
    // Both labels were created empty, so this gives them their first text.
    rewriteLabels();
}

QString frmColor::SlotSummary(int slot) const {
    return QStringLiteral("Font = ") + trimBlanks(txtClr[static_cast<std::size_t>(slot)]->text()) +
           QStringLiteral(" BackG = ") + trimBlanks(txtBG[static_cast<std::size_t>(slot)]->text());
}

// The names run crosswise: Label1 sits under the headings box and Label2 under the numbers box.
void frmColor::rewriteLabels() {
    Label1->setText(SlotSummary(HeadingSlot));
    Label2->setText(SlotSummary(NumericSlot));
}

// A day is previewed on its own check box, while the numbers slot recolours all 31 date boxes and
// the headings slot all seven weekday boxes.
std::vector<QWidget*> frmColor::previewsOf(int slot) const {
    if (slot == NumericSlot) return {txtDate.begin(), txtDate.end()};
    if (slot == HeadingSlot) return {txtDay.begin(), txtDay.end()};
    return {chkDay[static_cast<std::size_t>(slot)]};
}

// A null pointer means that this colour of the preview stays as it is, which lets a caller change
// the font colour without touching the background.
void frmColor::setPreviewColors(QWidget& preview, const QColor* fore, const QColor* back) {
    if (fore) setForeColor(preview, *fore);
    if (back) setBackColor(preview, *back);
}

// A backup file may bring a colour with blanks around it, which the page
// writes as it stands and a browser reads as the colour; an empty text leaves
// that colour of the previews as it was.
void frmColor::SlotPreview(int slot) {
    // A text that yields no colour value turns into a null pointer below, so font and background
    // are handled independently: one can be repainted while the other is left alone.
    const auto fore = HexColorValue(trimBlanks(txtClr[static_cast<std::size_t>(slot)]->text()));
    const auto back = HexColorValue(trimBlanks(txtBG[static_cast<std::size_t>(slot)]->text()));
    const QColor foreColor = fore ? ColorOfValue(*fore) : QColor();
    const QColor backColor = back ? ColorOfValue(*back) : QColor();
    for (QWidget* preview : previewsOf(slot))
        setPreviewColors(*preview, fore ? &foreColor : nullptr, back ? &backColor : nullptr);
}

void frmColor::chkDay_Click() {
    // The signal's handler is not told which box changed, so the tooltips of all 31 days are
    // rebuilt from the stored texts.
    for (int day = 1; day <= 31; ++day) chkDay[static_cast<std::size_t>(day)]->setToolTip(SlotSummary(day));
}

void frmColor::txtDate_Change() {
    Label2->setText(SlotSummary(NumericSlot));
}

void frmColor::txtDay_Change() {
    Label1->setText(SlotSummary(HeadingSlot));
}

void frmColor::cmdClear_Click() {
    if (program().MsgBox(QStringLiteral("Do you want to clear the font colors?"), MsgButtons::YesNo,
                         MsgIcon::Critical, QStringLiteral("Clear the font colors?")) != MsgResult::Yes)
        return;
    // Only the days are cleared; the numbers and headings keep their font colours and have reset
    // buttons of their own. The null background leaves each day's other colour alone.
    for (int day = 1; day <= 31; ++day) {
        txtClr[static_cast<std::size_t>(day)]->setText(DefaultFontColor);
        setPreviewColors(*chkDay[static_cast<std::size_t>(day)], &Black, nullptr);
    }
    program().MsgBox(QStringLiteral("All font colors have been reset to black."), MsgButtons::OK,
                     MsgIcon::Information);
    cmdColor->setFocus();
    rewriteLabels();
}

void frmColor::cmdClearBG_Click() {
    if (program().MsgBox(QStringLiteral("Do you want to clear the background colors?"), MsgButtons::YesNo,
                         MsgIcon::Critical, QStringLiteral("Clear the background colors?")) != MsgResult::Yes)
        return;
    // The counterpart of cmdClear_Click: the stored backgrounds of the days return to the default,
    // and the null font colour keeps the text colour of each preview.
    for (int day = 1; day <= 31; ++day) {
        txtBG[static_cast<std::size_t>(day)]->setText(DefaultBackColor);
        setPreviewColors(*chkDay[static_cast<std::size_t>(day)], nullptr, &White);
    }
    program().MsgBox(QStringLiteral("All background colors have been reset to white."), MsgButtons::OK,
                     MsgIcon::Information);
    cmdAddBG->setFocus();
    rewriteLabels();
}

// The box is cleared while the slot still holds its former texts, so the
// tooltip refresh this clearing runs shows them.
void frmColor::resetDay(int day) {
    QCheckBox* box = chkDay[static_cast<std::size_t>(day)];
    setPreviewColors(*box, &Black, &White);
    box->setChecked(false);
    txtClr[static_cast<std::size_t>(day)]->setText(DefaultFontColor);
    txtBG[static_cast<std::size_t>(day)]->setText(DefaultBackColor);
}

void frmColor::cmdClearSel_Click() {
    for (int day = 1; day <= 31; ++day)
        if (chkDay[static_cast<std::size_t>(day)]->isChecked()) resetDay(day);
}

void frmColor::cmdResAll_Click() {
    // Ticked or not, every day is reset, and no question is asked first.
    for (int day = 1; day <= 31; ++day) resetDay(day);
}

void frmColor::cmdResDays_Click() {
    for (QLineEdit* box : txtDay) setPreviewColors(*box, &Black, &White);
    txtClr[HeadingSlot]->setText(DefaultFontColor);
    txtBG[HeadingSlot]->setText(DefaultBackColor);
    // The label is rewritten by hand because txtDay_Change listens to the visible weekday boxes,
    // not to the stored colours changed here.
    Label1->setText(SlotSummary(HeadingSlot));
}

void frmColor::cmdResNumCol_Click() {
    for (QLineEdit* box : txtDate) setPreviewColors(*box, &Black, &White);
    txtClr[NumericSlot]->setText(DefaultFontColor);
    txtBG[NumericSlot]->setText(DefaultBackColor);
    Label2->setText(SlotSummary(NumericSlot));
}

void frmColor::cmdColor_Click() {
    addColor(Part::Font);
}

void frmColor::cmdAddBG_Click() {
    addColor(Part::Background);
}

// Gives one chosen colour to every ticked slot. The ticked slots are collected first, then one
// dialog supplies the colour for all of them; it is stored and previewed, the other kind of colour
// may be offered, and finally the ticks are removed.
void frmColor::addColor(Part part) {
    const bool font = part == Part::Font;
    // The heading slot first, then the numbers, then the days: the last one
    // handled decides whether the other colour is offered.
    std::vector<int> selected;
    for (int slot : {HeadingSlot, NumericSlot})
        if (chkDay[static_cast<std::size_t>(slot)]->isChecked()) selected.push_back(slot);
    for (int day = 1; day <= 31; ++day)
        if (chkDay[static_cast<std::size_t>(day)]->isChecked()) selected.push_back(day);
    // Returning here also guarantees that selected.back() further down has an element to return.
    if (selected.empty()) {
        program().MsgBox(
            font ? QStringLiteral("Please select a day to which a font color is to be assigned.")
                 : QStringLiteral("Please select a day to which a background color is to be assigned."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Kalivo"));
        return;
    }

    Desktop& desktop = program().desktop();
    bool chosen = false;
    int value = 0;
    // The safe-colour choice counts for fonts alone; a background goes to the general dialog even
    // when chkSafe is ticked.
    if (font && chkSafe->isChecked()) {
        CommonDialog2.Flags = DialogFlags::ColorPreventFullOpen;
        chosen = desktop.ShowSafeColor(CommonDialog2);
        value = CommonDialog2.Color;
    } else {
        CommonDialog1.Flags = 0;
        chosen = desktop.ShowColor(CommonDialog1);
        value = CommonDialog1.Color;
    }
    // Cancelling the dialog changes no colour and leaves the ticks set, so the user can try again
    // with the same selection.
    if (!chosen) return;
    const QString color = HexColorFromValue(value);

    auto& stored = font ? txtClr : txtBG;
    for (int slot : selected) {
        stored[static_cast<std::size_t>(slot)]->setText(color);
        SlotPreview(slot);
    }

    // With the headings and days 3 and 9 ticked, day 9 decides; with just the headings and the
    // numbers ticked, the numbers do.
    const int decider = selected.back();
    const QString kept = (font ? txtBG : txtClr)[static_cast<std::size_t>(decider)]->text();
    // The question appears only while the deciding slot still has the default text for the other
    // colour; the slots before it are not looked at, although a Yes recolours them too.
    if (kept == (font ? DefaultBackColor : DefaultFontColor) &&
        program().MsgBox(font ? QStringLiteral("Do you want to add background color to these days also?")
                              : QStringLiteral("Do you want to add foreground color to these days also?"),
                         MsgButtons::YesNo, MsgIcon::None,
                         QStringLiteral("Add background?")) == MsgResult::Yes) {
        // The nested call collects the ticked boxes anew, so the ticks must still be set at this
        // point. It in turn looks at the colour just stored, and so asks back only if that equals
        // the default.
        if (font)
            cmdAddBG_Click();
        else
            cmdColor_Click();
    }

    // Unticking comes after the storing, so the tooltips rebuilt by each toggle show the new
    // colours. After a nested call the boxes are normally unticked already and send no signal.
    for (QCheckBox* box : chkDay) box->setChecked(false);
    rewriteLabels();
}

void frmColor::cmdApply_Click() {
    // Nothing is copied here, since the colours were stored when they were picked; hiding rather
    // than unloading keeps them in the boxes.
    hide();
    program().form<frmMonth>().Show();
}

void frmColor::cmdExit_Click() {
    // Exit takes the same path as Apply, so it does not discard colours picked since the window
    // was opened.
    cmdApply_Click();
}

}  // namespace kalivo
