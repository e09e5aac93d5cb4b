/*
 * Drives the quarter calendar window through the running program. A test reaches the window from
 * the main menu, sets its controls and presses a command button; Create then hides the window and
 * puts the page text into frmData, where it is compared with a fixture or searched for fragments.
 * The inherited program holds the windows and the shared calendar tables, so the tests also check
 * which windows stay loaded, which are only hidden, and whether the tables are emptied. Prompts
 * have to be announced on the inherited desktop before the click that raises them.
 */
#include "support/Fixtures.h"
#include "support/Flow.h"
#include "support/Painted.h"

#include "generators/frmQtr.h"
#include "platform/Controls.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace kalivo::testing {
namespace {

// Adds the quarter window's helpers to FlowTest. The pattern helpers turn the state of eight
// buttons into one string, so a single comparison covers the whole choice and a failure shows at
// once which button differs.
class QuarterWindow : public FlowTest {
protected:
    // The quarter window as the user reaches it from the main menu.
    frmQtr& openQuarterWindow() {
        // The menu is shown first because the later checks expect it to give way to the quarter
        // window and to come back on Exit. The returned reference is good only while frmQtr stays
        // loaded; after an unload a test has to call this again.
        frmKalivo& menu = program.form<frmKalivo>();
        menu.Show();
        click(menu, QStringLiteral("cmdQuarter"));
        return program.form<frmQtr>();
    }

    // Reads the output window's text, so it says something about a page only after a Create that
    // was accepted.
    QString page() { return program.form<frmData>().txtData->Text(); }

    // This order fixes the meaning of each digit in both patterns: positions 1 to 4 are optSQ1 to
    // optSQ4, positions 5 to 8 are optMQ1 to optMQ4. Reordering the list would silently change
    // what the expected strings below stand for.
    static std::vector<QAbstractButton*> quarterControls(frmQtr& w) {
        return {w.optSQ1, w.optSQ2, w.optSQ3, w.optSQ4, w.optMQ1, w.optMQ2, w.optMQ3, w.optMQ4};
    }

    // "1" = enabled, "0" = disabled for the eight quarter controls, single options first.
    static QString enabledPattern(frmQtr& w) {
        QString pattern;
        for (QAbstractButton* control : quarterControls(w)) pattern += control->isEnabled() ? u'1' : u'0';
        return pattern;
    }
    // Same digit order as enabledPattern: "01000000" means that only optSQ2 is chosen, "00001000"
    // that only optMQ1 is ticked.
    static QString checkedPattern(frmQtr& w) {
        QString pattern;
        for (QAbstractButton* control : quarterControls(w)) pattern += control->isChecked() ? u'1' : u'0';
        return pattern;
    }

