/*
 * Times the building of one month page from a fixed set of inputs. The same inputs take two paths:
 * typed into the program's windows to get the reference page, and handed directly to MonthPage,
 * which is the part timed. Registration compares the two results, so a field added to the inputs
 * has to be carried into the windows as well, or the pages may differ and nothing is registered.
 */
#include "PageBench.h"

#include "month/MonthPage.h"
#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kalivo::bench {

namespace {

// A six-row month with every piece of the page in use.
MonthPageInputs FullMarch2024() {
    MonthPageInputs in;
    in.txtTitle = QStringLiteral("Spring Schedule");
    in.chkBold = in.chkItalic = true;
    in.cboMonth = QStringLiteral("March");
    in.txtYear = QStringLiteral("2024");
    in.txtBckGrnd = QStringLiteral("paper.jpg");
    in.BackgroundPath = QStringLiteral("/home/ann/pictures/paper.jpg");
    in.txtGraphic = QStringLiteral("tulips.png");
    in.GraphicPath = QStringLiteral("/home/ann/pictures/tulips.png");
    in.txtGrWd = QStringLiteral(" 120");
    in.txtGrHt = QStringLiteral(" 45");
    in.txtPre = QStringLiteral("Club dates for March");
    in.txtPost = QStringLiteral("All meetings start at 7 pm.");
    in.chkLink = true;
    // The values are matched to the footer's fields by position, so their order has to follow the
    // declaration.
    in.footer = {QStringLiteral("http://club.example/index.htm"),
                 QStringLiteral("main"),
                 QStringLiteral("back.gif"),
                 QStringLiteral("88"),
                 QStringLiteral("31"),
                 QStringLiteral("Ann Example"),
                 QStringLiteral("555-0142"),
                 QStringLiteral("ann@club.example")};
    in.border = BorderPreset::Thick;
    // Fills eleven days, 1, 4, 7 and so on to 31, and leaves the others empty; day 4 gets "Room 4"
    // at index 3.
    for (int d = 1; d <= 31; d += 3) in.dayTexts[d - 1] = QStringLiteral("Meeting<BR>\r\nRoom %1<BR>").arg(d);
    in.colors[NumericSlot] = {QStringLiteral("#FFFFFF"), QStringLiteral("#000080")};
    in.colors[17] = {QStringLiteral("#008000"), QStringLiteral("#CCFFCC")};
    // March 2024 has 31 days and begins on a Friday, the sixth column of a week that starts on
    // Sunday: 5 blank cells + 31 days = 36, one more than five rows hold. ProgramsPage never
    // passes this row on, so it has to agree with what the window makes of "March" and "2024".
    in.month = MonthRow{6, 31, 6};
    return in;
}

// The same inputs typed into the month window and its editors, then "Create
// Calendar". The picture paths are the ones the pickers would have kept.
QString ProgramsPage(const MonthPageInputs& in) {
    ProgramRun run;
    Program& program = run.program;
    frmMonth& month = program.form<frmMonth>();
    month.txtTitle->setText(in.txtTitle);
    month.chkBold->setChecked(in.chkBold);
    month.chkCenter->setChecked(in.chkCenter);
    month.chkItalic->setChecked(in.chkItalic);
    month.cboMonth->setCurrentText(in.cboMonth);
    month.txtYear->setText(in.txtYear);
    month.txtBckGrnd->setText(in.txtBckGrnd);
    program.BackgroundPath = in.BackgroundPath;
    month.txtGraphic->setText(in.txtGraphic);
    program.GraphicPath = in.GraphicPath;
    month.txtGrWd->setText(in.txtGrWd);
    month.txtGrHt->setText(in.txtGrHt);
    month.txtPre->setText(in.txtPre);
    month.txtPost->setText(in.txtPost);
    month.chkLink->setChecked(in.chkLink);
    // Only the thick preset is carried over; inputs with another border would need their own
    // button set here.
    month.optThick->setChecked(in.border == BorderPreset::Thick);
    frmFooter& footer = program.form<frmFooter>();
    footer.txtURL->setText(in.footer.txtURL);
    footer.txtFrame->setText(in.footer.txtFrame);
    footer.txtBB->setText(in.footer.txtBB);
    footer.txtBBWd->setText(in.footer.txtBBWd);
    footer.txtBBHT->setText(in.footer.txtBBHT);
    footer.txtII->setText(in.footer.txtII);
    footer.txtPhone->setText(in.footer.txtPhone);
    footer.txtEMail->setText(in.footer.txtEMail);
    frmAddEvent& events = program.form<frmAddEvent>();
    for (int day = 1; day <= DayBoxCount; ++day)
        events.Text[static_cast<std::size_t>(day - 1)]->setText(
            in.dayTexts[static_cast<std::size_t>(day - 1)]);
    frmColor& colors = program.form<frmColor>();
    // Every slot is written, also those the inputs leave at their initial value, so that no colour
    // the window starts with stays in the reference page.
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        colors.txtClr[static_cast<std::size_t>(slot)]->setText(
            in.colors[static_cast<std::size_t>(slot)].font);
        colors.txtBG[static_cast<std::size_t>(slot)]->setText(
            in.colors[static_cast<std::size_t>(slot)].background);
    }
    // Pressed last, once all the windows hold their inputs; the page is then read before `run` and
    // its windows are destroyed on return.
    month.cmdMake->click();
    return OutputPage(program);
}

}  // namespace

void RegisterMonthPages() {
    const MonthPageInputs in = FullMarch2024();
    // The window run happens once, here, outside the timed loop. The lambda keeps its own copy of
    // the inputs because the benchmark runs after this function has returned.
    RegisterPage("MonthPage March 2024", ProgramsPage(in), [in] { return MonthPage(in); });
}

}  // namespace kalivo::bench
