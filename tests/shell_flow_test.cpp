/*
 * Drives the program's windows as a user would, by clicks, keys, typed text and title-bar closes,
 * then checks which windows are loaded or visible, what they show and which tables stay filled.
 * The flow tests work on the program and scripted desktop of their fixture; a message or printer
 * dialog is announced with an expect call before the action that raises it. Once a step has
 * unloaded a window, tests ask the program for the form again, because a new one takes its place.
 * Expected calendar pages come from fixture files, some of them spliced or edited first. The help
 * tests lay out temporary folders to control where the help document can be found.
 */
#include "support/Fixtures.h"
#include "support/Flow.h"
#include "support/Painted.h"

#include "generators/frmFisYr.h"
#include "generators/frmYr.h"
#include "platform/Controls.h"
#include "shell/frmAbout.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <array>
#include <vector>

namespace kalivo::testing {
namespace {

// The address is a build-time macro, so the expected text follows whatever page the build was
// configured with.
const QString StartUpMessage = QStringLiteral("Do you have the latest version of Kalivo?  Check ") +
                               QStringLiteral(KALIVO_MAKER_WEB_PAGE) + QStringLiteral(" to find out!");

// Collects the routes and checks that several tests share. The helpers work on the inherited
// program and desktop, so what they open or announce stays in force for the rest of the test that
// called them.
class ShellFlow : public FlowTest {
protected:
    // Loading and showing are separate steps: asking the program for the form loads it, which
    // raises the message, and only Show makes it visible. The checks between the two pin that
    // order down. The returned reference holds until a key or click unloads the splash.
    frmSplash& startProgram() {
        // Has to come before the form is requested, since the message is raised during that
        // request and the scripted desktop must already know of it.
        desktop.expectMessage(StartUpMessage, MsgIcon::Information);
        frmSplash& splash = program.form<frmSplash>();
        EXPECT_EQ(desktop.messages.size(), 1u) << "the start-up message comes as the splash loads";
        EXPECT_FALSE(splash.isVisible()) << "the splash shows only after the message";
        splash.Show();
        return splash;
    }

    // The year window from the main menu, as the user reaches it.
    frmYr& openYearWindow() {
        // Asking for the menu loads it when it is not loaded, so this route works at the start of
        // a test as well as after an Exit. The returned year window is unloaded by its own Create
        // and Exit; after either, a caller must ask the program for the form again instead of
        // using the old reference.
        program.form<frmKalivo>().Show();
        click(program.form<frmKalivo>(), QStringLiteral("cmdYear"));
        return program.form<frmYr>();
    }

    // The fiscal-year window from the main menu, as the user reaches it.
    frmFisYr& openFiscalWindow() {
        program.form<frmKalivo>().Show();
        click(program.form<frmKalivo>(), QStringLiteral("cmdFis"));
        return program.form<frmFisYr>();
    }

    // Sends the close event straight to the window's handler, and synchronously, so its effects
    // can be checked on the next line. The handler may unload the window, so the reference passed
    // in must not be used afterwards unless the window is known to survive.
    void closeThroughTitleBar(QWidget& window) {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
    }

    // Checks each control's caption (a frame's title) and tooltip.
    void checkCaptionsAndTips(QWidget& window, const std::vector<std::array<const char*, 3>>& cases) {
        // Each row holds the control's object name, its expected caption and its expected tooltip,
        // in that order.
        for (const auto& [name, caption, tip] : cases) {
            QWidget* widget = control(window, QString::fromLatin1(name));
            // Guards the tooltip call below, which would dereference a null pointer for a name
            // that matches no control.
            if (!widget) continue;
            // Stays empty for a widget that is none of the four kinds below. The button cast goes
            // to the common base class, so it covers push buttons and option buttons alike, and a
            // line box contributes its current content as its caption.
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
            if (auto* box = qobject_cast<LineBox*>(widget)) text = box->text();
            if (auto* frame = qobject_cast<QGroupBox*>(widget)) text = frame->title();
            EXPECT_EQ(text, QString::fromLatin1(caption)) << name;
            EXPECT_EQ(widget->toolTip(), QString::fromLatin1(tip)) << name;
        }
    }