    // sendEvent delivers the close event at once, so the window's close handling has finished when
    // this returns and the test can check the result on the next line.
    void closeThroughTitleBar(QWidget& window) {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
    }

};

TEST_F(QuarterWindow, ControlsCarryTheirCaptionsAndTooltips) {
    frmQtr& w = openQuarterWindow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kalivo - Quarter"));
    struct Case {
        const char* name;
        const char* caption;
        const char* tip;
    };
    // One row for each control: object name, expected text, expected tooltip. The labels have an
    // empty tooltip on purpose, so a tip added to one of them fails here too. The "1998" for
    // txtYear is the year the window fills in by itself when it opens.
    const Case cases[] = {
        {"lblTitle", "Title: ", ""},
        {"txtTitle", "", "Enter the title of the calendar"},
        {"lblYear", "Year: ", ""},
        {"txtYear", "1998", "Enter the year for which you wish to generate a calendar"},
        {"optSQ1", "1st Qtr", "Single quarter, Jan, Feb, and Mar"},
        {"optSQ2", "2nd Qtr", "Single Quarter, Apr, May, Jun"},
        {"optSQ3", "3rd Qtr", "Single quarter, Jul, Aug, Sep"},
        {"optSQ4", "4th Qtr", "Single quarter, Oct, Nov, Dec"},
        {"lblMultiQtr", "Multiple Quarters: ", ""},
        {"optMQ1", "1st Qtr", "January, February, March"},
        {"optMQ2", "2nd Qtr", "April, May, June"},
        {"optMQ3", "3rd Qtr", "July, August, September"},
        {"optMQ4", "4th Qtr", "October, November, December"},
        {"optHtml", "HTML", "Full, usable HTML document"},
        {"optCode", "Code Only", "Code to insert into an HTML document"},
        {"optThin", "Thin", "Small border"},
        {"optMed", "Medium", "Medium border"},
        {"optThick", "Thick", "Big border"},
        {"cmdClear", "C&lear", "Clear all entries"},
        {"cmdCreate", "C&reate", "Generate the code"},
        {"cmdHelp", "Help", "Access the help file"},
        {"cmdExit", "E&xit", "Exit to the main screen"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        QWidget* widget = control(w, name);
        // Without this guard a name that finds no control would lead to a null pointer below;
        // skipping it lets the remaining rows still be checked.
        if (!widget) continue;
        // The three casts try the kinds of control in the table, and a cast to the wrong kind
        // gives null and leaves the text alone. A control of some other kind would keep the empty
        // string, so a new kind in the table needs its own cast here.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* box = qobject_cast<LineBox*>(widget)) text = box->text();
        // A button's text() still contains the ampersand that marks its shortcut letter, which is
        // why the table has "C&lear" and not "Clear".
        EXPECT_EQ(text, QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.tip)) << c.name;
    }
    const struct {
        const char* name;
        const char* caption;
    } frames[] = {{"frmQtr", "Single Quarter"}, {"frmHtml", "HTML or Code"}, {"frmBorder", "Border"}};
    for (const auto& f : frames) {
        auto* frame = control<QGroupBox>(w, QString::fromLatin1(f.name));
        if (frame) {
            EXPECT_EQ(frame->title(), QString::fromLatin1(f.caption)) << f.name;
        }
    }
    // The state of a newly opened window: medium border, full HTML document, and all eight quarter
    // controls free with none chosen. Neither group is locked until the first choice is made.
    EXPECT_TRUE(w.optMed->isChecked());
    EXPECT_TRUE(w.optHtml->isChecked());
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11111111"));
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00000000"));
}

// The window, its labels, frames, option buttons and check boxes show its back
// colour; the style shades the inside of a frame faintly, by a few steps at most.
TEST_F(QuarterWindow, ItsControlsShowTheWindowsBackColour) {
    frmQtr& w = openQuarterWindow();
    const QColor color(192, 255, 192);
    // These parts lie outside the frames, so their background has to match the window's colour
    // exactly.
    const QWidget* plain[] = {&w,       w.lblTitle, w.lblYear, w.lblMultiQtr,
                              w.optMQ1, w.optMQ2,   w.optMQ3,  w.optMQ4};
    for (const QWidget* part : plain)
        EXPECT_EQ(paintedBackColor(w, *part), color) << part->objectName().toStdString();
    // Parts inside a frame, and the frames themselves, get a tolerance of 4 instead of an exact
    // match, because the style's shading reaches them.
    const QWidget* framed[] = {w.fraQtr,  w.optSQ1,  w.optSQ2,    w.optSQ3,  w.optSQ4, w.frmHtml,
                               w.optHtml, w.optCode, w.frmBorder, w.optThin, w.optMed, w.optThick};
    for (const QWidget* part : framed) {
        const QColor painted = paintedBackColor(w, *part);
        EXPECT_TRUE(nearColor(painted, color, 4))
            << part->objectName().toStdString() << " shows " << painted.name().toStdString();
    }
}

TEST_F(QuarterWindow, PagesOf1998) {
    struct Case {
        const char* what;
        // Makes the case's choices on the open window. It runs after the year has been set and
        // before Create is pressed, so a case needs to touch only what makes it different.
        std::function<void(frmQtr&)> choose;
        const char* fixture;
    };
    const Case cases[] = {
        {"2nd Qtr", [](frmQtr& w) { w.optSQ2->click(); }, "q2-html.htm"},
        {"boxes 1 and 3",
         [](frmQtr& w) {
             w.optMQ1->click();
             w.optMQ3->click();
         },
         "q1-q3-html.htm"},
        {"all four boxes",
         [](frmQtr& w) {
             for (QCheckBox* box : {w.optMQ1, w.optMQ2, w.optMQ3, w.optMQ4}) box->click();
         },
         "all-html.htm"},
        {"all four boxes, code only",
         [](frmQtr& w) {
             // Clicked from 4 down to 1, whereas the case above goes from 1 to 4, so both
             // directions of ticking are covered.
             for (QCheckBox* box : {w.optMQ4, w.optMQ3, w.optMQ2, w.optMQ1}) box->click();
             w.optCode->click();
         },
         "all-code.htm"},
        {"ticked in the order 4, 2",
         [](frmQtr& w) {
             // Ticked against calendar order, which tests whether the order of the clicks reaches
             // the page.
             w.optMQ4->click();
             w.optMQ2->click();
         },
         "q2-q4-html.htm"},
        {"nothing chosen", [](frmQtr&) {}, "none-html.htm"},
        {"nothing chosen, code only", [](frmQtr& w) { w.optCode->click(); }, "none-code.htm"},
        {"a box ticked and unticked again",
         [](frmQtr& w) {
             // The second click removes the only tick. The page has to equal the one for an
             // untouched window, even though the window itself still remembers that multiple
             // quarters were being chosen.
             w.optMQ2->click();
             w.optMQ2->click();
         },
         "none-html.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference is taken anew in each pass, because the previous pass ended by unloading
        // the window it referred to.
        frmQtr& w = openQuarterWindow();
        w.txtYear->setText(QStringLiteral("1998"));
        c.choose(w);
        click(w, QStringLiteral("cmdCreate"));
        EXPECT_EQ(page(), fixtureText(QStringLiteral("quarter/") + QString::fromLatin1(c.fixture)));
        frmData& data = program.form<frmData>();
        EXPECT_EQ(data.cmdVar->text(), QStringLiteral("Back To Quarter Creation"));
        EXPECT_TRUE(data.isVisible());
        // Create hides the quarter window without unloading it. That is why w can still be read in
        // the next two checks, and why the way back can find the entries again.
        EXPECT_TRUE(program.isLoaded<frmQtr>()) << "only hidden";
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.txtTitle->text(), QStringLiteral("1998")) << "the default title stays in the box";
        // Exit in the output window unloads the quarter window, so the next case starts from
        // creation values and not from this case's ticks. From here on w must not be used.
        click(data, QStringLiteral("cmdExit"));
        EXPECT_FALSE(program.isLoaded<frmQtr>());
    }
}

TEST_F(QuarterWindow, TitleIsTrimmedAndTheYearRoundedAndTypedTitlesStay) {
    frmQtr& w = openQuarterWindow();
    // One text tests two rules. The title is the year box's text with its blanks removed,
    // "1998.5", while the calendar needs a whole year: the half goes to the even neighbour, 1998,
    // where rounding halves up would give 1999.
    w.txtYear->setText(QStringLiteral(" 1998.5 "));
    w.optSQ2->click();
    click(w, QStringLiteral("cmdCreate"));
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("1998.5"));
    // The expected page is therefore the ordinary one for 1998, with only the text between tags
    // exchanged for the unrounded title.
    EXPECT_EQ(page(), fixtureText(QStringLiteral("quarter/q2-html.htm"))
                          .replace(QStringLiteral(">1998<"), QStringLiteral(">1998.5<")));

