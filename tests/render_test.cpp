/*
 * Opens the program's windows one test at a time and inspects them as laid out on screen. Each
 * test takes its windows from program, brings them into the state to be looked at and passes them
 * to check, which shows, grabs and measures them. Where a step raises a dialog, its answer is
 * queued on desktop first, because the dialog comes up while the click or the showing is still
 * running. Some tests go through one window to prepare another, so the order of their steps
 * matters.
 */
#include "support/Flow.h"

#include "generators/DayEventWindows.h"
#include "generators/frmDay.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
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
#include "shell/frmAbout.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"
#include "shell/frmSplash.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

namespace kalivo::testing {
namespace {

// Grabs every window to a PNG (in KALIVO_SCREENSHOTS when it is set, named
// after the window or as given) and checks that every control lies wholly
// inside its window and inside the control that holds it, and that no caption
// of a label or button is cut off with the fonts installed.
class Render : public FlowTest {
protected:
    // The window stays shown afterwards, so a test may go on to grab it again. The layout checks
    // are EXPECTs, so one run reports every badly placed control instead of stopping at the first.
    void check(Form& window, const QString& shotName = {}) {
        window.Show();
        // Pending layout and paint events have to run before the sizes and the picture are taken,
        // otherwise the geometry could still be the one from before showing.
        QCoreApplication::processEvents();
        const QPixmap picture = window.grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("KALIVO_SCREENSHOTS");
        // Without the variable the string is empty and no file is written, but the checks below
        // still run.
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            picture.save(QDir(folder).filePath((shotName.isEmpty() ? window.objectName() : shotName) +
                                               QStringLiteral(".png")));
        }
        // findChildren goes down through the whole tree, so controls nested in frames are measured
        // as well as direct children.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            // Asks whether the child would show if the window did, so controls that are hidden on
            // purpose are left out.
            if (!child->isVisibleTo(&window)) continue;
            // Qt's own parts of a control (scroll bars, viewports) are the control's business.
            if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const std::string name =
                window.objectName().toStdString() + "." + child->objectName().toStdString();
            // A child's position is relative to its parent, so it has to be mapped to the window
            // before it is compared with the window's rectangle. The second check needs no
            // mapping, since geometry() is already in the parent's coordinates.
            const QRect inWindow(child->mapTo(&window, QPoint(0, 0)), child->size());
            EXPECT_TRUE(window.rect().contains(inWindow)) << name << " lies outside its window";
            EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry()))
                << name << " lies outside " << child->parentWidget()->objectName().toStdString();
            // Check boxes are QAbstractButtons too, so their captions are measured along with
            // those of push buttons.
            if (!qobject_cast<QLabel*>(child) && !qobject_cast<QAbstractButton*>(child)) continue;
            const QSize need = child->minimumSizeHint();
            EXPECT_GE(child->width(), need.width()) << window.objectName().toStdString() << "."
                                                    << child->objectName().toStdString() << " is clipped";
            EXPECT_GE(child->height(), need.height()) << window.objectName().toStdString() << "."
                                                      << child->objectName().toStdString() << " is clipped";
        }
    }
};

TEST_F(Render, ShellWindows) {
    // Has to be in place before the first window is shown, as a message may come up while check is
    // running.
    desktop.expectAnyMessage(MsgIcon::Information);
    check(program.form<frmSplash>());
    check(program.form<frmKalivo>());
    check(program.form<frmAbout>());
    check(program.form<frmHelp>());
}

TEST_F(Render, YearWindowsAndTheirPage) {
    check(program.form<frmYr>());
    check(program.form<frmFisYr>());
    // The year goes in before the handler is called directly, so that frmData is measured in the
    // state the handler leaves it in.
    program.form<frmYr>().txtYr->setText(QStringLiteral("2027"));
    program.form<frmYr>().cmdCreate_Click();
    check(program.form<frmData>());
}

TEST_F(Render, DayAndQuarterWindows) {
    check(program.form<frmDay>());
    check(program.form<AddDayEvent>());
    check(program.form<AddDayHHEvent>());
    check(program.form<frmQtr>());
}

TEST_F(Render, MonthWindowAndItsEditors) {
    check(program.form<frmMonth>());
    check(program.form<frmAddEvent>());
    check(program.form<frmAddMulti>());
    check(program.form<frmColor>());
    check(program.form<frmFooter>());
    check(program.form<frmRecur>());
    check(program.form<frmResize>());
    check(program.form<frmGrView>());
}

TEST_F(Render, ColourWindowWithItsSlotsSet) {
    frmColor& colors = program.form<frmColor>();
    colors.Show();
    // Day numbers, two days and the weekday heading, in a font colour and a background.
    for (const std::size_t slot : {std::size_t{0}, std::size_t{5}, std::size_t{17}, std::size_t{32}})
        colors.chkDay[slot]->setChecked(true);
    // The answers are queued in the order the click asks for them: font colour, the question about
    // a background, then the background colour. Colours are numbers with red in the lowest byte,
    // so 0x0000C0 appears in the label as #C00000 and 0xC0FFFF as #FFFFC0.
    desktop.expectColor(0x0000C0);
    desktop.expectMessage(QStringLiteral("Do you want to add background color to these days also?"),
                          MsgIcon::None, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Add background?"));
    desktop.expectColor(0xC0FFFF);
    click(colors, QStringLiteral("cmdColor"));
    EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #C00000 BackG = #FFFFC0"));
    check(colors, QStringLiteral("frmColor-slots"));
}

TEST_F(Render, ViewerWithANarrowPicture) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("narrow.png"));
    QImage narrow(12, 90, QImage::Format_RGB32);
    narrow.fill(QColor(0x80, 0x00, 0x80));
    ASSERT_TRUE(narrow.save(path, "PNG"));
    frmMonth& month = program.form<frmMonth>();
    month.Show();
    desktop.expectOpen(path);
    // The file chosen here is what cmdView shows next, so the two clicks cannot change places.
    click(month, QStringLiteral("cmdGraphic"));
    click(month, QStringLiteral("cmdView"));
    frmGrView& viewer = program.form<frmGrView>();
    check(viewer, QStringLiteral("frmGrView-narrow"));
    const QImage shot = viewer.grab().toImage();
    // Point (11, 89) is the last pixel of a 12 by 90 picture drawn at its own size from the corner
    // of picPV. A picture scaled down or cut short from that corner would not reach it.
    EXPECT_EQ(shot.pixelColor(viewer.picPV->mapTo(&viewer, QPoint(11, 89))), QColor(0x80, 0x00, 0x80));
}

}  // namespace
}  // namespace kalivo::testing
