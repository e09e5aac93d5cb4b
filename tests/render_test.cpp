#include "support/Flow.h"

#include "generators/DayEventWindows.h"
#include "generators/frmDay.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
#include "month/frmMonth.h"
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
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace kalivo::testing {
namespace {

// Grabs every window to a PNG (in KALIVO_SCREENSHOTS when it is set) and checks
// that no caption of a label or button is cut off with the fonts installed.
class Render : public FlowTest {
protected:
    void check(Form& window) {
        window.Show();
        QCoreApplication::processEvents();
        const QPixmap picture = window.grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("KALIVO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            picture.save(QDir(folder).filePath(window.objectName() + QStringLiteral(".png")));
        }
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (!child->isVisibleTo(&window)) continue;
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
    desktop.expectAnyMessage(MsgIcon::Information);
    check(program.form<frmSplash>());
    check(program.form<frmKalivo>());
    check(program.form<frmAbout>());
    check(program.form<frmHelp>());
}

TEST_F(Render, YearWindowsAndTheirPage) {
    check(program.form<frmYr>());
    check(program.form<frmFisYr>());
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

}  // namespace
}  // namespace kalivo::testing