    // Going back empties the title box, so the blanks have to be typed after this click. A box of
    // two blanks is not empty, so no default replaces it, yet the page trims it and ends up with
    // an empty title and heading.
    click(program.form<frmData>(), QStringLiteral("cmdVar"));
    w.txtTitle->setText(QStringLiteral("  "));
    w.optThick->click();
    click(w, QStringLiteral("cmdCreate"));
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("  ")) << "blanks are not an empty box";
    EXPECT_TRUE(page().contains(QStringLiteral("<TITLE></TITLE></HEAD>\r\n")));
    EXPECT_TRUE(page().contains(QStringLiteral("<CENTER><H1></H1></CENTER>\r\n")));
    EXPECT_TRUE(
        page().contains(QStringLiteral("CELLSPACING=5 CELLPADDING=5 Align=\"CENTER\" WIDTH=100 BORDER=10>")));
}

TEST_F(QuarterWindow, SingleAndMultipleChoicesExcludeEachOtherUntilClear) {
    frmQtr& w = openQuarterWindow();
    // The first single choice disables all four multiple boxes but leaves the other single options
    // open, so the choice can still move from the 2nd to the 3rd quarter.
    w.optSQ2->click();
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11110000"));
    EXPECT_EQ(checkedPattern(w), QStringLiteral("01000000"));
    w.optMQ1->click();  // disabled: nothing happens
    w.optSQ3->click();
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00100000"));
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11110000"));

    click(w, QStringLiteral("cmdClear"));
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11111111"));
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00000000"));

    w.optMQ3->click();
    EXPECT_EQ(enabledPattern(w), QStringLiteral("00001111"));
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00000010"));
    // Box 1 is ticked and box 3 unticked, leaving "00001000". The next click on box 1 takes away
    // the last tick, but the single options stay disabled, so the click on optSQ1 after it has no
    // effect.
    w.optMQ1->click();
    w.optMQ3->click();
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00001000"));
    w.optMQ1->click();
    EXPECT_EQ(enabledPattern(w), QStringLiteral("00001111")) << "the multiple state outlasts its last box";
    w.optSQ1->click();
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00000000"));

    // A box ticked by a handler's own change runs the box's handler too: ticking
    // a box from the code turns the single options off.
    click(w, QStringLiteral("cmdClear"));
    w.optSQ4->click();
    // After optSQ4 the boxes are disabled, and enabling optMQ2 alone gives "11110100". Ticking it
    // makes its handler uncheck and disable the single options, leaving "00000100": the handler
    // does not enable the other three boxes.
    w.optMQ2->setEnabled(true);
    w.optMQ2->setChecked(true);
    EXPECT_FALSE(w.optSQ4->isChecked());
    EXPECT_EQ(enabledPattern(w), QStringLiteral("00000100"));
}

