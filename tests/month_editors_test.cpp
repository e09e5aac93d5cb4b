/*
 * Drives the windows that edit a month's events, colours, links and pictures, and checks their
 * texts, painted colours and messages. The fixture's tests answer dialogs from a script: a test
 * queues the expected messages, colours, files and modal dialogs in order, then clicks the button
 * that raises them. A window is made by the first program.form call for it and handed back by
 * later calls until it is unloaded, so what is set before that first call matters. The plain tests
 * build their own desktop and program, open Qt's real dialogs and answer them through callbacks,
 * one for each dialog in turn.
 */
#include "support/Prompts.h"
#include "support/DialogUser.h"
#include "support/Flow.h"
#include "support/MarkedSwatches.h"
#include "support/Painted.h"
#include "support/LargePicture.h"

#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmAddMulti.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmGrView.h"
#include "month_editors/frmRecur.h"
#include "month_editors/frmResize.h"
#include "platform/Controls.h"
#include "platform/QtDesktop.h"
#include "platform/SafeColorDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace kalivo::testing {
namespace {

// The summary of a slot nobody has changed, black on white. Label1 shows it for the weekday
// headings (slot 32), Label2 for the day numbers (slot 0), and the day boxes carry it as tooltip.
const QString Start = QStringLiteral("Font = #000000 BackG = #FFFFFF");
// Asked after a font colour is chosen while the background text is still "#FFFFFF". Yes goes
// straight on to the background dialog.
const QString BackgroundOffer = QStringLiteral("Do you want to add background color to these days also?");
// The counterpart after a background colour, asked while the font is still black. The two offers
// can therefore follow each other within one click.
const QString ForegroundOffer = QStringLiteral("Do you want to add foreground color to these days also?");

// A slot's two texts, and the colours its previews must paint.
struct Pair {
    // The texts are compared exactly, so they need upper-case digits, as the window writes them.
    // They must name the same colours as the two QColor members, since one Pair checks both the
    // text boxes and the pixels.
    QString font, back;
    QColor fore, backColor;
};
const Pair BlackOnWhite{QStringLiteral("#000000"), QStringLiteral("#FFFFFF"), QColor(0, 0, 0),
                        QColor(255, 255, 255)};
const Pair YellowOnMaroon{QStringLiteral("#FFFF00"), QStringLiteral("#800000"), QColor(255, 255, 0),
                          QColor(128, 0, 0)};
const Pair YellowOnWhite{QStringLiteral("#FFFF00"), QStringLiteral("#FFFFFF"), QColor(255, 255, 0),
                         QColor(255, 255, 255)};
const Pair BlackOnMaroon{QStringLiteral("#000000"), QStringLiteral("#800000"), QColor(0, 0, 0),
                         QColor(128, 0, 0)};

// Where a preview shows its text: a check box's caption beside the tick
// square, a text box's field inside its frame.
QRect captionArea(QWidget& preview) {
    // The style works out the caption's place from the option, so the option needs the box's own
    // state and text before it is asked. Measuring the whole box would count the ink of the tick
    // square as caption.
    if (auto* box = qobject_cast<QCheckBox*>(&preview)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    // Three pixels come off each side to leave out the frame: a box of 100 by 20 pixels is
    // measured over 94 by 14.
    return preview.rect().adjusted(3, 3, -3, -3);
}

// A preview paints mostly its back colour, and its text in its fore colour
// (antialiased: the most inked pixel is mostly fore colour).
void expectPaints(QWidget& preview, const QColor& fore, const QColor& back) {
    // One painting serves both measurements. The back colour must fill more than 60 percent of the
    // whole preview, which leaves room for text, frame and tick square; the ink is looked for in
    // the caption area alone.
    const Painted painted(preview);
    const std::string name = preview.objectName().toStdString();
    EXPECT_GT(painted.share(back), 0.6) << name << " on " << back.name().toStdString();
    EXPECT_GE(painted.ink(fore, back, captionArea(preview)), 0.75)
        << name << " in " << fore.name().toStdString();
}

// Each test gets a fresh fixture, so no window, text or queued answer passes from one test to the
// next. Days count from 1; in the colour window's arrays slot 0 stands for the day numbers, 1 to
// 31 for the days and 32 for the weekday headings.
class MonthEditors : public FlowTest {
protected:
    // The first call creates the month window. A test that checks that this window is not loaded
    // must not call it beforehand.
    frmMonth& month() { return program.form<frmMonth>(); }

    // Sends the close event directly, so the window has handled it when this returns, and an event
    // on the stack is enough.
    void closeThroughTitleBar(QWidget& window) {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
    }

    // Writes a red PNG whose name holds its size, which lets a test tell from the file name which
    // picture was loaded: 151 by 10 becomes button-151x10.png. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    QString picture(int width, int height) {
        const QString path = folder.filePath(QStringLiteral("button-%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Both offers carry the title "Add background?", the one about the foreground too, so one
    // helper serves for either prompt.
    void offer(const QString& prompt, MsgResult answer) {
        desktop.expectMessage(prompt, MsgIcon::None, MsgButtons::YesNo, answer,
                              QStringLiteral("Add background?"));
    }

    // Ticks all 33 boxes and gives every slot yellow on maroon through the
    // window's buttons and the colour dialogs.
    void colourEverySlot(frmColor& colors) {
        // Needs a window whose backgrounds are still white, or the offer queued here never comes.
        // Colours are given as red + 256 green + 65536 blue: 0x00FFFF is yellow, "#FFFF00", and
        // 0x000080 is maroon, "#800000". No foreground offer follows, as the font is no longer
        // black.
        for (QCheckBox* box : colors.chkDay) box->setChecked(true);
        desktop.expectColor(0x00FFFF);
        offer(BackgroundOffer, MsgResult::Yes);
        desktop.expectColor(0x000080);
        click(colors, QStringLiteral("cmdColor"));
    }

    // The texts of all 33 slots and what every preview paints.
    void expectSlots(frmColor& colors, const Pair& numeric, const Pair& days, const Pair& heading) {
        // Adds the slot number to a failure, as the same two comparisons run for 33 slots.
        const auto texts = [&colors](int slot, const Pair& pair) {
            EXPECT_EQ(colors.txtClr[static_cast<std::size_t>(slot)]->text(), pair.font) << "slot " << slot;
            EXPECT_EQ(colors.txtBG[static_cast<std::size_t>(slot)]->text(), pair.back) << "slot " << slot;
        };
        texts(0, numeric);
        for (int day = 1; day <= 31; ++day) texts(day, days);
        texts(32, heading);
        // The previews of slots 0 and 32 are groups of boxes: the day numbers of the model month
        // share slot 0 and the weekday names share slot 32. A day's preview is its own check box.
        for (QLineEdit* box : colors.txtDate) expectPaints(*box, numeric.fore, numeric.backColor);
        for (int day = 1; day <= 31; ++day)
            expectPaints(*colors.chkDay[static_cast<std::size_t>(day)], days.fore, days.backColor);
        for (QLineEdit* box : colors.txtDay) expectPaints(*box, heading.fore, heading.backColor);
    }

    // Deleted with its contents when the test ends, so pictures of the same name in different
    // tests cannot meet.
    QTemporaryDir folder;
};

// Days count from 1 and the boxes from 0, so day 12 reads Text[11]. The day must lie between 1 and
// 31; 0 would turn into a huge index.
QString dayText(frmAddEvent& events, int day) {
    return events.Text[static_cast<std::size_t>(day - 1)]->Text();
}

// The month has to be chosen before the window is first asked for, because the holidays are filled
// in while it is created. Choosing the month afterwards leaves the texts as they are.
TEST_F(MonthEditors, TheDayEventsWindowTakesTheHolidaysOfTheMonthNamedAtItsCreationOnly) {
    month().cboMonth->setCurrentText(QStringLiteral("December"));
    frmAddEvent& events = program.form<frmAddEvent>();
    EXPECT_EQ(dayText(events, 24), QStringLiteral("Christmas Eve"));
    EXPECT_EQ(dayText(events, 25), QStringLiteral("Christmas Day"));
    EXPECT_EQ(dayText(events, 31), QStringLiteral("New Year's Eve"));
    EXPECT_TRUE(dayText(events, 1).isEmpty());

    month().cboMonth->setCurrentText(QStringLiteral(" July"));
    EXPECT_TRUE(dayText(events, 4).isEmpty()) << "a later change of month adds nothing";
    events.Show();
    // Cancel has to unload the window, not merely hide it. Only a new window looks at the month
    // again, and the last check depends on getting one.
    click(events, QStringLiteral("cmdCancel"));
    EXPECT_TRUE(month().isVisible());
    EXPECT_FALSE(program.isLoaded<frmAddEvent>());
    EXPECT_TRUE(dayText(program.form<frmAddEvent>(), 4).isEmpty())
        << "the blank before July matches no month";
}

// The largest count of "<BR>" in any day sets the target, here the three of day 3. Other days gain
// breaks at their end until they have as many: day 10 has two and gains one, the holiday on day 4
// has none and gains three, and an empty day becomes three breaks.
TEST_F(MonthEditors, AddTheseEventsBalancesTheLineBreaksAndReturnsToTheMonth) {
    month().cboMonth->setCurrentText(QStringLiteral("July"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[2]->setText(QStringLiteral("a<BR>b<BR>c<BR>"));
    events.Text[9]->setText(QStringLiteral("x<BR>y<BR>"));
    events.Show();
    click(events, QStringLiteral("AddMoEventcmd"));
    EXPECT_EQ(dayText(events, 3), QStringLiteral("a<BR>b<BR>c<BR>"));
    EXPECT_EQ(dayText(events, 10), QStringLiteral("x<BR>y<BR><BR>"));
    EXPECT_EQ(dayText(events, 4), QStringLiteral("Independence Day<BR><BR><BR>"));
    EXPECT_EQ(dayText(events, 30), QStringLiteral("<BR><BR><BR>"));
    EXPECT_FALSE(events.isVisible());
    EXPECT_TRUE(month().isVisible());
}

// April is chosen because its holiday on day 15 gives the window a text that must outlive the
// answer No and be gone after Yes.
TEST_F(MonthEditors, ResetAllEventsActsOnlyOnYes) {
    month().cboMonth->setCurrentText(QStringLiteral("April"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Show();
    const QString question = QStringLiteral("Do you want to clear all listed events ?");
    desktop.expectMessage(question, MsgIcon::Critical, MsgButtons::YesNo, MsgResult::No,
                          QStringLiteral("Clear Events?"));
    click(events, QStringLiteral("cmdClear"));
    EXPECT_EQ(dayText(events, 15), QStringLiteral("Income Tax Filing Day"));

    // Yes brings a second message, the notice, so two answers have to be queued before the one
    // click. After No there is no notice.
    desktop.expectMessage(question, MsgIcon::Critical, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Clear Events?"));
    desktop.expectMessage(QStringLiteral("The events have been reset."), MsgIcon::Information);
    click(events, QStringLiteral("cmdClear"));
    for (int day = 1; day <= 31; ++day) EXPECT_TRUE(dayText(events, day).isEmpty()) << day;
    // This asks the window for its own focus child, which is known even when the window system has
    // not made the window active.
    EXPECT_EQ(events.focusWidget(), events.Text[0]);

    desktop.expectMessage(QStringLiteral("Double-click the desired day to add mulitple events for that day."),
                          MsgIcon::Information);
    click(events, QStringLiteral("cmdMulti"));
}

// The day's text travels to the second window in program.DayText, is split at "<BR>" into one
// field for each event, and is joined again on the way back. The window remembers which day it
// came from, so day 1 must stay as it is.
TEST_F(MonthEditors, SeveralEventsOfADayLoadFromTheDayBoxAndWriteBackToItAlone) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[11]->setText(QStringLiteral("A<BR>B<BR>"));
    events.Text[0]->setText(QStringLiteral("untouched"));
    events.Show();
    doubleClick(events.Text[11]);
    EXPECT_TRUE(program.DayText.isEmpty()) << "the split uses the day's text up";
    frmAddMulti& multi = program.form<frmAddMulti>();
    EXPECT_TRUE(multi.isVisible());
    EXPECT_FALSE(events.isVisible());
    EXPECT_EQ(multi.lblAdd->text(), QStringLiteral("Multiple Events For Day 12"));
    EXPECT_EQ(multi.cmdAdd->text(), QStringLiteral("Add Events For Day 12"));
    EXPECT_EQ(multi.txtM[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(multi.txtM[1]->text(), QStringLiteral("B"));

    // An emptied field between two filled ones keeps its line: A, nothing and C come back as
    // "A<BR><BR>C<BR>". The empty fields after the last filled one add no breaks.
    multi.txtM[1]->clear();
    multi.txtM[2]->setText(QStringLiteral("C"));
    click(multi, QStringLiteral("cmdAdd"));
    EXPECT_EQ(dayText(events, 12), QStringLiteral("A<BR><BR>C<BR>"));
    EXPECT_EQ(dayText(events, 1), QStringLiteral("untouched"));
    // Unloading matters for the next double click, which must find new fields and not the events
    // of the day before.
    EXPECT_FALSE(program.isLoaded<frmAddMulti>());
    EXPECT_TRUE(events.isVisible());
}

TEST_F(MonthEditors, ALongEventComesBackWhole) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    // With over 40,000 characters the text is longer than the 32,767 that a Qt line edit holds by
    // default, so a field with that limit would cut it and the day would come back shorter.
    const QString picture = QStringLiteral("<IMG SRC=\"data:") + QString(40000, u'x') + QStringLiteral("\">");
    events.Text[2]->setText(picture + QStringLiteral("<BR>"));
    // Raising the signal directly stands in for a mouse double click and works while the window is
    // not shown.
    Q_EMIT events.Text[2]->doubleClicked();
    click(program.form<frmAddMulti>(), QStringLiteral("cmdAdd"));
    const QString back = dayText(events, 3);
    // The 4 is the length of the closing "<BR>". Comparing sizes first tells a cut text from an
    // altered one, and the next check prints only 40 characters from each end instead of the whole
    // text.
    EXPECT_EQ(back.size(), picture.size() + 4);
    EXPECT_TRUE(back == picture + QStringLiteral("<BR>")) << back.left(40).toStdString() << " ... "
                                                         << back.right(40).toStdString();
}

TEST_F(MonthEditors, CancellingSeveralEventsChangesNoDayAndForgetsTheText) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    // The break in front yields no empty first field: the split puts "A" into field 0. Adding
    // would therefore not restore this exact text, which makes the unchanged day a sure sign that
    // nothing was written back.
    events.Text[6]->setText(QStringLiteral("<BR>A<BR>"));
    Q_EMIT events.Text[6]->doubleClicked();
    frmAddMulti& multi = program.form<frmAddMulti>();
    EXPECT_EQ(multi.txtM[0]->text(), QStringLiteral("A"));
    multi.txtM[0]->setText(QStringLiteral("typed"));
    closeThroughTitleBar(multi);
    EXPECT_EQ(dayText(events, 7), QStringLiteral("<BR>A<BR>"));
    EXPECT_TRUE(program.DayText.isEmpty());
    EXPECT_TRUE(events.isVisible());

    // Opening the same day again must show "A" from the day box. Finding "typed" would mean that
    // the cancelled window had been kept along with its fields.
    Q_EMIT events.Text[6]->doubleClicked();
    EXPECT_EQ(program.form<frmAddMulti>().txtM[0]->text(), QStringLiteral("A"));
    click(program.form<frmAddMulti>(), QStringLiteral("cmdCancel"));
}

// Tooltips start out empty and are filled when a box is ticked. Ticking day 5 rewrites those of
// the other days too, here days 1 and 7, but gives none to slots 0 and 32, whose summaries stand
// in the two labels.
TEST_F(MonthEditors, AFreshColourWindowShowsTheStartSummaryAndTickingRefreshesTheTooltips) {
    frmColor& colors = program.form<frmColor>();
    EXPECT_EQ(colors.Label1->text(), Start);
    EXPECT_EQ(colors.Label2->text(), Start);
    EXPECT_TRUE(colors.chkDay[7]->toolTip().isEmpty());
    EXPECT_EQ(colors.txtClr[17]->objectName(), QStringLiteral("txtClr(17)"));
    // isVisible would be false for any box here, since the window has not been shown. isVisibleTo
    // asks whether the box would appear along with the window, so it proves that the box itself is
    // hidden.
    EXPECT_FALSE(colors.txtBG[17]->isVisibleTo(&colors));
    // The blanks around the colour must be gone in the summary, which reads "#C0C0C0" with single
    // spaces between its parts.
    colors.txtBG[7]->setText(QStringLiteral(" #C0C0C0 "));
    colors.chkDay[5]->setChecked(true);
    EXPECT_EQ(colors.chkDay[1]->toolTip(), Start);
    EXPECT_EQ(colors.chkDay[7]->toolTip(), QStringLiteral("Font = #000000 BackG = #C0C0C0"));
    EXPECT_TRUE(colors.chkDay[0]->toolTip().isEmpty());
    EXPECT_TRUE(colors.chkDay[32]->toolTip().isEmpty());
}

// With no box ticked each command stops at its message. No colour is queued, as no dialog may
// open.
TEST_F(MonthEditors, AddingAColourNeedsASelection) {
    frmColor& colors = program.form<frmColor>();
    desktop.expectMessage(QStringLiteral("Please select a day to which a font color is to be assigned."),
                          MsgIcon::Exclamation);
    click(colors, QStringLiteral("cmdColor"));
    desktop.expectMessage(
        QStringLiteral("Please select a day to which a background color is to be assigned."),
        MsgIcon::Exclamation);
    click(colors, QStringLiteral("cmdAddBG"));
}

TEST_F(MonthEditors, HeadingColourPaintsTheWeekdaysAndOffersTheBackground) {
    frmColor& colors = program.form<frmColor>();
    // Slot 32 has no day of its own: its colour goes to the weekday boxes and to Label1, while
    // Label2, which belongs to slot 0, keeps the start summary.
    colors.chkDay[32]->setChecked(true);
    DialogCheck plain;
    plain.flags = 0;
    // 0x0000FF is red, not blue, because red is the lowest byte; the slot text turns the order
    // round to "#FF0000".
    desktop.expectColor(0x0000FF, plain);
    offer(BackgroundOffer, MsgResult::No);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[32]->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(colors.txtBG[32]->text(), QStringLiteral("#FFFFFF"));
    for (QLineEdit* weekday : colors.txtDay) expectPaints(*weekday, QColor(255, 0, 0), QColor(255, 255, 255));
    EXPECT_FALSE(colors.chkDay[32]->isChecked());
    EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #FF0000 BackG = #FFFFFF"));
    EXPECT_EQ(colors.Label2->text(), Start);
}

// One click can run several commands inside each other. Black as font with a white background
// brings the first offer, the font still being black brings the second, and the chain ends when
// neither condition holds. Ticks are cleared once the commands have finished, so each command in
// the chain works on the same days.
TEST_F(MonthEditors, ChainedOffersRunUntilNoAndACancelKeepsTheFirstColour) {
    frmColor& colors = program.form<frmColor>();
    colors.chkDay[3]->setChecked(true);
    desktop.expectColor(0x000000);
    offer(BackgroundOffer, MsgResult::Yes);
    // Three different bytes check both the order and the padding: 05 red, 1E green and 00 blue
    // must come out as "#051E00", with the leading zero kept.
    desktop.expectColor(0x001E05);
    offer(ForegroundOffer, MsgResult::Yes);
    // The background is no longer white, so the third command offers nothing.
    desktop.expectColor(0xFF0000);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[3]->text(), QStringLiteral("#0000FF"));
    EXPECT_EQ(colors.txtBG[3]->text(), QStringLiteral("#051E00"));
    EXPECT_FALSE(colors.chkDay[3]->isChecked());
    EXPECT_EQ(colors.chkDay[3]->toolTip(), QStringLiteral("Font = #0000FF BackG = #051E00"));

    colors.chkDay[8]->setChecked(true);
    desktop.expectColor(0x00FF00);
    offer(BackgroundOffer, MsgResult::Yes);
    // An empty colour stands for Cancel. The font chosen before it has already been written to the
    // slot and stays; only the background is left as it was.
    desktop.expectColor(std::nullopt);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[8]->text(), QStringLiteral("#00FF00"));
    EXPECT_EQ(colors.txtBG[8]->text(), QStringLiteral("#FFFFFF"));
    EXPECT_FALSE(colors.chkDay[8]->isChecked()) << "the outer command still clears the selection";

    colors.chkDay[9]->setChecked(true);
    desktop.expectColor(std::nullopt);
    click(colors, QStringLiteral("cmdAddBG"));
    EXPECT_TRUE(colors.chkDay[9]->isChecked()) << "Cancel in the first dialog keeps the selection";
}

// Several days can be ticked while only one offer is made, so a single background must decide.
// With day 17 coloured and day 3 white no offer comes; with the two swapped it does.
TEST_F(MonthEditors, TheHighestSelectedDayDecidesTheOffer) {
    frmColor& colors = program.form<frmColor>();
    colors.txtBG[17]->setText(QStringLiteral("#CCFFCC"));
    colors.chkDay[3]->setChecked(true);
    colors.chkDay[17]->setChecked(true);
    desktop.expectColor(0x0000FF);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[3]->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(colors.txtClr[17]->text(), QStringLiteral("#FF0000"));

    colors.txtBG[3]->setText(QStringLiteral("#CCFFCC"));
    colors.txtBG[17]->setText(QStringLiteral("#FFFFFF"));
    // The first click cleared both ticks, so they have to be set again.
    colors.chkDay[3]->setChecked(true);
    colors.chkDay[17]->setChecked(true);
    desktop.expectColor(0x0000FF);
    offer(BackgroundOffer, MsgResult::No);
    click(colors, QStringLiteral("cmdColor"));

    // Both slots look white, yet no offer is queued. Slot 0 decides here although slot 32, still
    // "#FFFFFF", has the higher number, and the comparison is exact, so "#ffffff" in small letters
    // does not count as white.
    colors.txtBG[0]->setText(QStringLiteral("#ffffff"));
    colors.chkDay[0]->setChecked(true);
    colors.chkDay[32]->setChecked(true);
    desktop.expectColor(0x0000FF);
    click(colors, QStringLiteral("cmdColor"));
}

TEST_F(MonthEditors, SafeColoursChangeOnlyTheFontDialog) {
    frmColor& colors = program.form<frmColor>();
    // The tick sends only the font command to the web-safe picker. The background that follows in
    // the same click is asked for through the ordinary dialog, with its own flags of 0.
    colors.chkSafe->setChecked(true);
    colors.chkDay[0]->setChecked(true);
    DialogCheck safe;
    safe.flags = 4;
    // 0x336699 holds 99 red, 66 green and 33 blue, hence "#996633" in the slot. The last day
    // number is painted in it too, which shows that slot 0 reaches its whole row of previews.
    desktop.expectSafeColor(0x336699, safe);
    offer(BackgroundOffer, MsgResult::Yes);
    DialogCheck plain;
    plain.flags = 0;
    desktop.expectColor(0xFFFFFF, plain);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[0]->text(), QStringLiteral("#996633"));
    EXPECT_EQ(colors.txtBG[0]->text(), QStringLiteral("#FFFFFF"));
    expectPaints(*colors.txtDate[30], QColor(0x99, 0x66, 0x33), QColor(255, 255, 255));
    EXPECT_EQ(colors.Label2->text(), QStringLiteral("Font = #996633 BackG = #FFFFFF"));
}

// Three different colours mark slot 0, slot 32 and one day, so the checks can tell which of them
// the command has written. Only the days go back to black.
TEST_F(MonthEditors, ClearFontColorsAsksAndLeavesTheNumberAndHeadingSlots) {
    frmColor& colors = program.form<frmColor>();
    colors.txtClr[0]->setText(QStringLiteral("#111111"));
    colors.txtClr[32]->setText(QStringLiteral("#222222"));
    colors.txtClr[12]->setText(QStringLiteral("#333333"));
    const QString question = QStringLiteral("Do you want to clear the font colors?");
    desktop.expectMessage(question, MsgIcon::Critical, MsgButtons::YesNo, MsgResult::No,
                          QStringLiteral("Clear the font colors?"));
    click(colors, QStringLiteral("cmdClear"));
    EXPECT_EQ(colors.txtClr[12]->text(), QStringLiteral("#333333"));

    desktop.expectMessage(question, MsgIcon::Critical, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Clear the font colors?"));
    desktop.expectMessage(QStringLiteral("All font colors have been reset to black."), MsgIcon::Information);
    click(colors, QStringLiteral("cmdClear"));
    EXPECT_EQ(colors.txtClr[12]->text(), QStringLiteral("#000000"));
    EXPECT_EQ(colors.txtClr[0]->text(), QStringLiteral("#111111"));
    EXPECT_EQ(colors.txtClr[32]->text(), QStringLiteral("#222222"));
    // The heading colour was typed into the slot directly. The label shows it now because the
    // command writes its summary anew from the slot.
    EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #222222 BackG = #FFFFFF"));
    EXPECT_EQ(colors.focusWidget(), colors.cmdColor);
}

// Clearing a tick rewrites the tooltips, and this happens before the day's texts are reset. Day 3
// goes first and is still "#333333" at its own refresh; day 9's refresh then finds it black. The
// ticks and texts of slots 0 and 32 are left alone.
TEST_F(MonthEditors, ResetSelectedDaysRefreshesTooltipsBeforeEachDayIsReset) {
    frmColor& colors = program.form<frmColor>();
    colors.txtClr[3]->setText(QStringLiteral("#333333"));
    colors.txtClr[9]->setText(QStringLiteral("#999999"));
    colors.chkDay[0]->setChecked(true);
    colors.chkDay[32]->setChecked(true);
    colors.txtClr[0]->setText(QStringLiteral("#010101"));
    colors.chkDay[3]->setChecked(true);
    colors.chkDay[9]->setChecked(true);
    click(colors, QStringLiteral("cmdClearSel"));
    EXPECT_EQ(colors.txtClr[3]->text(), QStringLiteral("#000000"));
    EXPECT_EQ(colors.txtClr[9]->text(), QStringLiteral("#000000"));
    // Day 9's clearing came last and saw day 3 reset, itself not yet.
    EXPECT_EQ(colors.chkDay[3]->toolTip(), Start);
    EXPECT_EQ(colors.chkDay[9]->toolTip(), QStringLiteral("Font = #999999 BackG = #FFFFFF"));
    EXPECT_TRUE(colors.chkDay[0]->isChecked());
    EXPECT_TRUE(colors.chkDay[32]->isChecked());
    EXPECT_EQ(colors.txtClr[0]->text(), QStringLiteral("#010101"));
    // The painted colours follow the slot's texts, not its tooltip: day 9 is black on white here
    // while its tooltip still names "#999999".
    expectPaints(*colors.chkDay[3], QColor(0, 0, 0), QColor(255, 255, 255));
    expectPaints(*colors.chkDay[9], QColor(0, 0, 0), QColor(255, 255, 255));
}

TEST_F(MonthEditors, AddedColoursPaintBothColoursOnEveryPreviewOfTheSlots) {
    frmColor& colors = program.form<frmColor>();
    colors.Show();
    // The first, a middle and the last day together with both special slots cover the ends of the
    // range and each kind of preview.
    for (int slot : {0, 1, 17, 31, 32}) colors.chkDay[static_cast<std::size_t>(slot)]->setChecked(true);
    desktop.expectColor(0xFFFFFF);
    offer(BackgroundOffer, MsgResult::Yes);
    desktop.expectColor(0x800000);
    click(colors, QStringLiteral("cmdColor"));
    const QColor white(255, 255, 255);
    const QColor navy(0, 0, 128);
    for (QLineEdit* box : colors.txtDate) expectPaints(*box, white, navy);
    for (QLineEdit* box : colors.txtDay) expectPaints(*box, white, navy);
    for (int day : {1, 17, 31}) expectPaints(*colors.chkDay[static_cast<std::size_t>(day)], white, navy);
    // A colour spread to unticked days would show here as a preview filled with navy.
    EXPECT_LT(Painted(*colors.chkDay[2]).share(navy), 0.1) << "day 2 was not selected";
    EXPECT_EQ(colors.Label2->text(), QStringLiteral("Font = #FFFFFF BackG = #000080"));
}

// Each reset through its button, on a window whose every slot is yellow on
// maroon: the slots it names and no others, their previews as painted, the
// labels, and its question and notice.
TEST_F(MonthEditors, TheResetsWriteTheirSlotsAndPaintTheirPreviews) {
    const QString Coloured = QStringLiteral("Font = #FFFF00 BackG = #800000");
    struct Case {
        const char* button;
        // Queued after the window has been coloured, since the colouring uses the script itself
        // and its answers come first.
        std::function<void(ScriptedDesktop&)> prompts;
        // What the slots must hold afterwards: the numbers in slot 0, the days in 1 to 31 and the
        // headings in 32. A part the button does not touch stays yellow on maroon.
        Pair numeric, days, heading;
        QString label1, label2;
        const char* focus;  // nullptr: not checked
    };
    // The returned function runs after this one has ended, so it captures its arguments by copy.
    // The notice is null for the answer No, because no second message follows then.
    const auto asked = [](const char* question, const char* title, MsgResult answer, const char* notice) {
        return [=](ScriptedDesktop& d) {
            d.expectMessage(QString::fromLatin1(question), MsgIcon::Critical, MsgButtons::YesNo, answer,
                            QString::fromLatin1(title));
            if (notice) d.expectMessage(QString::fromLatin1(notice), MsgIcon::Information);
        };
    };
    const auto none = [](ScriptedDesktop&) {};
    // What a button resets differs from what its name may suggest: cmdResAll resets the 31 days
    // and leaves numbers and headings, cmdResDays resets the weekday headings, and cmdResNumCol
    // the numbers. The labels show it: Label1 changes with the headings, Label2 with the numbers,
    // and neither when only days are reset.
    const Case cases[] = {
        {"cmdResAll", none, YellowOnMaroon, BlackOnWhite, YellowOnMaroon, Coloured, Coloured, nullptr},
        {"cmdResDays", none, YellowOnMaroon, YellowOnMaroon, BlackOnWhite, Start, Coloured, nullptr},
        {"cmdResNumCol", none, BlackOnWhite, YellowOnMaroon, YellowOnMaroon, Coloured, Start, nullptr},
        {"cmdClearBG",
         asked("Do you want to clear the background colors?", "Clear the background colors?", MsgResult::Yes,
               "All background colors have been reset to white."),
         YellowOnMaroon, YellowOnWhite, YellowOnMaroon, Coloured, Coloured, "cmdAddBG"},
        {"cmdClearBG",
         asked("Do you want to clear the background colors?", "Clear the background colors?", MsgResult::No,
               nullptr),
         YellowOnMaroon, YellowOnMaroon, YellowOnMaroon, Coloured, Coloured, nullptr},
        {"cmdClear",
         asked("Do you want to clear the font colors?", "Clear the font colors?", MsgResult::Yes,
               "All font colors have been reset to black."),
         YellowOnMaroon, BlackOnMaroon, YellowOnMaroon, Coloured, Coloured, "cmdColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case needs a new window. On one that is already coloured the background is no
        // longer white, so the offer that colourEverySlot queues would not be made.
        program.unload<frmColor>();
        frmColor& colors = program.form<frmColor>();
        colors.Show();
        colourEverySlot(colors);
        c.prompts(desktop);
        click(colors, QString::fromLatin1(c.button));
        // Checked within the loop so that a message that never came is reported under its own case
        // and does not answer a prompt of the next one.
        desktop.verifyDone();
        expectSlots(colors, c.numeric, c.days, c.heading);
        EXPECT_EQ(colors.Label1->text(), c.label1);
        EXPECT_EQ(colors.Label2->text(), c.label2);
        if (c.focus) {
            // An ASSERT, because the next line reads through the pointer.
            ASSERT_NE(colors.focusWidget(), nullptr);
            EXPECT_EQ(colors.focusWidget()->objectName(), QString::fromLatin1(c.focus));
        }
    }
}

// The sample backup holds white on navy for the numbers, yellow on maroon
// (with blanks around it) for the headings and a few coloured days.
TEST_F(MonthEditors, AnImportedBackupPaintsEveryPreviewInItsSlotColours) {
    // The three answers are queued in the order in which the import asks for them: notice, file,
    // then the offer of recurring events.
    const QString path = QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.qvb");
    desktop.expectMessage(BackupImportNotice, MsgIcon::Information);
    desktop.expectOpen(path);
    expectRecurOffer(desktop, MsgResult::No);
    month().Show();
    click(month(), QStringLiteral("cmdRestore"));
    frmColor& colors = program.form<frmColor>();
    colors.Show();
    for (QLineEdit* box : colors.txtDate) expectPaints(*box, QColor(255, 255, 255), QColor(0, 0, 128));
    // The backup's heading texts have blanks around them, so this passes only if the colours are
    // read without those blanks.
    for (QLineEdit* box : colors.txtDay) expectPaints(*box, QColor(255, 255, 0), QColor(128, 0, 0));
    struct Day {
        int day;
        QColor fore, back;
    };
    const Day days[] = {{1, QColor(255, 0, 0), QColor(255, 255, 255)},
                        {2, QColor(0, 0, 0), QColor(255, 255, 255)},
                        {17, QColor(0, 128, 0), QColor(204, 255, 204)},
                        {29, QColor(0, 0, 0), QColor(255, 224, 192)}};
    for (const Day& d : days) expectPaints(*colors.chkDay[static_cast<std::size_t>(d.day)], d.fore, d.back);
}

// With Qt's own message boxes: Return held down on a clearing button clicks
// it once. The question it asks takes the focus, and the presses the keyboard
// repeats there answer nothing: the question stays open. A fresh press
// answers it with its default button, Yes, as any press does.
TEST(HeldKeys, AHeldReturnLeavesTheQuestionItsButtonAsksOpen) {
    struct Case {
        const char* what;
        // Puts in an event to lose, shows the window and returns the button that clears it.
        std::function<QPushButton*(Program&)> open;
        const char* question;
        const char* notice;  // the message after Yes, if any
        // Reads the same event back: filled before the key is pressed, empty once Yes has been
        // answered.
        std::function<QString(Program&)> events;
    };
    const Case cases[] = {
        {"day events, Reset All Events",
         [](Program& p) {
             frmAddEvent& events = p.form<frmAddEvent>();
             events.Text[4]->setText(QStringLiteral("Party"));
             events.Show();
             return events.cmdClear;
         },
         "Do you want to clear all listed events ?", "The events have been reset.",
         [](Program& p) { return p.form<frmAddEvent>().Text[4]->Text(); }},
        {"recurring events, Clear",
         [](Program& p) {
             p.RecurEvents[2] = QStringLiteral("Picnic<BR>");
             frmRecur& recur = p.form<frmRecur>();
             recur.Show();
             return recur.cmdClear;
         },
         "Clear all recurring events?", nullptr, [](Program& p) { return p.RecurEvents[2]; }},
    };
    // simulateEvent can mark a press as one repeated by the keyboard, which this test turns on.
    // The "\r" is the text that comes with the Return key.
    const auto key = [](QWidget* widget, bool press, bool repeated) {
        QTest::simulateEvent(widget, press, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The program works on this desktop, so the desktop is declared first and destroyed last.
        QtDesktop qt;
        Program run(qt);
        QPushButton* button = c.open(run);
        // Without an event to begin with, the check for an empty text at the end would pass even
        // if nothing had been cleared.
        ASSERT_FALSE(c.events(run).isEmpty()) << "an event to clear";
        QApplication::setActiveWindow(button->window());
        button->setFocus(Qt::TabFocusReason);
        // The steps below write to these two while the dialogs are open. openAfterRepeats starts
        // as false, so a question that never appears fails the test as well.
        QStringList asked;
        bool openAfterRepeats = false;
        std::deque<std::function<void(QWidget&)>> steps{[&](QWidget& widget) {
            auto* box = qobject_cast<QMessageBox*>(&widget);
            ASSERT_NE(box, nullptr);
            asked << box->text();
            // The box takes the focus once the window system has activated it.
            const auto focusInBox = [box] {
                return QApplication::focusWidget() && QApplication::focusWidget()->window() == box;
            };
            // Activation comes from the window system at its own pace, so events are processed in
            // turns of up to 10 ms until the focus has moved, for at most 5 seconds. Keys sent
            // earlier would not reach the question.
            for (QDeadlineTimer wait(5000); !focusInBox() && !wait.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QWidget* focus = QApplication::focusWidget();
            // The box has to be closed even on failure, or the click that opened it would never
            // return and the test would hang.
            if (!focusInBox()) {
                ADD_FAILURE() << "the question has no focus";
                box->reject();
                return;
            }
            // Eight presses marked as repeats stand for a key held down. Whether the box survived
            // them is noted before the fresh press closes it.
            for (int repeat = 0; repeat < 8; ++repeat) key(focus, true, true);
            openAfterRepeats = box->isVisible();
            // Letting go comes before the new press, as on a real keyboard, and the new press is
            // not marked as a repeat.
            key(focus, false, false);
            key(focus, true, false);
            // Again a way out for a failed run: No closes the question and keeps the event, so the
            // last check of the case reports the failure too.
            if (box->isVisible()) {
                ADD_FAILURE() << "a fresh press does not answer the question";
                box->button(QMessageBox::No)->click();
            }
        }};
        // Added only where a notice follows Yes. A step without a dialog would stay unused, and
        // the check that the user is done would fail.
        if (c.notice)
            steps.emplace_back([&](QWidget& widget) {
                auto* box = qobject_cast<QMessageBox*>(&widget);
                ASSERT_NE(box, nullptr);
                asked << box->text();
                box->button(QMessageBox::Ok)->click();
            });
        DialogUser user(steps);
        // The press does not return until the dialogs it opened are closed, so the steps have run
        // by the time of the checks below.
        key(button, true, false);
        EXPECT_TRUE(user.done());
        EXPECT_TRUE(openAfterRepeats) << "the repeats answered the question";
        QStringList expected{QString::fromUtf8(c.question)};
        if (c.notice) expected << QString::fromUtf8(c.notice);
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(c.events(run), QString()) << "the fresh press answered Yes";
        // Objects handed to deleteLater are normally deleted by an event loop, and none runs at
        // this level. Sending the deferred deletions by hand removes the windows while the desktop
        // and the program still exist.
        run.End();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With Qt's own dialogs: the background dialog that Yes opens after a font
// colour has been chosen starts on Qt's white, not on that font colour.
TEST(ColourDialogs, EachOpensWithoutTheColourChosenBefore) {
    QtDesktop qt;
    Program run(qt);
    frmColor& colors = run.form<frmColor>();
    colors.Show();
    colors.chkDay[5]->setChecked(true);
    // Filled in by the callbacks while each dialog is open. They start as invalid colours, so a
    // dialog that never opened cannot pass for one that opened on white.
    QColor firstStart, secondStart;
    QString offered;
    // The returned callback keeps its own copy of the colour and the address to report to. It
    // notes the starting colour before setting the chosen one, since afterwards currentColor would
    // give the choice.
    const auto choose = [](QColor* start, QColor chosen) {
        return [start, chosen](QWidget& widget) {
            auto* dialog = qobject_cast<QColorDialog*>(&widget);
            ASSERT_NE(dialog, nullptr);
            *start = dialog->currentColor();
            dialog->setCurrentColor(chosen);
            dialog->accept();
        };
    };
    // Three dialogs within one click, in this order: the font colour, the offer, the background
    // colour. No foreground offer follows, because the font is navy and not black.
    DialogUser user({choose(&firstStart, QColor(0, 0, 128)),
                     [&offered](QWidget& widget) {
                         auto* box = qobject_cast<QMessageBox*>(&widget);
                         ASSERT_NE(box, nullptr);
                         offered = box->text();
                         box->button(QMessageBox::Yes)->click();
                     },
                     choose(&secondStart, QColor(255, 255, 0))});
    colors.cmdColor->click();
    EXPECT_TRUE(user.done());
    EXPECT_EQ(offered, BackgroundOffer);
    // QColor::name gives small letters, unlike the slot texts, which are compared in capitals
    // below.
    EXPECT_EQ(firstStart.name(), QStringLiteral("#ffffff"));
    EXPECT_EQ(secondStart.name(), QStringLiteral("#ffffff")) << "not the navy chosen for the font";
    EXPECT_EQ(colors.txtClr[5]->text(), QStringLiteral("#000080"));
    EXPECT_EQ(colors.txtBG[5]->text(), QStringLiteral("#FFFF00"));
    expectPaints(*colors.chkDay[5], QColor(0, 0, 128), QColor(255, 255, 0));
    run.End();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With the real web-safe picker: "Add Font Color" with "Use Safe Colors"
// ticked opens it with the flags the window sets, without an initial colour,
// so it opens on white each time, not on the colour chosen before.
TEST(ColourDialogs, TheSafeColourDialogOpensOnWhiteEachTime) {
    QtDesktop qt;
    Program run(qt);
    frmColor& colors = run.form<frmColor>();
    colors.Show();
    colors.chkSafe->setChecked(true);
    QStringList shown;
    std::vector<int> flags;
    // Returns a value, so it cannot use ASSERT; it records the failure and returns null, and the
    // caller then leaves the dialog alone.
    const auto look = [&](QWidget& widget) -> SafeColorDialog* {
        auto* dialog = qobject_cast<SafeColorDialog*>(&widget);
        EXPECT_NE(dialog, nullptr) << "not the web-safe picker";
        if (!dialog) return nullptr;
        // Joined with commas so that a picker marking two swatches, or none, differs from the
        // single "#FFFFFF" expected.
        shown << markedSwatches(*dialog).join(u',');
        // Read while the picker is open, when the window has set the flags for this very call.
        flags.push_back(colors.CommonDialog2.Flags);
        return dialog;
    };
    const auto choose = [&](const char* name) {
        return [&look, name](QWidget& widget) {
            SafeColorDialog* dialog = look(widget);
            if (!dialog) return;
            // The swatches carry their colour as object name, which is how the one to click is
            // found.
            auto* swatch = dialog->findChild<QToolButton*>(QString::fromLatin1(name));
            ASSERT_NE(swatch, nullptr);
            QTest::mouseClick(swatch, Qt::LeftButton);
            dialog->accept();
        };
    };
    const auto answerNo = [](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    };
    // Two rounds of picker and offer. Answering No keeps the background white, so the second round
    // brings the offer again, and it keeps the ordinary background dialog from opening.
    DialogUser user({choose("#3366CC"), answerNo, choose("#990000"), answerNo});
    colors.chkDay[5]->setChecked(true);
    colors.cmdColor->click();
    EXPECT_EQ(colors.txtClr[5]->text(), QStringLiteral("#3366CC"));
    // The first round cleared the tick, and without one the command would show its message instead
    // of the picker.
    colors.chkDay[5]->setChecked(true);
    colors.cmdColor->click();
    EXPECT_TRUE(user.done());
    EXPECT_EQ(colors.txtClr[5]->text(), QStringLiteral("#990000"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("#FFFFFF"), QStringLiteral("#FFFFFF")}))
        << "the second opening is not on the #3366CC chosen before";
    EXPECT_EQ(flags,
              (std::vector<int>{DialogFlags::ColorPreventFullOpen, DialogFlags::ColorPreventFullOpen}));
    run.End();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The real web-safe picker opens on the dialog's Color, taken to the nearest
// web-safe colour, only when its Flags ask for it; otherwise on white.
TEST(ColourDialogs, TheSafeColourDialogOpensOnItsColorOnlyWhenTheFlagsAskForIt) {
    struct Case {
        int flags;
        int color;  // red + 256 green + 65536 blue
        const char* shown;
    };
    // 0xCC6633 is "#3366CC", web-safe already. 0x123456 is 56 red, 34 green and 12 blue in
    // hexadecimal; the nearest steps of 33 are 66, 33 and 00, hence "#663300". The first two rows
    // show that a Color without ColorRGBInit is ignored, whatever the other flag says.
    const Case cases[] = {
        {DialogFlags::ColorPreventFullOpen, 0xCC6633, "#FFFFFF"},
        {0, 0xCC6633, "#FFFFFF"},
        {DialogFlags::ColorPreventFullOpen | DialogFlags::ColorRGBInit, 0xCC6633, "#3366CC"},
        {DialogFlags::ColorRGBInit, 0x123456, "#663300"},
    };
    QtDesktop qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CommonDialog dialog(QStringLiteral("CommonDialog2"));
        dialog.Flags = c.flags;
        dialog.Color = c.color;
        QString shown;
        DialogUser user({[&shown](QWidget& widget) {
            shown = markedSwatches(widget).join(u',');
            // Queued, so the picker is closed after this callback has returned and not in the
            // middle of it.
            QMetaObject::invokeMethod(&widget, "reject", Qt::QueuedConnection);
        }});
        EXPECT_FALSE(qt.ShowSafeColor(dialog)) << "cancelled";
        EXPECT_TRUE(user.done());
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(dialog.Color, c.color) << "a cancelled dialog keeps its Color";
    }
}

// The window in its light yellow, the frame behind the model month in its own
// yellow; the day boxes fill nothing of their own until they show a slot's
// colours, so the frame shows through them.
TEST_F(MonthEditors, TheColourWindowAndItsFrameShowTheirOwnColours) {
    frmColor& colors = program.form<frmColor>();
    const QColor lightYellow(255, 255, 192);
    const QColor yellow(255, 255, 128);
    // Slots 0 and 32 lie on the window itself and the days on the frame, so boxes of the same kind
    // must show two different yellows.
    const std::pair<QWidget*, QColor> parts[] = {
        {colors.Label1, lightYellow},     {colors.Label2, lightYellow},  {colors.chkDay[0], lightYellow},
        {colors.chkDay[32], lightYellow}, {colors.chkSafe, lightYellow}, {colors.Frame1, yellow},
        {colors.chkDay[1], yellow},       {colors.chkDay[31], yellow},
    };
    for (const auto& [part, color] : parts) {
        // The window is passed along with the part because a box that fills nothing shows what
        // lies behind it, which painting the box alone would miss.
        const QColor painted = paintedBackColor(colors, *part);
        EXPECT_EQ(painted.name().toStdString(), color.name().toStdString())
            << part->objectName().toStdString();
    }
}

// The day boxes pass Tab on to the next box, as the other boxes do, and are
// too small for scroll bars: their right-hand edge shows the box itself.
TEST_F(MonthEditors, TabLeavesADayBoxAndTheSmallBoxesShowNoScrollBars) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Show();
    // Three lines give a text box reason to show a scroll bar, which the check of the right-hand
    // edge needs in order to mean anything.
    events.Text[0]->setText(QStringLiteral("one\r\ntwo\r\nthree"));
    events.Text[0]->setFocus();
    QTest::keyClick(events.Text[0], Qt::Key_Tab);
    // A text box that kept the Tab key for itself would have put a tab into the text.
    EXPECT_EQ(dayText(events, 1), QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(events.focusWidget(), events.Text[1]);
    QTest::keyClick(events.Text[1], Qt::Key_Backtab);
    EXPECT_EQ(events.focusWidget(), events.Text[0]);

    const Painted painted(*events.Text[0]);
    // A strip 13 pixels wide that leaves out a 3 pixel frame: in a box 100 pixels wide it covers
    // columns 84 to 96. A scroll bar there would bring the share of white below the limit.
    const QRect rightEdge(painted.size().width() - 16, 3, 13, painted.size().height() - 6);
    EXPECT_GT(painted.share(QColor(255, 255, 255), rightEdge), 0.95);
}

TEST_F(MonthEditors, BackButtonImageIsMeasuredAndLargeOnesAreFlagged) {
    frmFooter& footer = program.form<frmFooter>();
    struct Case {
        int width, height;
        bool large;
    };
    // The limit is 150 pixels on either side and still counts as small: 150 by 150 passes without
    // a message, while a single side of 151 is enough to bring it.
    const Case cases[] = {{150, 150, false}, {151, 10, true}, {10, 151, true}, {88, 31, false}};
    for (const Case& c : cases) {
        DialogCheck check;
        check.flags = 0x80000;
        desktop.expectOpen(picture(c.width, c.height), check);
        if (c.large)
            desktop.expectMessage(
                QStringLiteral("This graphic is quite large.  It is recommended that you use the "
                               "resize button to change the size of this graphic image."),
                MsgIcon::Information);
        click(footer, QStringLiteral("cmdBB"));
        // The measured sizes are written with a blank in front, and the checks hold to it. The
        // picture goes to the viewer as well, even when it has been called large.
        EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" %1").arg(c.width));
        EXPECT_EQ(footer.txtBBHT->text(), QStringLiteral(" %1").arg(c.height));
        EXPECT_EQ(footer.txtBB->text(), QStringLiteral("button-%1x%2.png").arg(c.width).arg(c.height));
        EXPECT_TRUE(program.form<frmGrView>().picPV->hasPicture());
    }
}

TEST_F(MonthEditors, ResizeScalesTheLongerSideToTheChosenFactor) {
    frmFooter& footer = program.form<frmFooter>();
    struct Case {
        int width, height, option;
        QString wd, ht;
    };
    // The longer side takes the chosen size and the other follows in proportion, its fraction
    // dropped: 150 by 200 at 50 gives 150 * 50 / 200 = 37.5, so 37, and 40 by 30 at 150 gives
    // 112.5, so 112. Only the chosen side has the blank in front, and the square picture shows
    // that on a tie this is the height.
    const Case cases[] = {
        {200, 150, 3, QStringLiteral(" 100"), QStringLiteral("75")},
        {150, 200, 1, QStringLiteral("37"), QStringLiteral(" 50")},
        {80, 80, 0, QStringLiteral("25"), QStringLiteral(" 25")},
        {40, 30, 5, QStringLiteral(" 150"), QStringLiteral("112")},
    };
    for (const Case& c : cases) {
        desktop.expectOpen(picture(c.width, c.height));
        if (c.width > 150 || c.height > 150)
            desktop.expectMessage(
                QStringLiteral("This graphic is quite large.  It is recommended that you use the "
                               "resize button to change the size of this graphic image."),
                MsgIcon::Information);
        click(footer, QStringLiteral("cmdBB"));
        // The callback runs while the dialog is open, during the click on cmdResize below. It
        // refers to the current case, which is still alive then.
        desktop.expectModal(QStringLiteral("frmResize"), [&](Form& dialog) {
            static_cast<frmResize&>(dialog).optSize[static_cast<std::size_t>(c.option)]->setChecked(true);
            click(dialog, QStringLiteral("cmdOK"));
        });
        click(footer, QStringLiteral("cmdResize"));
        EXPECT_EQ(footer.txtBBWd->text(), c.wd) << c.width << "x" << c.height;
        EXPECT_EQ(footer.txtBBHT->text(), c.ht) << c.width << "x" << c.height;
    }

    // The dialog is only hidden: "None" chosen now, the sizes stay.
    desktop.expectModal(QStringLiteral("frmResize"), [&](Form& dialog) {
        // The option chosen in the last case is still set, which shows that OK kept the dialog
        // loaded. "None" followed by closing through the title bar must leave that case's width of
        // 150.
        EXPECT_TRUE(static_cast<frmResize&>(dialog).optSize[5]->isChecked());
        static_cast<frmResize&>(dialog).optSize[6]->setChecked(true);
        closeThroughTitleBar(dialog);
    });
    click(footer, QStringLiteral("cmdResize"));
    EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" 150"));
}

// The sizes must be the 12000 by 9000 of the file even though the viewer holds a smaller picture.
// Resized to 100, the height becomes 9000 * 100 / 12000 = 75.
TEST_F(MonthEditors, ALargeBackButtonImageLoadsWithTheSizeFromItsFile) {
    frmFooter& footer = program.form<frmFooter>();
    desktop.expectOpen(LargePicturePath());
    desktop.expectMessage(QStringLiteral("This graphic is quite large.  It is recommended that you use the "
                                         "resize button to change the size of this graphic image."),
                          MsgIcon::Information);
    click(footer, QStringLiteral("cmdBB"));
    EXPECT_EQ(footer.txtBB->text(), QStringLiteral("large.png"));
    EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" 12000"));
    EXPECT_EQ(footer.txtBBHT->text(), QStringLiteral(" 9000"));
    EXPECT_TRUE(program.form<frmGrView>().picPV->hasPicture());

    // Resizing works from the picture's own size, not from the smaller preview.
    desktop.expectModal(QStringLiteral("frmResize"), [&](Form& dialog) {
        static_cast<frmResize&>(dialog).optSize[3]->setChecked(true);
        click(dialog, QStringLiteral("cmdOK"));
    });
    click(footer, QStringLiteral("cmdResize"));
    EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" 100"));
    EXPECT_EQ(footer.txtBBHT->text(), QStringLiteral("75"));
}

TEST_F(MonthEditors, TheViewerReturnsToTheWindowItsCaptionNames) {
    frmFooter& footer = program.form<frmFooter>();
    footer.txtURL->setText(QStringLiteral("somewhere"));
    footer.Show();
    // A double click replaces whatever stands in the address box with the bare beginning of a web
    // address.
    doubleClick(footer.txtURL);
    EXPECT_EQ(footer.txtURL->text(), QStringLiteral("http://"));

    desktop.expectOpen(picture(20, 10));
    click(footer, QStringLiteral("cmdBB"));
    footer.Show();
    frmGrView& viewer = program.form<frmGrView>();
    // Taken before cmdView, which enlarges the window. Each picture pixel counts as 15 units: the
    // 20 by 10 picture adds 10 * 15 + 50 = 200 to the height and 20 * 15 + 100 = 400 to the width.
    const int height = viewer.Height();
    const int width = viewer.Width();
    click(footer, QStringLiteral("cmdView"));
    EXPECT_EQ(viewer.cmdDone->text(), QStringLiteral("Back to Links"));
    EXPECT_EQ(viewer.Height(), height + 10 * 15 + 50);
    EXPECT_EQ(viewer.Width(), width + 20 * 15 + 100);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(footer.isVisible());
    click(viewer, QStringLiteral("cmdDone"));
    EXPECT_TRUE(footer.isVisible());
    // Going back to the links must not create the month window, which is why this test has not
    // called month() so far.
    EXPECT_FALSE(program.isLoaded<frmMonth>());

    // The caption alone decides where the viewer returns to, and it is compared exactly. In small
    // letters or empty it no longer names the links window, and the month is shown instead.
    for (const QString& caption : {QStringLiteral("back to links"), QString()}) {
        // The footer is still visible from the step before. Hiding it, and the month at the end of
        // each round, makes sure that what is visible afterwards was shown by this click.
        footer.hide();
        viewer.cmdDone->setText(caption);
        viewer.Show();
        click(viewer, QStringLiteral("cmdDone"));
        EXPECT_TRUE(month().isVisible()) << caption.toStdString();
        EXPECT_FALSE(footer.isVisible());
        month().hide();
    }
}

}  // namespace
}  // namespace kalivo::testing
