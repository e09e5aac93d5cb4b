#include "support/Flow.h"
#include "support/LargePicture.h"

#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmAddMulti.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmGrView.h"
#include "month_editors/frmResize.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kalivo::testing {
namespace {

const QString Start = QStringLiteral("Font = #000000 BackG = #FFFFFF");
const QString BackgroundOffer = QStringLiteral("Do you want to add background color to these days also?");
const QString ForegroundOffer = QStringLiteral("Do you want to add foreground color to these days also?");

class MonthEditors : public FlowTest {
protected:
    frmMonth& month() { return program.form<frmMonth>(); }

    void closeThroughTitleBar(QWidget& window) {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
    }

    QString picture(int width, int height) {
        const QString path = folder.filePath(QStringLiteral("button-%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    void offer(const QString& prompt, MsgResult answer) {
        desktop.expectMessage(prompt, MsgIcon::None, MsgButtons::YesNo, answer,
                              QStringLiteral("Add background?"));
    }

    QTemporaryDir folder;
};

QString dayText(frmAddEvent& events, int day) {
    return events.Text[static_cast<std::size_t>(day - 1)]->Text();
}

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
    click(events, QStringLiteral("cmdCancel"));
    EXPECT_TRUE(month().isVisible());
    EXPECT_FALSE(program.isLoaded<frmAddEvent>());
    EXPECT_TRUE(dayText(program.form<frmAddEvent>(), 4).isEmpty())
        << "the blank before July matches no month";
}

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

TEST_F(MonthEditors, ResetAllEventsActsOnlyOnYes) {
    month().cboMonth->setCurrentText(QStringLiteral("April"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Show();
    const QString question = QStringLiteral("Do you want to clear all listed events ?");
    desktop.expectMessage(question, MsgIcon::Critical, MsgButtons::YesNo, MsgResult::No,
                          QStringLiteral("Clear Events?"));
    click(events, QStringLiteral("cmdClear"));
    EXPECT_EQ(dayText(events, 15), QStringLiteral("Income Tax Filing Day"));

    desktop.expectMessage(question, MsgIcon::Critical, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Clear Events?"));
    desktop.expectMessage(QStringLiteral("The events have been reset."), MsgIcon::Information);
    click(events, QStringLiteral("cmdClear"));
    for (int day = 1; day <= 31; ++day) EXPECT_TRUE(dayText(events, day).isEmpty()) << day;
    EXPECT_EQ(events.focusWidget(), events.Text[0]);

    desktop.expectMessage(QStringLiteral("Double-click the desired day to add mulitple events for that day."),
                          MsgIcon::Information);
    click(events, QStringLiteral("cmdMulti"));
}

TEST_F(MonthEditors, SeveralEventsOfADayLoadFromTheDayBoxAndWriteBackToItAlone) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[11]->setText(QStringLiteral("A<BR>B<BR>"));
    events.Text[0]->setText(QStringLiteral("untouched"));
    events.Show();
    Q_EMIT events.Text[11]->doubleClicked();
    EXPECT_TRUE(program.DayText.isEmpty()) << "the split uses the day's text up";
    frmAddMulti& multi = program.form<frmAddMulti>();
    EXPECT_TRUE(multi.isVisible());
    EXPECT_FALSE(events.isVisible());
    EXPECT_EQ(multi.lblAdd->text(), QStringLiteral("Multiple Events For Day 12"));
    EXPECT_EQ(multi.cmdAdd->text(), QStringLiteral("Add Events For Day 12"));
    EXPECT_EQ(multi.txtM[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(multi.txtM[1]->text(), QStringLiteral("B"));

    multi.txtM[1]->clear();
    multi.txtM[2]->setText(QStringLiteral("C"));
    click(multi, QStringLiteral("cmdAdd"));
    EXPECT_EQ(dayText(events, 12), QStringLiteral("A<BR><BR>C<BR>"));
    EXPECT_EQ(dayText(events, 1), QStringLiteral("untouched"));
    EXPECT_FALSE(program.isLoaded<frmAddMulti>());
    EXPECT_TRUE(events.isVisible());
}

TEST_F(MonthEditors, ALongEventComesBackWhole) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    const QString picture = QStringLiteral("<IMG SRC=\"data:") + QString(40000, u'x') + QStringLiteral("\">");
    events.Text[2]->setText(picture + QStringLiteral("<BR>"));
    Q_EMIT events.Text[2]->doubleClicked();
    click(program.form<frmAddMulti>(), QStringLiteral("cmdAdd"));
    const QString back = dayText(events, 3);
    EXPECT_EQ(back.size(), picture.size() + 4);
    EXPECT_TRUE(back == picture + QStringLiteral("<BR>")) << back.left(40).toStdString() << " ... "
                                                         << back.right(40).toStdString();
}

TEST_F(MonthEditors, CancellingSeveralEventsChangesNoDayAndForgetsTheText) {
    month().cboMonth->setCurrentText(QStringLiteral("March"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[6]->setText(QStringLiteral("<BR>A<BR>"));
    Q_EMIT events.Text[6]->doubleClicked();
    frmAddMulti& multi = program.form<frmAddMulti>();
    EXPECT_EQ(multi.txtM[0]->text(), QStringLiteral("A"));
    multi.txtM[0]->setText(QStringLiteral("typed"));
    closeThroughTitleBar(multi);
    EXPECT_EQ(dayText(events, 7), QStringLiteral("<BR>A<BR>"));
    EXPECT_TRUE(program.DayText.isEmpty());
    EXPECT_TRUE(events.isVisible());

    Q_EMIT events.Text[6]->doubleClicked();
    EXPECT_EQ(program.form<frmAddMulti>().txtM[0]->text(), QStringLiteral("A"));
    click(program.form<frmAddMulti>(), QStringLiteral("cmdCancel"));
}

TEST_F(MonthEditors, AFreshColourWindowShowsTheStartSummaryAndTickingRefreshesTheTooltips) {
    frmColor& colors = program.form<frmColor>();
    EXPECT_EQ(colors.Label1->text(), Start);
    EXPECT_EQ(colors.Label2->text(), Start);
    EXPECT_TRUE(colors.chkDay[7]->toolTip().isEmpty());
    EXPECT_EQ(colors.txtClr[17]->objectName(), QStringLiteral("txtClr(17)"));
    EXPECT_FALSE(colors.txtBG[17]->isVisibleTo(&colors));
    colors.txtBG[7]->setText(QStringLiteral(" #C0C0C0 "));
    colors.chkDay[5]->setChecked(true);
    EXPECT_EQ(colors.chkDay[1]->toolTip(), Start);
    EXPECT_EQ(colors.chkDay[7]->toolTip(), QStringLiteral("Font = #000000 BackG = #C0C0C0"));
    EXPECT_TRUE(colors.chkDay[0]->toolTip().isEmpty());
    EXPECT_TRUE(colors.chkDay[32]->toolTip().isEmpty());
}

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
    colors.chkDay[32]->setChecked(true);
    DialogCheck plain;
    plain.flags = 0;
    desktop.expectColor(0x0000FF, plain);
    offer(BackgroundOffer, MsgResult::No);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[32]->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(colors.txtBG[32]->text(), QStringLiteral("#FFFFFF"));
    for (QLineEdit* weekday : colors.txtDay) {
        EXPECT_EQ(weekday->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(weekday->palette().color(QPalette::Base), QColor(255, 255, 255));
    }
    EXPECT_FALSE(colors.chkDay[32]->isChecked());
    EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #FF0000 BackG = #FFFFFF"));
    EXPECT_EQ(colors.Label2->text(), Start);
}

TEST_F(MonthEditors, ChainedOffersRunUntilNoAndACancelKeepsTheFirstColour) {
    frmColor& colors = program.form<frmColor>();
    colors.chkDay[3]->setChecked(true);
    desktop.expectColor(0x000000);
    offer(BackgroundOffer, MsgResult::Yes);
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
    colors.chkDay[3]->setChecked(true);
    colors.chkDay[17]->setChecked(true);
    desktop.expectColor(0x0000FF);
    offer(BackgroundOffer, MsgResult::No);
    click(colors, QStringLiteral("cmdColor"));

    colors.txtBG[0]->setText(QStringLiteral("#ffffff"));
    colors.chkDay[0]->setChecked(true);
    colors.chkDay[32]->setChecked(true);
    desktop.expectColor(0x0000FF);
    click(colors, QStringLiteral("cmdColor"));
}

TEST_F(MonthEditors, SafeColoursChangeOnlyTheFontDialog) {
    frmColor& colors = program.form<frmColor>();
    colors.chkSafe->setChecked(true);
    colors.chkDay[0]->setChecked(true);
    DialogCheck safe;
    safe.flags = 4;
    desktop.expectSafeColor(0x336699, safe);
    offer(BackgroundOffer, MsgResult::Yes);
    DialogCheck plain;
    plain.flags = 0;
    desktop.expectColor(0xFFFFFF, plain);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.txtClr[0]->text(), QStringLiteral("#996633"));
    EXPECT_EQ(colors.txtBG[0]->text(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(colors.txtDate[30]->palette().color(QPalette::Text), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(colors.Label2->text(), QStringLiteral("Font = #996633 BackG = #FFFFFF"));
}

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
    EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #222222 BackG = #FFFFFF"));
    EXPECT_EQ(colors.focusWidget(), colors.cmdColor);
}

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
}

TEST_F(MonthEditors, BackButtonImageIsMeasuredAndLargeOnesAreFlagged) {
    frmFooter& footer = program.form<frmFooter>();
    struct Case {
        int width, height;
        bool large;
    };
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
        EXPECT_TRUE(static_cast<frmResize&>(dialog).optSize[5]->isChecked());
        static_cast<frmResize&>(dialog).optSize[6]->setChecked(true);
        closeThroughTitleBar(dialog);
    });
    click(footer, QStringLiteral("cmdResize"));
    EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" 150"));
}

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
    Q_EMIT footer.txtURL->doubleClicked();
    EXPECT_EQ(footer.txtURL->text(), QStringLiteral("http://"));

    desktop.expectOpen(picture(20, 10));
    click(footer, QStringLiteral("cmdBB"));
    footer.Show();
    frmGrView& viewer = program.form<frmGrView>();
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
    EXPECT_FALSE(program.isLoaded<frmMonth>());

    for (const QString& caption : {QStringLiteral("back to links"), QString()}) {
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