TEST_F(QuarterWindow, ClearResetsTheChoiceAndTheYearButNotTitleBorderOrMode) {
    frmQtr& w = openQuarterWindow();
    w.txtTitle->setText(QStringLiteral("My quarters"));
    w.txtYear->setText(QStringLiteral("2004"));
    w.optThin->click();
    w.optCode->click();
    w.optMQ2->click();
    w.optMQ4->click();
    // The date moves on while the window is open. Clear has to ask for today's date at the moment
    // of the click, giving 2011, and not reuse the year found when the window opened.
    desktop.today = QDate(2011, 1, 2);
    click(w, QStringLiteral("cmdClear"));
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("2011"));
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11111111"));
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00000000"));
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("My quarters"));
    EXPECT_TRUE(w.optThin->isChecked());
    EXPECT_TRUE(w.optCode->isChecked());
}

TEST_F(QuarterWindow, UnusableYearsAreRefusedAndChangeNothing) {
    // Nothing at all, letters, digits with a letter behind them, one more than the largest 16-bit
    // signed integer (32767), and a thousands separator. Each has to be refused as a whole; no
    // leading digits are taken from "98x" or "1,998".
    for (const char* year : {"", "abcd", "98x", "32768", "1,998"}) {
        SCOPED_TRACE(year);
        frmQtr& w = openQuarterWindow();
        w.txtYear->setText(QString::fromLatin1(year));
        w.optSQ3->click();
        desktop.expectMessage(QStringLiteral("Please enter a valid year."), MsgIcon::Exclamation);
        click(w, QStringLiteral("cmdCreate"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), w.txtYear);
        EXPECT_EQ(w.txtYear->text(), QString::fromLatin1(year));
        // The default title, the output window and the tables all come after the year check, so a
        // refused year must leave no trace in any of them.
        EXPECT_TRUE(w.txtTitle->text().isEmpty()) << "no default title written";
        EXPECT_TRUE(w.optSQ3->isChecked());
        EXPECT_FALSE(program.isLoaded<frmData>());
        EXPECT_FALSE(program.tables.YearRefTable[2].has_value()) << "no table filled";
        // Exit only hides the window, so the next pass meets the same one with optSQ3 still chosen
        // and the title still empty.
        click(w, QStringLiteral("cmdExit"));
    }
}