    // The window, its labels, frames and option buttons show its back colour.
    // The style shades the inside of a frame faintly, by a few steps at most.
    void checkBackColor(PeriodWindow& window, const QColor& color) {
        // These parts lie outside the frames, so their painted colour must match exactly. The
        // parts in the second list are the frames and the options inside them, and those get a
        // tolerance of 4.
        const QWidget* plain[] = {&window, window.lblTitle, window.lblYear};
        for (const QWidget* part : plain)
            EXPECT_EQ(paintedBackColor(window, *part), color) << part->objectName().toStdString();
        const QWidget* framed[] = {window.frmHtml, window.optHtml, window.optCode, window.frmBorder,
                                   window.optThin, window.optMed,  window.optThick};
        for (const QWidget* part : framed) {
            // The colour is sampled from what is painted, not read from a palette, so a child that
            // covers the window with a background of its own is caught too. It is kept in a
            // variable for the failure text.
            const QColor painted = paintedBackColor(window, *part);
            EXPECT_TRUE(nearColor(painted, color, 4))
                << part->objectName().toStdString() << " shows " << painted.name().toStdString();
        }
    }
};

// The page of the fiscal-year fixtures under another title, with October to
// December from one fixture and January to September from another.
QString fiscalPage(const QString& title, const QString& octoberFrom, const QString& januaryFrom) {
    // The January heading is the cut: everything before it comes from the first fixture, and
    // everything from it onward from the second. Both fixtures must contain this exact markup, or
    // the search finds no position to cut at.
    const QString january = QStringLiteral("<tr><th><font size=5>January");
    const QString first = fixtureText(QStringLiteral("period/fiscal-%1.htm").arg(octoberFrom));
    const QString second = fixtureText(QStringLiteral("period/fiscal-%1.htm").arg(januaryFrom));
    // Fixture fiscal-N holds October to December of N and January to September of N + 1. With 1998
    // and 1999 as arguments, the page therefore runs from October to December 1998 and then from
    // January to September 2000, a combination that no single fixture holds.
    QString page = first.left(first.indexOf(january)) + second.mid(second.indexOf(january));
    // The head of the page comes from the first fixture, so the title to replace is built from its
    // year: 1998 gives "Fiscal Year 1998 - 1999". The replacement covers each occurrence, the
    // heading as well as the title tag.
    const QString fixtureTitle =
        QStringLiteral("Fiscal Year %1 - %2").arg(octoberFrom).arg(octoberFrom.toInt() + 1);
    return page.replace(fixtureTitle, title);
}

TEST_F(ShellFlow, StartUpMessageComesBeforeTheSplash) {
    frmSplash& splash = startProgram();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.lblVersion->text(), QStringLiteral("Version 4.0.6"));
    EXPECT_EQ(splash.lblProductName->text(), QStringLiteral("Kalivo"));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // The menu must not even be loaded in the background while the splash is up; the splash tests
    // that follow rely on this to tell whether a key or click has left it.
    EXPECT_FALSE(program.isLoaded<frmKalivo>());
}

TEST_F(ShellFlow, EnterOnTheSplashOpensTheMainMenu) {
    frmSplash& splash = startProgram();
    // The event carries the text of the key as well as its code, as a real key press does. It goes
    // to the button, while the letter key in the next test goes to the window itself, so both
    // receivers are covered.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(splash.cmdOK, &enter);
    EXPECT_FALSE(program.isLoaded<frmSplash>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, ALetterKeyOnTheSplashOpensTheMainMenu) {
    frmSplash& splash = startProgram();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QApplication::sendEvent(&splash, &key);
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, KeysWithoutACharacterLeaveTheSplashAlone) {
    frmSplash& splash = startProgram();
    const Qt::Key keys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_Down, Qt::Key_F2};
    for (const Qt::Key key : keys) {
        // The window and its button, which has the focus, both see the key.
        for (QWidget* target : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(splash.cmdOK)}) {
            // Built without a text argument, so the event's text is empty. That is the one thing
            // that sets these keys apart from Return, K and the space bar, which do leave the
            // splash.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
        }
        EXPECT_TRUE(program.isVisible<frmSplash>()) << "key " << key;
        // Checked for each key inside the loop, so a failure names the key, and the splash
        // pointers used in the next turn are known to be still valid.
        EXPECT_FALSE(program.isLoaded<frmKalivo>()) << "key " << key;
    }
    // A key with a character still leaves it.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(splash.cmdOK, &space);
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, BackgroundClickLeavesTheSplashButALabelClickDoesNot) {
    frmSplash& splash = startProgram();
    // Delivers a full click, press and release, at a point in the widget's own coordinates. The
    // release reports no button as held, because the button state of a release event no longer
    // includes the button just let go. Qt hands a mouse event that a widget ignores on to its
    // parent, which is how a click on a label reaches the frame.
    const auto clickAt = [](QWidget* widget, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    };
    // A label passes the click on to the frame, which must not take it as its own.
    clickAt(splash.lblT1, QPoint(3, 3));
    clickAt(splash.imgLogo, QPoint(3, 3));
    EXPECT_TRUE(program.isLoaded<frmSplash>());
    EXPECT_FALSE(program.isLoaded<frmKalivo>());

    // A point close to the frame's corner, sent to the frame itself. The splash is unloaded by
    // this click, so its reference is dead from here on.
    clickAt(splash.Frame1, QPoint(2, 2));
    EXPECT_FALSE(program.isLoaded<frmSplash>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, AboutAndBackGivesANewMainMenu) {
    frmKalivo& menu = program.form<frmKalivo>();
    menu.Show();
    EXPECT_EQ(menu.cmdAbout->toolTip(), QStringLiteral("Kalivo- Ver 4.0"));
    click(menu, QStringLiteral("cmdAbout"));
    // Opening the about window unloads the menu instead of hiding it. The menu reference is
    // therefore no longer usable, and the menu seen after OK is a new one.
    EXPECT_FALSE(program.isLoaded<frmKalivo>());
    frmAbout& about = program.form<frmAbout>();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.lblVer->text(), QStringLiteral("Version 4.0c"));

    click(about, QStringLiteral("cmdOK"));
    EXPECT_FALSE(program.isLoaded<frmAbout>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, YearPageReachesTheOutputWindowAndBackGivesAFreshYearWindow) {
    frmYr& year = openYearWindow();
    EXPECT_FALSE(program.isVisible<frmKalivo>());
    EXPECT_EQ(year.txtYr->text(), QStringLiteral("1998")) << "today's year";
    year.txtYr->setText(QStringLiteral("1998"));
    // Thick and the title "Mine" both differ from what a new window shows, so they serve twice:
    // they must reach the page, and they must be gone from the window that Back brings up.
    year.optThick->setChecked(true);
    year.txtTitle->setText(QStringLiteral("Mine"));
    click(year, QStringLiteral("cmdCreate"));

    EXPECT_FALSE(program.isLoaded<frmYr>());
    frmData& data = program.form<frmData>();
    EXPECT_TRUE(data.isVisible());
    EXPECT_EQ(data.cmdVar->text(), QStringLiteral("Back To Year Creation"));
    EXPECT_TRUE(data.txtData->Text().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Mine</TITLE></HEAD>\r\n")));
    // The border choice shows in the table tag: Thick gives 5 for both attributes.
    EXPECT_TRUE(data.txtData->Text().contains(QStringLiteral("CELLSPACING=5 CELLPADDING=5")));

    // Moves the clock before going back. A window kept from before would still say 1998, so 2031
    // in the year box proves that the window was loaded anew and asked for the date again.
    desktop.today = QDate(2031, 3, 3);
    click(data, QStringLiteral("cmdVar"));
    EXPECT_FALSE(program.isLoaded<frmData>());
    frmYr& fresh = program.form<frmYr>();
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(fresh.txtYr->text(), QStringLiteral("2031"));
    EXPECT_TRUE(fresh.txtTitle->text().isEmpty());
    EXPECT_TRUE(fresh.optMed->isChecked());
    EXPECT_TRUE(fresh.optHtml->isChecked());
}

TEST_F(ShellFlow, YearPageOf1998ThroughTheWindow) {
    frmYr& year = openYearWindow();
    // The title box is left empty, so the comparison with the whole fixture also covers the
    // default title, which for a year page is the year itself.
    year.txtYr->setText(QStringLiteral("1998"));
    click(year, QStringLiteral("cmdCreate"));
    EXPECT_EQ(program.form<frmData>().txtData->Text(), fixtureText(QStringLiteral("period/year-1998.htm")));
}

TEST_F(ShellFlow, FiscalYearPagesThroughTheWindow) {
    // The second turn starts from the menu that the first turn's Exit brought back, so it also
    // shows that a second page can be made after the tables were released.
    for (const char* text : {"1998", "1999"}) {
        program.form<frmKalivo>().Show();
        click(program.form<frmKalivo>(), QStringLiteral("cmdFis"));
        frmFisYr& fiscal = program.form<frmFisYr>();
        fiscal.txtFisYr->setText(QString::fromLatin1(text));
        click(fiscal, QStringLiteral("cmdCreate"));
        frmData& data = program.form<frmData>();
        EXPECT_EQ(data.cmdVar->text(), QStringLiteral("Back To Fiscal Year Creation"));
        EXPECT_EQ(data.txtData->Text(), fixtureText(QStringLiteral("period/fiscal-%1.htm").arg(text))) << text;
        click(data, QStringLiteral("cmdExit"));
    }
}

TEST_F(ShellFlow, FiscalTitleKeepsTheYearAsTyped) {
    // The first year keeps the typed text, blanks included, while the second is calculated and
    // carries none: " 1998 " gives "Fiscal Year  1998  - 1999", with two blanks on either side of
    // the typed number.
    struct Case {
        const char* year;
        const char* title;
    };
    const Case cases[] = {{" 1998 ", "Fiscal Year  1998  - 1999"}, {"1998.5", "Fiscal Year 1998.5 - 1999.5"}};
    for (const Case& c : cases) {
        frmFisYr& fiscal = program.form<frmFisYr>();
        fiscal.txtFisYr->setText(QString::fromLatin1(c.year));
        fiscal.optCode->setChecked(true);
        fiscal.cmdCreate_Click();
        // The code-only page carries no title, but the box received its default.
        const QString page = program.form<frmData>().txtData->Text();
        EXPECT_TRUE(page.startsWith(QStringLiteral("<CENTER><TABLE CELLSPACING=4"))) << c.year;
        EXPECT_FALSE(page.contains(QStringLiteral("Fiscal Year"))) << c.year;
        program.form<frmData>().cmdVar_Click();  // back: a fresh window
        EXPECT_TRUE(program.form<frmFisYr>().txtTitle->text().isEmpty());
    }
    // The title is read back from the box before the window goes: check it on a full page.
    for (const Case& c : cases) {
        // The last Back of the loop above left a fresh window with full HTML selected, so the
        // code-only choice made there does not carry over. Without that, no title tag would appear
        // here.
        frmFisYr& fiscal = program.form<frmFisYr>();
        fiscal.txtFisYr->setText(QString::fromLatin1(c.year));
        fiscal.cmdCreate_Click();
        const QString title = QString::fromLatin1(c.title);
        EXPECT_TRUE(program.form<frmData>().txtData->Text().contains(QStringLiteral("<TITLE>") + title +
                                                                      QStringLiteral("</TITLE>")))
            << c.year;
        program.form<frmData>().cmdVar_Click();
    }
}

// The following year is N + 1 rounded, N + 1 taken on the digits as typed: the
// title shows it, and its rounding gives January to September.
TEST_F(ShellFlow, FiscalYearEndsInTheYearOfNPlusOneRounded) {
    struct Case {
        const char* year;
        const char* title;
        // These two fields name the fixtures to splice by their first year, not the years shown. A
        // januaryFrom of 1998 stands for January to September 1999.
        const char* octoberFrom;
        const char* januaryFrom;
    };
    // Halves round to the even number: 1998.5 gives October 1998, while 1999.5 gives January 2000,
    // hence the 1999 fixture. A double would turn 1998.4999999999999999999 into 1998.5 and reach
    // 2000 as well; on the digits, N + 1 stays below the half and gives 1999. For
    // 1997.5000000000000000001, N rounds to 1998 and N + 1, just above 1998.5, to 1999. The typed
    // "1998.50" keeps its zero in the title, but the calculated year drops it.
    const Case cases[] = {
        {"1998.5", "Fiscal Year 1998.5 - 1999.5", "1998", "1999"},
        {"1998.4999999999999999999", "Fiscal Year 1998.4999999999999999999 - 1999.4999999999999999999",
         "1998", "1998"},
        {"1997.5000000000000000001", "Fiscal Year 1997.5000000000000000001 - 1998.5000000000000000001",
         "1998", "1998"},
        {"1998.1234567890123456789", "Fiscal Year 1998.1234567890123456789 - 1999.1234567890123456789",
         "1998", "1998"},
        {"1998.50", "Fiscal Year 1998.50 - 1999.5", "1998", "1999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        frmFisYr& fiscal = openFiscalWindow();
        fiscal.txtFisYr->setText(QString::fromLatin1(c.year));
        click(fiscal, QStringLiteral("cmdCreate"));
        frmData& data = program.form<frmData>();
        // Asking for the form loads it even when Create was refused, so visibility is what tells
        // that a page was made. The assertion stops here instead of comparing an empty box with a
        // whole page.
        ASSERT_TRUE(data.isVisible());
        // January to September of 2000 are the last rows of the 1999 fixture.
        EXPECT_EQ(data.txtData->Text(),
                  fiscalPage(QString::fromLatin1(c.title), QString::fromLatin1(c.octoberFrom),
                             QString::fromLatin1(c.januaryFrom)));
        click(data, QStringLiteral("cmdExit"));
    }
}

// A title box of blanks is no empty box: it receives no default title, and the
// page's title and heading are empty.
TEST_F(ShellFlow, ATitleOfBlanksGivesAnEmptyPageTitle) {
    struct Case {
        bool fiscal;
        const char* fixture;
        const char* fixtureTitle;
    };
    const Case cases[] = {
        {false, "period/year-1998.htm", "1998"},
        {true, "period/fiscal-1998.htm", "Fiscal Year 1998 - 1999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Both windows share a base class, and the casts give the two branches one type. From here
        // on, the year box, title box and buttons are reached through the base, whichever window
        // is open.
        PeriodWindow& window = c.fiscal ? static_cast<PeriodWindow&>(openFiscalWindow())
                                        : static_cast<PeriodWindow&>(openYearWindow());
        window.yearBox->setText(QStringLiteral("1998"));
        window.txtTitle->setText(QStringLiteral("   "));
        click(window, QStringLiteral("cmdCreate"));
        const QString title = QString::fromLatin1(c.fixtureTitle);
        // The title is removed only where it directly follows the tag. For the year page the title
        // is just "1998", and removing the bare number would also strip it from any other place in
        // the page.
        const QString expected = fixtureText(QString::fromLatin1(c.fixture))
                                     .replace(QStringLiteral("<TITLE>") + title, QStringLiteral("<TITLE>"))
                                     .replace(QStringLiteral("<H1>") + title, QStringLiteral("<H1>"));
        EXPECT_EQ(program.form<frmData>().txtData->Text(), expected);
        click(program.form<frmData>(), QStringLiteral("cmdExit"));
    }
}

TEST_F(ShellFlow, UnusableYearsAreRefusedAndChangeNothing) {
    struct Case {
        bool fiscal;
        const char* year;
        bool refused;
    };
    // The years are rounded on their digits, so the long fractions are no halves.
    const Case cases[] = {
        {false, "", true},       {false, "abcd", true},  {false, "32767", false},
        {true, "32767", true},   {true, "", true},       {false, "1,998", true},
        {false, "-32768", false}, {false, "32767.6", true},
        {false, "32767.49999999999999999", false}, {false, "-32768.50000000000000001", true},
        {true, "32766.49999999999999999", false},  {true, "32766.5", true},
        {false, "1998\t", true},  {true, "\t1998", true},  {false, " 1998 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fiscal ? "fiscal " : "year ") + c.year);
        PeriodWindow& window = c.fiscal ? static_cast<PeriodWindow&>(program.form<frmFisYr>())
                                        : static_cast<PeriodWindow&>(program.form<frmYr>());
        window.Show();
        window.yearBox->setText(QString::fromLatin1(c.year));
        // Only a refused year announces a message. The rest of the turn then checks that the
        // refusal left the window as it was, apart from moving the focus.
        if (c.refused) desktop.expectMessage(QStringLiteral("Please enter a valid year."), MsgIcon::Exclamation);
        window.cmdCreate->click();
        if (c.refused) {
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(window.txtTitle->text().isEmpty()) << "no default title written";
            EXPECT_EQ(window.yearBox->text(), QString::fromLatin1(c.year));
            // Asks the window for the child that last received the focus within it. Unlike a check
            // for the active focus, this does not depend on the window being active on the
            // desktop.
            EXPECT_EQ(window.focusWidget(), window.yearBox);
            EXPECT_FALSE(program.isLoaded<frmData>());
            // Relies on the earlier turns: no refused year may fill the table, and each accepted
            // one has to release it again.
            EXPECT_FALSE(program.tables.YearRefTable[2].has_value()) << "no table filled";
        } else {
            EXPECT_TRUE(program.isVisible<frmData>());
            // Unloads the output window and releases the tables, so a refused year in a later turn
            // starts with neither present. Leaving this out would make the refusal checks fail on
            // leftovers of the accepted year.
            program.form<frmData>().cmdExit_Click();
        }
    }
}

TEST_F(ShellFlow, DoubleClickEmptiesTheYearBox) {
    frmYr& year = program.form<frmYr>();
    // Emits the signal directly, so this covers the window's reaction to a double click and not
    // how the box detects one. The box starts with the year of today, so an empty text is a real
    // change.
    Q_EMIT year.txtYr->doubleClicked();
    EXPECT_TRUE(year.txtYr->text().isEmpty());
    frmFisYr& fiscal = program.form<frmFisYr>();
    Q_EMIT fiscal.txtFisYr->doubleClicked();
    EXPECT_TRUE(fiscal.txtFisYr->text().isEmpty());
}

TEST_F(ShellFlow, OutputExitReleasesTheTablesAndShowsTheMainMenu) {
    frmYr& year = openYearWindow();
    click(year, QStringLiteral("cmdCreate"));
    // Shows that Create did fill both tables; without these two checks, finding them empty after
    // Exit would prove nothing.
    EXPECT_TRUE(program.tables.YearRefTable[2].has_value());
    EXPECT_FALSE(program.tables.QuarterRowTable[5][1].isEmpty());

    click(program.form<frmData>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_FALSE(program.isLoaded<frmYr>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    for (const auto& entry : program.tables.YearRefTable) EXPECT_FALSE(entry.has_value());
    for (const auto& type : program.tables.QuarterRowTable)
        for (const QString& row : type) EXPECT_TRUE(row.isEmpty());
}

TEST_F(ShellFlow, YearWindowExitReleasesTablesAndShowsTheMenu) {
    frmYr& year = openYearWindow();
    // Fills the table directly, without making a page, so the window's Exit is tested on a table
    // that its own Create did not fill.
    program.tables.LoadYearRef();
    click(year, QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmYr>());
    EXPECT_FALSE(program.tables.YearRefTable[2].has_value());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

// Exit empties both tables the window's pages fill, whatever an earlier page
// left in them.
TEST_F(ShellFlow, ExitOfTheYearWindowsReleasesBothTables) {
    for (const bool fiscal : {false, true}) {
        SCOPED_TRACE(fiscal ? "fiscal-year window" : "year window");
        // The reference this returns is used only for the click on Create, which unloads the
        // window. The window for the second half of the turn is fetched again after Back.
        const auto open = [&]() -> PeriodWindow& {
            return fiscal ? static_cast<PeriodWindow&>(openFiscalWindow())
                          : static_cast<PeriodWindow&>(openYearWindow());
        };
        click(open(), QStringLiteral("cmdCreate"));
        // Back, unlike the output window's Exit, leaves the tables filled. That gives a fresh
        // window with an earlier page's rows still present, the state in which its own Exit has to
        // clear them.
        click(program.form<frmData>(), QStringLiteral("cmdVar"));
        PeriodWindow& window = fiscal ? static_cast<PeriodWindow&>(program.form<frmFisYr>())
                                      : static_cast<PeriodWindow&>(program.form<frmYr>());
        ASSERT_TRUE(window.isVisible());
        ASSERT_FALSE(program.tables.QuarterRowTable[5][4].isEmpty()) << "the page of 1998 filled its rows";

        click(window, QStringLiteral("cmdExit"));
        EXPECT_TRUE(program.isVisible<frmKalivo>());
        for (const auto& entry : program.tables.YearRefTable) EXPECT_FALSE(entry.has_value());
        for (const auto& type : program.tables.QuarterRowTable)
            for (const QString& row : type) EXPECT_TRUE(row.isEmpty());
    }
}

TEST_F(ShellFlow, YearWindowCarriesItsCaptionsTooltipsAndBackColour) {
    frmYr& year = openYearWindow();
    EXPECT_EQ(year.windowTitle(), QStringLiteral("Kalivo - Year"));
    // The comparison is exact, so trailing blanks count, and the ampersand in "C&reate" and
    // "E&xit", which marks the keyboard shortcut, is part of the button's text. The year box shows
    // the scripted desktop's date, and the title box is empty because a new window has no title.
    checkCaptionsAndTips(year,
                         {
                             {"lblTitle", "Title: ", ""},
                             {"txtTitle", "", "Enter the title for the document"},
                             {"lblYear", "Year: ", ""},
                             {"txtYr", "1998", "Enter the year for the calendar you wish to generate"},
                             {"frmHtml", "HTML or Code",
                              "Create code as either full HTML or as Code to insert into an HTML Document"},
                             {"optHtml", "HTML", ""},
                             {"optCode", "Code Only", ""},
                             {"frmBorder", "Border", "Select a border size for the calendar"},
                             {"optThin", "Thin", ""},
                             {"optMed", "Medium", ""},
                             {"optThick", "Thick", ""},
                             {"cmdCreate", "C&reate", "Generate the file"},
                             {"cmdHelp", "Help", "Go to the help file"},
                             {"cmdExit", "E&xit", "Exit back to the main screen"},
                         });
    checkBackColor(year, QColor(128, 255, 255));
}

TEST_F(ShellFlow, FiscalYearWindowCarriesItsCaptionsTooltipsAndBackColour) {
    frmFisYr& fiscal = openFiscalWindow();
    EXPECT_EQ(fiscal.windowTitle(), QStringLiteral("Kalivo - Fiscal Year"));
    // Not a copy of the year window's list: "Title:" has no trailing blank here, the frames have
    // no tooltips, and the option buttons do.
    checkCaptionsAndTips(fiscal, {
                                     {"lblTitle", "Title:", ""},
                                     {"txtTitle", "", "Enter the title of the calendar"},
                                     {"lblYear", "Fiscal Year: ", ""},
                                     {"txtFisYr", "1998", "Enter the fiscal year"},
                                     {"frmHtml", "HTML or Code", ""},
                                     {"optHtml", "HTML", "Complete HTML file"},
                                     {"optCode", "Code Only", "HTML-insertable code"},
                                     {"frmBorder", "Border", ""},
                                     {"optThin", "Thin", "Small border"},
                                     {"optMed", "Medium", "Medium border"},
                                     {"optThick", "Thick", "Big border"},
                                     {"cmdCreate", "C&reate", "Generate the code"},
                                     {"cmdHelp", "Help", "Access the help file"},
                                     {"cmdExit", "E&xit", "Exit to the main screen"},
                                 });
    checkBackColor(fiscal, QColor(255, 255, 192));
}

TEST_F(ShellFlow, HelpFromTheOutputWindowThenBackAndExit) {
    frmYr& year = openYearWindow();
    click(year, QStringLiteral("cmdCreate"));
    frmData& data = program.form<frmData>();
    // Text that Create could not have produced, so finding it after Back proves that the same
    // window came back with its edits. The line ends are CR LF, and Text must return them
    // unchanged.
    data.txtData->setText(QStringLiteral("edited\r\n"));
    data.txtBack->setText(QStringLiteral("June\r\n1998\r\n"));
    click(data, QStringLiteral("cmdHelp"));
    frmHelp& help = program.form<frmHelp>();
    EXPECT_TRUE(help.isVisible());
    // Help hides the output window and keeps it loaded, which is why the data reference may still
    // be used after coming back.
    EXPECT_FALSE(data.isVisible());
    EXPECT_EQ(help.cmdBack->text(), QStringLiteral("Back to Data"));
    EXPECT_FALSE(help.txtHelp->toPlainText().isEmpty()) << "the help document is loaded";

    click(help, QStringLiteral("cmdBack"));
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(data.isVisible());
    EXPECT_EQ(data.txtData->Text(), QStringLiteral("edited\r\n"));
    EXPECT_EQ(data.txtBack->Text(), QStringLiteral("June\r\n1998\r\n"));
    EXPECT_EQ(data.cmdVar->text(), QStringLiteral("Back To Year Creation"));

    click(data, QStringLiteral("cmdHelp"));
    // Exit from help goes past the hidden window to the main menu, and unloads that hidden window
    // as well. The data reference ends here.
    click(program.form<frmHelp>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, HelpFromTheYearWindowThenBackAndExit) {
    frmYr& year = openYearWindow();
    // Typed text marks this window. It must still be there after Back, unlike after a trip to the
    // output window, which brings a fresh year window.
    year.txtTitle->setText(QStringLiteral("kept"));
    click(year, QStringLiteral("cmdHelp"));
    EXPECT_FALSE(year.isVisible());
    EXPECT_EQ(program.form<frmHelp>().cmdBack->text(), QStringLiteral("Back to Year"));
    click(program.form<frmHelp>(), QStringLiteral("cmdBack"));
    EXPECT_TRUE(year.isVisible());
    EXPECT_EQ(year.txtTitle->text(), QStringLiteral("kept"));

    click(year, QStringLiteral("cmdHelp"));
    click(program.form<frmHelp>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmYr>());
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, HelpFromTheFiscalYearWindowNamesItsCaption) {
    program.form<frmFisYr>().Show();
    click(program.form<frmFisYr>(), QStringLiteral("cmdHelp"));
    EXPECT_EQ(program.form<frmHelp>().cmdBack->text(), QStringLiteral("Back to Fiscal Year"));
    click(program.form<frmHelp>(), QStringLiteral("cmdBack"));
    EXPECT_TRUE(program.isVisible<frmFisYr>());
}

TEST_F(ShellFlow, MissingHelpDocumentLeavesAnEmptyWindowThatStillWorks) {
    QTemporaryDir empty;
    // Replaces the whole search list with one empty folder, so the message has exactly one path to
    // name and no document from elsewhere can be picked up.
    program.HelpFolders = {empty.path()};
    frmData& data = program.form<frmData>();
    data.cmdVar->setText(QStringLiteral("Back To Year Creation"));
    data.Show();
    // Announced before the click, because the help window looks for its document, and reports the
    // failure, while it is being opened.
    desktop.expectMessage(
        QStringLiteral("The help document hilfe.rtf could not be opened. It is in none of these folders: %1.")
            .arg(empty.path()),
        MsgIcon::Information);
    click(data, QStringLiteral("cmdHelp"));
    frmHelp& help = program.form<frmHelp>();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.txtHelp->toPlainText().isEmpty());
    click(help, QStringLiteral("cmdBack"));
    EXPECT_TRUE(data.isVisible());
}

// An editor's byte-order mark and blanks before the document are not shown, and
// a code page of two bytes a character does not garble the plain text.
TEST_F(ShellFlow, HelpShowsADocumentSavedWithAByteOrderMarkAndAWideCodePage) {
    QTemporaryDir folder;
    QFile document(folder.filePath(QStringLiteral("hilfe.rtf")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    // The blank after a control word such as \b only ends the word and is not text, while the
    // blank after the closing brace is. \par becomes a line break, and \'e9 is the single byte E9,
    // which has to come out as é although the header names code page 1200, UTF-16.
    document.write("\xEF\xBB\xBF \r\n{\\rtf1\\ansi\\ansicpg1200 {\\b Hello} world\\par caf\\'e9}");
    // Writes the buffered bytes to disk before the help window opens the file by name.
    document.close();
    program.HelpFolders = {folder.path()};

    click(openYearWindow(), QStringLiteral("cmdHelp"));
    EXPECT_EQ(program.form<frmHelp>().txtHelp->toPlainText(), QStringLiteral("Hello world\ncaf\u00E9"));
}

TEST_F(ShellFlow, HelpPrintsTheSelectionOrTheWholeDocumentAndCancelPrintsNothing) {
    QTemporaryDir folder;
    {
        // The inner block ends the file object's life, which flushes and closes the document
        // before the help window reads it.
        QFile document(QDir(folder.path()).filePath(QStringLiteral("hilfe.rtf")));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("{\\rtf1\\ansi First line\\par Second {\\b bold} line\\par Third line}");
    }
    program.HelpFolders = {folder.path()};
    frmData& data = program.form<frmData>();
    data.cmdVar->setText(QStringLiteral("Back To Year Creation"));
    data.Show();
    click(data, QStringLiteral("cmdHelp"));
    frmHelp& help = program.form<frmHelp>();

    struct Case {
        const char* name;
        int from, to;  // the selection, in characters of the document
        bool cancel;
        int flags;
        std::vector<QStringList> pages;  // each page's lines, its number at the foot
    };
    // "First line" has 10 characters and its paragraph end counts as one, so position 11 is the S
    // of "Second". "Second bold" is 11 characters long, which puts the end at 22. Equal positions,
    // as in 0 and 0, mean no selection, and a cancelled dialog expects no pages at all.
    const Case cases[] = {
        // clang-format off
        {"no selection", 0, 0, false, 264,
         {{QStringLiteral("First line"), QStringLiteral("Second bold line"), QStringLiteral("Third line"),
           QStringLiteral("1")}}},
        // clang-format on
        {"a selection", 11, 22, false, 265, {{QStringLiteral("Second bold"), QStringLiteral("1")}}},
        {"a selection, cancelled", 11, 22, true, 265, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cursor handed out is a copy, so moving it selects nothing until it is set back into
        // the text box. The first position becomes the anchor, and the second moves only the free
        // end.
        QTextCursor cursor = help.txtHelp->textCursor();
        cursor.setPosition(c.from);
        cursor.setPosition(c.to, QTextCursor::KeepAnchor);
        help.txtHelp->setTextCursor(cursor);
        // Keeps pages of the previous turn out of the comparison below, most of all in the
        // cancelled case, which expects an empty list.
        desktop.printedPages.clear();
        DialogCheck check;
        check.flags = c.flags;
        // An empty answer plays the user who cancels the dialog. Either way the dialog is expected
        // with the flags of this case, so they are checked even when nothing is printed.
        if (c.cancel)
            desktop.expectPrinter(std::nullopt, check);
        else
            desktop.expectTextPrinter(check);
        click(help, QStringLiteral("cmdPrint"));
        EXPECT_EQ(desktop.printedPages, c.pages);
        EXPECT_TRUE(help.isVisible());
    }
}

TEST_F(ShellFlow, TheHelpWindowFindsTheDocumentOfAnInstallUnderAnyPrefix) {
    // An install as "cmake --install build --prefix DIR" lays it out, run from
    // a working folder that holds no help document.
    QTemporaryDir prefix;
    QTemporaryDir elsewhere;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/kalivo")));
    {
        QFile document(root.filePath(QStringLiteral("share/kalivo/hilfe.rtf")));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("{\\rtf1\\ansi The help of the install under this prefix.}");
    }
    // The working folder belongs to the whole process, and the search list starts with ".", so it
    // has to point to a folder without a document here and be put back for later tests.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    program.HelpFolders = Program::HelpFoldersFor(root.filePath(QStringLiteral("bin")));

    frmData& data = program.form<frmData>();
    data.cmdVar->setText(QStringLiteral("Back To Year Creation"));
    data.Show();
    click(data, QStringLiteral("cmdHelp"));
    // Only restored after the click, because "." is resolved when the help window searches, not
    // when the list is built.
    QDir::setCurrent(working);
    EXPECT_EQ(program.form<frmHelp>().txtHelp->toPlainText(),
              QStringLiteral("The help of the install under this prefix."));
    // No message means that the search succeeded; a document that was not found would have been
    // reported to the desktop.
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(HelpFolders, TheWorkingFolderTheProgramsTheInstallBesideItAndTheConfiguredOneInThisOrder) {
    // The install folder is found from the program's folder: /opt/kalivo/bin leads to
    // /opt/kalivo/share/kalivo beside it. The configured folder comes last and loses its trailing
    // slash. In the second check both routes lead to /usr/share/kalivo, so the list has three
    // entries instead of four.
    EXPECT_EQ(
        Program::HelpFoldersFor(QStringLiteral("/opt/kalivo/bin"), QStringLiteral("/usr/share/kalivo/")),
        (QStringList{QStringLiteral("."), QStringLiteral("/opt/kalivo/bin"),
                     QStringLiteral("/opt/kalivo/share/kalivo"), QStringLiteral("/usr/share/kalivo")}));
    // An install under the configured prefix: its data folder comes once.
    EXPECT_EQ(
        Program::HelpFoldersFor(QStringLiteral("/usr/bin"), QStringLiteral("/usr/share/kalivo")),
        (QStringList{QStringLiteral("."), QStringLiteral("/usr/bin"), QStringLiteral("/usr/share/kalivo")}));
}

// The run's own search: beside the running program, and in the data folder
// given when the build was configured.
TEST(HelpFolders, AProgramSearchesItsOwnFolderAndTheConfiguredDataFolder) {
    ScriptedDesktop desktop;
    const Program run(desktop);
    // Asserted before the indexing below, since the list is shorter when the configured folder is
    // the same as the install folder beside the program. Index 0 is the working folder and index 2
    // the install folder.
    ASSERT_EQ(run.HelpFolders.size(), 4);
    EXPECT_EQ(run.HelpFolders[1], QCoreApplication::applicationDirPath());
    EXPECT_EQ(run.HelpFolders[3], QStringLiteral(KALIVO_DATA_DIR));
}

// Where the help window finds its document, run from a working folder that
// holds none: the program's folder comes before the data folders.
TEST_F(ShellFlow, TheHelpWindowFindsTheDocumentInEachFolderOfItsSearch) {
    struct Case {
        const char* name;
        bool inProgramFolder;
        bool inInstallFolder;  // ../share/kalivo beside the program's folder
        bool inConfiguredFolder;
        const char* shown;
    };
    // The first three rows place one document each, so each folder is shown to be searched at all.
    // The last two place several with different texts, so the text shown tells which folder won.
    const Case cases[] = {
        {"beside the program", true, false, false, "The help beside the program."},
        {"in the install beside the program", false, true, false, "The help of the install."},
        {"in the configured data folder", false, false, true, "The help of the configured folder."},
        {"beside the program and in both data folders", true, true, true, "The help beside the program."},
        {"in both data folders", false, true, true, "The help of the install."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each turn, removed with their content at its end, so a document placed
        // for one case cannot answer for the next.
        QTemporaryDir prefix;
        QTemporaryDir configured;
        QTemporaryDir working;
        const QDir root(prefix.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("share/kalivo")));
        // The assertion inside needs a function without a return value, and its failure leaves
        // only this lambda, not the test. The file closes as the lambda returns, so the document
        // is complete before the search.
        const auto put = [](const QString& folder, const char* text) {
            QFile document(QDir(folder).filePath(QStringLiteral("hilfe.rtf")));
            ASSERT_TRUE(document.open(QIODevice::WriteOnly));
            document.write(QByteArray("{\\rtf1\\ansi ") + text + "}");
        };
        if (c.inProgramFolder) put(root.filePath(QStringLiteral("bin")), "The help beside the program.");
        if (c.inInstallFolder) put(root.filePath(QStringLiteral("share/kalivo")), "The help of the install.");
        if (c.inConfiguredFolder) put(configured.path(), "The help of the configured folder.");
        program.HelpFolders =
            Program::HelpFoldersFor(root.filePath(QStringLiteral("bin")), configured.path());

        // Declared after the temporary folders and therefore destroyed before them, so the folder
        // it refers to exists for its whole life.
        const WorkingFolder here(working.path());
        program.form<frmKalivo>().Show();
        click(program.form<frmKalivo>(), QStringLiteral("cmdYear"));
        click(program.form<frmYr>(), QStringLiteral("cmdHelp"));
        EXPECT_EQ(program.form<frmHelp>().txtHelp->toPlainText(), QString::fromLatin1(c.shown));
        // Unloads the help window, so that the next turn opens a new one that searches again with
        // the new folder list.
        click(program.form<frmHelp>(), QStringLiteral("cmdExit"));
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// A program run from the build folder finds the help document the build put
// beside it.
TEST_F(ShellFlow, TheProgramInTheBuildFolderFindsItsHelpDocument) {
    QTemporaryDir nowhere;
    // The empty folder serves as configured data folder here and as working folder below, so
    // neither of these two can supply the document.
    program.HelpFolders = Program::HelpFoldersFor(QStringLiteral(KALIVO_PROGRAM_DIR), nowhere.path());
    {
        const WorkingFolder here(nowhere.path());
        click(openYearWindow(), QStringLiteral("cmdHelp"));
    }
    // Read after the inner block has ended: the help window loaded its document on opening, so the
    // folder in force by now no longer matters.
    const QString text = program.form<frmHelp>().txtHelp->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kalivo Help\nThe HTML Calendar Creator\n")))
        << text.left(80).toStdString();
    EXPECT_TRUE(desktop.messages.empty());
}

// The shipped document as the help window shows it, against what the windows do.
TEST_F(ShellFlow, TheHelpDocumentSaysWhatTheWindowsDo) {
    // The form is never shown here; loading it is enough to fill the text box with the document.
    const QString text = program.form<frmHelp>().txtHelp->toPlainText();
    struct Case {
        const char* words;
        bool said;
    };
    // The rows marked false are phrases that must not appear. The search is for exact text, case
    // included, so rewording the document means changing the row with it. The limit of 32766
    // follows from the year after it: 32766 + 1 is 32767, the largest year accepted.
    const Case cases[] = {
        // The close boxes, window by window.
        {"The main menu: Exit, which ends Kalivo.", true},
        {"The single-day, month, year and fiscal-year windows: their Exit, which returns to the main menu "
         "and forgets what was typed in the window.",
         true},
        {"The quarter window: its Exit, which returns to the main menu; the window keeps its entries.", true},
        {"The output window: its back button, which returns to the calendar window the page was made in.",
         true},
        {"The help window: its back button.", true},
        {"Several events of one day: Cancel.", true},
        {"The recurring events: Done.", true},
        {"The link footer: OK.", true},
        {"The picture viewer: its button.", true},
        {"does what the window's own return button does", false},
        {"so no work is lost", false},
        // The safe colours are a picker of their own.
        {"Add Font Color opens a picker of the 216 web-safe colours", true},
        {"basic colours", false},
        // A fiscal year ends in the next year.
        {"so it goes up to 32766", true},
        {"Fiscal Year: a whole number from -32768 to 32767", false},
        // Only keys that type a character leave the start-up window.
        {"press a key that types a character", true},
        {"press any key", false},
    };
    for (const Case& c : cases) EXPECT_EQ(text.contains(QString::fromUtf8(c.words)), c.said) << c.words;
}

TEST_F(ShellFlow, HelpBackWithAnUnknownCaptionDoesNothingAndExitStillGoesHome) {
    frmHelp& help = program.form<frmHelp>();
    // Back finds its way by the button's caption, so a caption that names no window leaves it
    // nowhere to go. Exit does not depend on the caption.
    help.cmdBack->setText(QStringLiteral("Back to Nowhere"));
    help.Show();
    click(help, QStringLiteral("cmdBack"));
    EXPECT_TRUE(help.isVisible());
    click(help, QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, OutputBackWithAnUnknownCaptionDoesNothing) {
    frmData& data = program.form<frmData>();
    // The same words as a known caption, in lower case: the caption is matched with its case, so
    // this one counts as unknown.
    data.cmdVar->setText(QStringLiteral("back to year creation"));
    data.Show();
    click(data, QStringLiteral("cmdVar"));
    EXPECT_TRUE(data.isVisible());
    program.tables.LoadYearRef();
    click(data, QStringLiteral("cmdExit"));
    // Which tables Exit releases depends on the caption too. With an unknown one it still unloads
    // nothing from the tables, though it does lead back to the main menu.
    EXPECT_TRUE(program.tables.YearRefTable[2].has_value()) << "no table released";
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(ShellFlow, MainMenuExitEndsTheRunWithWindowsStillHidden) {
    frmYr& year = openYearWindow();
    click(year, QStringLiteral("cmdHelp"));
    // Gives the end of the run a filled table to release, besides the hidden year window and the
    // open help window.
    program.tables.LoadMonth();
    program.form<frmKalivo>().cmdExit_Click();
    EXPECT_TRUE(program.hasEnded());
    EXPECT_FALSE(program.isLoaded<frmYr>());
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_FALSE(program.isLoaded<frmKalivo>());
    EXPECT_FALSE(program.tables.MonthTable[1].has_value());
}

TEST_F(ShellFlow, TitleBarCloseActsAsEachWindowsOwnReturn) {
    // Main menu: Exit.
    program.form<frmKalivo>().Show();
    // Closing the menu ends the run, so no other window can be tried after it in this test.
    closeThroughTitleBar(program.form<frmKalivo>());
    EXPECT_TRUE(program.hasEnded());
}

TEST_F(ShellFlow, TitleBarCloseOfTheOtherWindows) {
    frmKalivo& menu = program.form<frmKalivo>();
    menu.Show();
    click(menu, QStringLiteral("cmdAbout"));
    closeThroughTitleBar(program.form<frmAbout>());
    EXPECT_FALSE(program.isLoaded<frmAbout>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());

    frmYr& year = openYearWindow();
    closeThroughTitleBar(year);
    EXPECT_FALSE(program.isLoaded<frmYr>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());

    click(program.form<frmKalivo>(), QStringLiteral("cmdFis"));
    closeThroughTitleBar(program.form<frmFisYr>());
    EXPECT_FALSE(program.isLoaded<frmFisYr>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());

    // The earlier year window was unloaded by its title-bar close, so the old reference cannot be
    // reused. Closing help then acts as its back button and shows this same window again.
    frmYr& again = openYearWindow();
    click(again, QStringLiteral("cmdHelp"));
    closeThroughTitleBar(program.form<frmHelp>());
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(program.isVisible<frmYr>());

    // The output window: its back button, which brings a fresh year window.
    program.form<frmYr>().txtTitle->setText(QStringLiteral("Mine"));
    click(program.form<frmYr>(), QStringLiteral("cmdCreate"));
    // Makes sure that a menu visible afterwards could only have been brought up by the close,
    // which must act as Back and not as Exit.
    program.form<frmKalivo>().hide();
    closeThroughTitleBar(program.form<frmData>());
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_TRUE(program.isVisible<frmYr>());
    EXPECT_TRUE(program.form<frmYr>().txtTitle->text().isEmpty());
    EXPECT_FALSE(program.isVisible<frmKalivo>());
    EXPECT_FALSE(program.hasEnded());
}

TEST_F(ShellFlow, TitleBarCloseOfTheOutputWindowWithAnUnknownCaptionActsAsExit) {
    // The back button would do nothing, and the window must not stay alone.
    frmData& data = program.form<frmData>();
    // With this caption a click on the back button leaves the output window open. The title bar
    // must therefore not simply pass the close on to that button, but take the way of Exit to the
    // main menu.
    data.cmdVar->setText(QStringLiteral("Back to nowhere"));
    data.Show();
    closeThroughTitleBar(data);
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

}  // namespace
}  // namespace kalivo::testing