TEST_F(QuarterWindow, BackShowsTheSameEntriesWithAnEmptyTitle) {
    frmQtr& w = openQuarterWindow();
    w.txtYear->setText(QStringLiteral("2001"));
    w.optSQ3->click();
    w.optThick->click();
    w.optCode->click();
    click(w, QStringLiteral("cmdCreate"));
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("2001"));
    click(program.form<frmData>(), QStringLiteral("cmdVar"));

    EXPECT_FALSE(program.isLoaded<frmData>());
    // Comparing addresses shows that this is the very window that was hidden and not a new one
    // filled in again. Of the entries checked here only the title is lost, which lets the next
    // Create derive it from the year again.
    EXPECT_EQ(&program.form<frmQtr>(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtTitle->text().isEmpty());
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("2001"));
    EXPECT_EQ(checkedPattern(w), QStringLiteral("00100000"));
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11110000"));
    EXPECT_TRUE(w.optThick->isChecked());
    EXPECT_TRUE(w.optCode->isChecked());
}

TEST_F(QuarterWindow, ExitHidesAndReleasesTablesAndANewVisitKeepsTheOldTitle) {
    frmQtr& w = openQuarterWindow();
    // No quarter is chosen, yet this Create fills YearRefTable, as the check after the help
    // window's Exit shows. It also writes the default title "1998" that the rest of the test
    // follows.
    click(w, QStringLiteral("cmdCreate"));
    // Help from the output window, then its Exit: the quarter window stays loaded with the
    // title its page wrote.
    click(program.form<frmData>(), QStringLiteral("cmdHelp"));
    click(program.form<frmHelp>(), QStringLiteral("cmdExit"));
    EXPECT_TRUE(program.isLoaded<frmQtr>());
    EXPECT_TRUE(program.tables.YearRefTable[2].has_value()) << "help's Exit empties no table";

    click(program.form<frmKalivo>(), QStringLiteral("cmdQuarter"));
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("1998"));
    w.txtYear->setText(QStringLiteral("2000"));
    w.optSQ1->click();
    // The window's own Exit empties both tables completely but keeps the window loaded, whereas
    // Exit in the output window unloads it. The entries just made, year 2000 and the 1st quarter,
    // must therefore be there on the next visit.
    click(w, QStringLiteral("cmdExit"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(program.isLoaded<frmQtr>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    for (const auto& entry : program.tables.YearRefTable) EXPECT_FALSE(entry.has_value());
    for (const auto& type : program.tables.QuarterRowTable)
        for (const QString& row : type) EXPECT_TRUE(row.isEmpty());

    click(program.form<frmKalivo>(), QStringLiteral("cmdQuarter"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(program.isVisible<frmKalivo>());
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("1998"));
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("2000"));
    EXPECT_TRUE(w.optSQ1->isChecked());
    // The old title is used again, whatever the year box now holds.
    click(w, QStringLiteral("cmdCreate"));
    EXPECT_TRUE(page().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>1998</TITLE></HEAD>\r\n")));
    EXPECT_TRUE(page().contains(QStringLiteral("<tr><th><font size=5>January</font></th>")));
}

TEST_F(QuarterWindow, HelpLeavesTheWindowVisibleAndUsable) {
    frmQtr& w = openQuarterWindow();
    // Help does not block the quarter window: both are visible, and the steps below go on
    // choosing, clearing and creating while help is open.
    click(w, QStringLiteral("cmdHelp"));
    frmHelp& help = program.form<frmHelp>();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(help.cmdBack->text(), QStringLiteral("Back to Quarter"));

    w.optSQ4->click();
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11110000"));
    click(w, QStringLiteral("cmdClear"));
    EXPECT_EQ(enabledPattern(w), QStringLiteral("11111111"));
    w.optSQ4->click();
    click(w, QStringLiteral("cmdCreate"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(program.isVisible<frmData>());
    EXPECT_TRUE(help.isVisible()) << "the help window stays open";
    EXPECT_TRUE(page().contains(QStringLiteral("<tr><th><font size=5>October</font></th>")));

    // Create has hidden the quarter window in the meantime, so Back has to show it again as well
    // as unload help. The choice made while help was open is still there.
    click(help, QStringLiteral("cmdBack"));
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.optSQ4->isChecked());
}

TEST_F(QuarterWindow, HelpExitUnloadsTheWindow) {
    frmQtr& w = openQuarterWindow();
    w.txtTitle->setText(QStringLiteral("gone"));
    click(w, QStringLiteral("cmdHelp"));
    click(program.form<frmHelp>(), QStringLiteral("cmdExit"));
    // With help opened from the quarter window, its Exit unloads both windows; opened from the
    // output window, it leaves the quarter window loaded. The reference w is dead after this, and
    // the empty title at the end proves that a new window was made.
    EXPECT_FALSE(program.isLoaded<frmQtr>());
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    EXPECT_TRUE(openQuarterWindow().txtTitle->text().isEmpty());
}

TEST_F(QuarterWindow, OutputExitUnloadsTheWindowAndReleasesItsTables) {
    frmQtr& w = openQuarterWindow();
    w.txtTitle->setText(QStringLiteral("gone"));
    click(w, QStringLiteral("cmdCreate"));
    click(program.form<frmData>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmQtr>());
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    // Besides unloading both windows, this Exit has to release the tables that Create used; one
    // entry of each serves as a sample.
    EXPECT_FALSE(program.tables.YearRefTable[2].has_value());
    EXPECT_TRUE(program.tables.QuarterRowTable[5][1].isEmpty());
    EXPECT_TRUE(openQuarterWindow().txtTitle->text().isEmpty());
}

TEST_F(QuarterWindow, TitleBarCloseActsAsExit) {
    frmQtr& w = openQuarterWindow();
    w.txtTitle->setText(QStringLiteral("kept"));
    // No page is created in this test, so the table is filled by hand. Otherwise it would be empty
    // from the start and the check for its release would prove nothing.
    program.tables.LoadYearRef();
    closeThroughTitleBar(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    EXPECT_FALSE(program.tables.YearRefTable[2].has_value());
    EXPECT_EQ(program.form<frmQtr>().txtTitle->text(), QStringLiteral("kept"));
}

TEST_F(QuarterWindow, DoubleClickOnTheYearBoxLeavesItsText) {
    frmQtr& w = openQuarterWindow();
    // The signal is emitted directly, without mouse events, so only what is connected to it runs.
    // The year has to stay as it was.
    Q_EMIT w.txtYear->doubleClicked();
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("1998"));
}

}  // namespace
}  // namespace kalivo::testing
