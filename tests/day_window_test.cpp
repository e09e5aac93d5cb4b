/*
 * Drives the single-day window as a user would, from the main menu through its boxes, lists and
 * buttons to the finished page, the help and back. Create hands the page to the data window and
 * unloads the day window; from there Exit leads to the menu and Back to a new day window. The two
 * event windows are merely hidden when closed, so their texts outlast the day window and feed
 * later pages. The rounds of a loop share one program, so each ends with an exit to the main menu.
 */
#include "support/Fixtures.h"
#include "support/Flow.h"

#include "generators/DayEventWindows.h"
#include "generators/frmDay.h"
#include "platform/Controls.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>

namespace kalivo::testing {
namespace {

// Helpers for the tests below. A day window reference is good until Create or an exit unloads that
// window; after that the tests ask openDayWindow or program.form for it again.
class DayWindow : public FlowTest {
protected:
    // The single-day window as the user reaches it from the main menu.
    frmDay& openDayWindow() {
        frmKalivo& menu = program.form<frmKalivo>();
        menu.Show();
        // Takes the user's path through the menu button instead of showing frmDay directly, so
        // that hiding the menu is part of what is tested.
        click(menu, QStringLiteral("cmdHrHalf"));
        return program.form<frmDay>();
    }

    // Reads the page where the user sees it, in the data window, so it has a meaning after Create
    // and before that window is left.
    QString page() { return program.form<frmData>().txtData->Text(); }

    // Brings about a state that clicking cannot reach: no option of a pair chosen. Qt ignores
    // setChecked(false) on the checked button of an exclusive group, so exclusivity is lifted for
    // the change and then restored, to let the pair work as usual again.
    static void turnOff(QRadioButton* option) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }

    // Sends the close event straight to the window, which handles it before sendEvent returns.
    // Unlike QWidget::close(), this does not hide the window when the event is accepted, so a
    // window found hidden or unloaded afterwards got there through its own handler.
    void closeThroughTitleBar(QWidget& window) {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
    }

};

// desktop.today is left alone here: the test desktop starts on Wednesday, 10 June 1998, the day
// that the stored pages use too.
TEST_F(DayWindow, StartsWithTodayAndTheDesignedControls) {
    frmDay& w = openDayWindow();
    EXPECT_FALSE(program.isVisible<frmKalivo>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kalivo - Single Day"));
    EXPECT_EQ(w.cboDay->currentText(), QStringLiteral("Wednesday"));
    EXPECT_EQ(w.cboDayNum->currentText(), QStringLiteral("10"));
    EXPECT_EQ(w.cboMon->currentText(), QStringLiteral("June"));
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("1998"));
    EXPECT_TRUE(w.optFull->isChecked());
    EXPECT_TRUE(w.optHtml->isChecked());
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("<!--Calendar Title-->"));
    EXPECT_EQ(w.txtPre->Text(), QStringLiteral("<!--Calendar Pre Text-->\r\n"));
    EXPECT_EQ(w.txtPost->Text(), QStringLiteral("<!--Calendar Post Text-->"));

    struct Case {
        const char* name;
        const char* caption;
        const char* tip;
    };
    // An ampersand marks the shortcut letter and is part of text(), so it belongs in the expected
    // caption. Lists and edit boxes have no caption; for them the empty text is not compared, just
    // the tip.
    const Case cases[] = {
        {"lblInst", "Please choose your options:", ""},
        {"lblDay", "Day: ", ""},
        {"cboDay", "", "Choose the day"},
        {"cboDayNum", "", "Enter the date"},
        {"cboMon", "", "Choose the month"},
        {"lblYear", "Year: ", ""},
        {"txtYear", "", "Enter the year"},
        {"optFull", "Full Hour Format", "Full hour blocks"},
        {"optHalf", "Half Hour Format", "Half hour blocks"},
        {"optHtml", "HTML", "Complete HTML document"},
        {"optCode", "Code Only", "HTML-insertable code"},
        {"cmdAddEvent", "Add E&vents", "Add events to the calendar"},
        {"cmdCreate", "C&reate Calendar", "Generate code"},
        {"cmdHelp", "Help", "Access the help file"},
        {"cmdExit", "E&xit", "Exit to the main screen"},
        {"lblTitle", "Calendar Title:", ""},
        {"txtTitle", "", "Enter the title of the calendar"},
        {"lblPre", "Calendar Pre Text: ", ""},
        {"txtPre", "", "Enter any text to precede the calendar"},
        {"lblPost", "Calendar Post Text: ", ""},
        {"txtPost", "", "Enter any text to follow the calendar"},
    };
    for (const Case& c : cases) {
        QWidget* widget = control(w, QString::fromLatin1(c.name));
        // Stops here on a missing control, because the tip is read through this pointer below.
        ASSERT_NE(widget, nullptr) << c.name;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromLatin1(c.caption)) << c.name;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(c.caption)) << c.name;
        }
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.tip)) << c.name;
    }
    EXPECT_EQ(control<QGroupBox>(w, QStringLiteral("frmFullHalf"))->title(), QStringLiteral("Hour Format"));
    EXPECT_EQ(control<QGroupBox>(w, QStringLiteral("frmHtml"))->title(), QStringLiteral("HTML or Code Only"));

    QStringList weekdays, months;
    for (int i = 0; i < w.cboDay->count(); ++i) weekdays << w.cboDay->itemText(i);
    for (int i = 0; i < w.cboMon->count(); ++i) months << w.cboMon->itemText(i);
    EXPECT_EQ(weekdays.join(u' '),
              QStringLiteral("Sunday Monday Tuesday Wednesday Thursday Friday Saturday"));
    EXPECT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("January"));
    EXPECT_EQ(months.last(), QStringLiteral("December"));
    EXPECT_EQ(w.cboDayNum->count(), 31);
    EXPECT_EQ(w.cboDayNum->itemText(30), QStringLiteral("31"));
}

TEST_F(DayWindow, WholePagesThroughTheWindow) {
    struct Case {
        const char* what;
        std::function<void(frmDay&)> choose;
        const char* fixture;
    };
    const Case cases[] = {
        {"start texts, full hours, HTML", [](frmDay&) {}, "day/full_html.htm"},
        {"code only", [](frmDay& w) { w.optCode->click(); }, "day/full_code.htm"},
        {"half hours", [](frmDay& w) { w.optHalf->click(); }, "day/half_html.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmDay& w = openDayWindow();
        c.choose(w);
        click(w, QStringLiteral("cmdCreate"));
        EXPECT_EQ(page(), fixtureText(QString::fromLatin1(c.fixture)));
        frmData& data = program.form<frmData>();
        EXPECT_EQ(data.cmdVar->text(), QStringLiteral("Back To Day Creation"));
        EXPECT_TRUE(data.isVisible());
        EXPECT_FALSE(program.isLoaded<frmDay>());
        // The event texts come from a window that nobody opened in this round; building the page
        // must not put it on the screen.
        EXPECT_FALSE(program.isVisible<AddDayEvent>()) << "read without being shown";
        EXPECT_FALSE(program.isVisible<AddDayHHEvent>());
        click(data, QStringLiteral("cmdExit"));
        EXPECT_TRUE(program.isVisible<frmKalivo>());
    }
}

TEST_F(DayWindow, ChecksAndTitles) {
    struct Case {
        const char* what;
        std::function<void(frmDay&)> enter;
        const char* message;  // nullptr: accepted
        const char* focus;
        const char* title;  // the page's title when accepted
    };
    // The year's length counts characters, not UTF-16 units: 19 and an emoji fill four units but
    // are three characters and fail, while 199 and an emoji fill five units and pass. Each case
    // changes the start state, so a case that leaves the title alone ends with the date as its
    // title.
    const Case cases[] = {
        {"two-digit year", [](frmDay& w) { w.txtYear->setText(QStringLiteral("98")); },
         "Please enter a valid year.", "txtYear", nullptr},
        {"five characters", [](frmDay& w) { w.txtYear->setText(QStringLiteral("1998 ")); },
         "Please enter a valid year.", "txtYear", nullptr},
        {"no hour format", [](frmDay& w) { turnOff(w.optFull); },
         "Please select either a full hour or half hour format.", "optFull", nullptr},
        {"no output mode", [](frmDay& w) { turnOff(w.optHtml); },
         "Please select a full HTML document or HTML code only.", "optHtml", nullptr},
        {"the year comes first",
         [](frmDay& w) {
             // Year and hour format are both wrong here, and just the year's message is expected.
             w.txtYear->setText(QStringLiteral("98"));
             turnOff(w.optFull);
         },
         "Please enter a valid year.", "txtYear", nullptr},
        {"any four characters", [](frmDay& w) { w.txtYear->setText(QStringLiteral("abcd")); }, nullptr,
         nullptr, "Wednesday, June 10, abcd"},
        {"three characters, the last beyond the Basic Multilingual Plane",
         [](frmDay& w) { w.txtYear->setText(QStringLiteral("19\U0001F600")); }, "Please enter a valid year.",
         "txtYear", nullptr},
        {"four characters, the last beyond the Basic Multilingual Plane",
         [](frmDay& w) { w.txtYear->setText(QStringLiteral("199\U0001F600")); }, nullptr, nullptr,
         "Wednesday, June 10, 199\U0001F600"},
        {"a blank and three digits", [](frmDay& w) { w.txtYear->setText(QStringLiteral(" 998")); }, nullptr,
         nullptr, "Wednesday, June 10, 998"},
        {"a title of blanks", [](frmDay& w) { w.txtTitle->setText(QStringLiteral("   ")); }, nullptr, nullptr,
         ""},
        {"the placeholder and a blank",
         [](frmDay& w) { w.txtTitle->setText(QStringLiteral("<!--Calendar Title--> ")); }, nullptr, nullptr,
         "<!--Calendar Title-->"},
        {"the date as chosen",
         [](frmDay& w) {
             w.cboDay->setCurrentText(QStringLiteral("Monday"));
             w.cboMon->setCurrentText(QStringLiteral("June"));
             w.cboDayNum->setCurrentText(QStringLiteral("10"));
         },
         nullptr, nullptr, "Monday, June 10, 1998"},
        {"typed date parts are trimmed",
         [](frmDay& w) {
             // The lists are editable, so a day that is no entry can be typed; it reaches the
             // title with its outer blanks removed.
             w.cboDay->setCurrentText(QStringLiteral(" Funday "));
             w.cboMon->setCurrentText(QStringLiteral("February "));
             w.cboDayNum->setCurrentText(QStringLiteral(" 31"));
         },
         nullptr, nullptr, "Funday, February 31, 1998"},
        {"an empty title box", [](frmDay& w) { Q_EMIT w.txtTitle->doubleClicked(); }, nullptr, nullptr,
         "Wednesday, June 10, 1998"},
        {"a typed title", [](frmDay& w) { w.txtTitle->setText(QStringLiteral("  My day ")); }, nullptr,
         nullptr, "My day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmDay& w = openDayWindow();
        c.enter(w);
        // Remembered before the click to show that a refused Create leaves the input as typed,
        // without trimming the year or filling in the title.
        const QString titleBefore = w.txtTitle->text();
        const QString yearBefore = w.txtYear->text();
        const QString dayBefore = w.cboDay->currentText();
        // Announced before the click, because the message comes up while the click is being
        // handled.
        if (c.message) desktop.expectMessage(QString::fromLatin1(c.message), MsgIcon::Exclamation);
        click(w, QStringLiteral("cmdCreate"));
        if (c.message) {
            EXPECT_TRUE(program.isLoaded<frmDay>());
            EXPECT_TRUE(w.isVisible());
            // Asks the window, not the application, for its focus widget: that names the child
            // last given the focus even when the window is not the active one. It can be null,
            // which then compares as an empty name and fails without a crash.
            EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.focus));
            EXPECT_EQ(w.txtTitle->text(), titleBefore);
            EXPECT_EQ(w.txtYear->text(), yearBefore);
            EXPECT_EQ(w.cboDay->currentText(), dayBefore);
            EXPECT_EQ(w.txtPre->Text(), QStringLiteral("<!--Calendar Pre Text-->\r\n"));
            EXPECT_FALSE(program.isLoaded<frmData>());
            // A refused window stays open, so it is left by Exit before the next round opens
            // another.
            click(w, QStringLiteral("cmdExit"));
        } else {
            const QString title = QString::fromUtf8(c.title);
            EXPECT_TRUE(
                page().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>") + title +
                                  QStringLiteral("</TITLE></HEAD>\r\n<BODY BGCOLOR=\"WHITE\">\r\n<H1>") +
                                  title + QStringLiteral("</H1>\r\n")))
                << page().left(120).toStdString();
            click(program.form<frmData>(), QStringLiteral("cmdExit"));
        }
    }
}

// Turns the wheel over the middle of the list. Qt counts in eighths of a degree, and a usual notch
// is 15 degrees, so a delta of 120 is one notch up, to the entry before, and -120 one notch down,
// to the entry after.
void turnWheel(QComboBox& list, int delta) {
    const QPointF at(list.width() / 2.0, list.height() / 2.0);
    QWheelEvent wheel(at, list.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &wheel);
}

// The lists go on from the entry that their text names, whether the load
// handler put it there or the user typed it; other typed text stays as typed.
TEST_F(DayWindow, TheDateListsGoOnFromTheEntryTheirTextNames) {
    // Set before the window opens, because the date is taken over on loading. This one puts the
    // weekday and month lists on their last entries, where Down must stay, and the day list on 26,
    // with neighbours on both sides.
    desktop.today = QDate(1998, 12, 26);  // a Saturday
    struct Case {
        const char* what;
        // A pointer to member, since the list does not exist until the round has opened its
        // window; w.*c.list then picks it from that window.
        QComboBox* frmDay::*list;
        std::function<void(QComboBox&)> act;
        const char* text;
    };
    // key, wheel and type each return an action to be run later on a list, so a case can hold one
    // or chain several. Their arguments are captured by value because the action outlives the call
    // that made it.
    const auto key = [](Qt::Key pressed) {
        return [pressed](QComboBox& list) { QTest::keyClick(list.lineEdit(), pressed); };
    };
    const auto wheel = [](int delta) { return [delta](QComboBox& list) { turnWheel(list, delta); }; };
    const auto type = [](const char* typed) {
        return [typed](QComboBox& list) {
            // Selecting first makes the typed text replace the loaded entry instead of joining it.
            list.lineEdit()->selectAll();
            QTest::keyClicks(list.lineEdit(), QString::fromLatin1(typed));
        };
    };
    const Case cases[] = {
        {"Up from Saturday", &frmDay::cboDay, key(Qt::Key_Up), "Friday"},
        {"Down from Saturday, the last day", &frmDay::cboDay, key(Qt::Key_Down), "Saturday"},
        {"Up from 26", &frmDay::cboDayNum, key(Qt::Key_Up), "25"},
        {"Down from 26", &frmDay::cboDayNum, key(Qt::Key_Down), "27"},
        {"Up from December", &frmDay::cboMon, key(Qt::Key_Up), "November"},
        {"Down from December, the last month", &frmDay::cboMon, key(Qt::Key_Down), "December"},
        {"wheel up over December", &frmDay::cboMon, wheel(120), "November"},
        {"wheel down over December", &frmDay::cboMon, wheel(-120), "December"},
        {"wheel down over 26", &frmDay::cboDayNum, wheel(-120), "27"},
        {"3 typed, then Down", &frmDay::cboDayNum,
         [&](QComboBox& list) {
             // 3 is the entry at index 2, so Down leads to 4. Had the edit completed it to 30,
             // Down would lead to 31.
             type("3")(list);
             EXPECT_EQ(list.currentText(), QStringLiteral("3")) << "no completion to 30";
             key(Qt::Key_Down)(list);
         },
         "4"},
        {"Monday typed, then Down", &frmDay::cboDay,
         [&](QComboBox& list) {
             type("Monday")(list);
             key(Qt::Key_Down)(list);
         },
         "Tuesday"},
        {"26 cleared, then Down: the list starts again at its top", &frmDay::cboDayNum,
         [&](QComboBox& list) {
             // An empty text names no entry, so Down has nothing to go on from and takes the
             // first, 1.
             list.lineEdit()->selectAll();
             key(Qt::Key_Backspace)(list);
             EXPECT_EQ(list.currentText(), QString());
             key(Qt::Key_Down)(list);
         },
         "1"},
        {"a day that is no entry stays as typed", &frmDay::cboDay, type("Funday"), "Funday"},
        {"a month in small letters is no entry", &frmDay::cboMon, type("june"), "june"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmDay& w = openDayWindow();
        QComboBox& list = *(w.*c.list);
        c.act(list);
        EXPECT_EQ(list.currentText(), QString::fromLatin1(c.text));
        // An editable QComboBox can take typed text into its list, so the counts of 31 days, 12
        // months and 7 weekdays are checked after each action.
        EXPECT_EQ(list.count(), &list == w.cboDayNum ? 31 : &list == w.cboMon ? 12 : 7) << "nothing added";
        click(w, QStringLiteral("cmdExit"));
    }
}

TEST_F(DayWindow, TheDropDownsOpenOnTheEntriesShownAndTypingKeepsItsPlace) {
    desktop.today = QDate(1998, 12, 26);
    frmDay& w = openDayWindow();
    const std::pair<QComboBox*, const char*> lists[] = {
        {w.cboDay, "Saturday"}, {w.cboDayNum, "26"}, {w.cboMon, "December"}};
    for (const auto& [list, entry] : lists) {
        list->showPopup();
        // The popup opens on the list's current index, not on its text, so this fails if loading
        // sets the text alone.
        EXPECT_EQ(list->view()->currentIndex().data().toString(), QString::fromLatin1(entry));
        list->hidePopup();
    }

    // "26", the 6 taken away and a 1 typed before the 2: the entry 12 is
    // selected and the cursor stays where the typing left it.
    QLineEdit* edit = w.cboDayNum->lineEdit();
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_EQ(w.cboDayNum->currentText(), QStringLiteral("12"));
    // Selecting an entry rewrites the edit's text, and QLineEdit then puts the cursor at the end,
    // here 2. It has to be back at 1, or further typing would land in the wrong place.
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(w.cboDayNum->currentIndex(), 11);
    // Down goes on from index 11, the entry 12, and not from the 26 that was loaded.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(w.cboDayNum->currentText(), QStringLiteral("13"));
}

TEST_F(DayWindow, DoubleClicksEmptyTitlePreAndPostText) {
    frmDay& w = openDayWindow();
    doubleClick(w.txtTitle);
    doubleClick(w.txtPre);
    doubleClick(w.txtPost);
    EXPECT_TRUE(w.txtTitle->text().isEmpty());
    EXPECT_TRUE(w.txtPre->Text().isEmpty());
    EXPECT_TRUE(w.txtPost->Text().isEmpty());
    doubleClick(w.txtYear);
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("1998")) << "the year box has no double-click action";
    click(w, QStringLiteral("cmdCreate"));
    // Emptied boxes leave their line breaks in place: one blank line follows the heading where the
    // pre text was, and two stand before the closing body tag. The emptied title falls back to the
    // date.
    EXPECT_TRUE(page().contains(QStringLiteral("<H1>Wednesday, June 10, 1998</H1>\r\n\r\n<CENTER><TABLE")));
    EXPECT_TRUE(page().endsWith(QStringLiteral("</TABLE></CENTER>\r\n\r\n\r\n</BODY></HTML>")));
}

TEST_F(DayWindow, EventWindowsStartTexts) {
    // Both windows can be had from the program before the day window was ever opened, and they
    // hold their start texts from then on.
    AddDayEvent& hourly = program.form<AddDayEvent>();
    AddDayHHEvent& half = program.form<AddDayHHEvent>();
    EXPECT_EQ(hourly.windowTitle(), QStringLiteral("Add Daily Hourly Events"));
    EXPECT_EQ(half.windowTitle(), QStringLiteral("Add Daily Events (Half Hour)"));
    EXPECT_EQ(hourly.AddDaycmd->text(), QStringLiteral("Add These Events"));
    EXPECT_EQ(half.Command1->text(), QStringLiteral("Add These Events"));

    // The times are written out here instead of taken from HourlyTime, so that a wrong time there
    // cannot confirm itself.
    const char* hourlyTimes[] = {"7:00", "8:00", "9:00", "10:00", "11:00", "12:00",
                                 "1:00", "2:00", "3:00", "4:00",  "5:00",  "6:00"};
    ASSERT_EQ(hourly.Text.size(), 12);
    for (int k = 1; k <= 12; ++k) {
        const QString time = QString::fromLatin1(hourlyTimes[k - 1]);
        // Object names count from Text1 and Label1, while the Text list counts from 0: Text1 is
        // Text[0].
        auto* box = control<TextBox>(hourly, QStringLiteral("Text%1").arg(k));
        auto* label = control<QLabel>(hourly, QStringLiteral("Label%1").arg(k));
        ASSERT_TRUE(box && label) << "hourly box or label " << k;
        EXPECT_EQ(label->text(), time);
        const QString word = k == 1 ? QStringLiteral(" event -->") : QStringLiteral(" events -->");
        EXPECT_EQ(box->Text(), QStringLiteral("&nbsp;<!--") + time + word + QStringLiteral("\r\n")) << k;
    }
    const char* halfTimes[] = {"7:00",  "7:30",  "8:00",  "8:30",  "9:00", "9:30", "10:00", "10:30",
                               "11:00", "11:30", "12:00", "12:30", "1:00", "1:30", "2:00",  "2:30",
                               "3:00",  "3:30",  "4:00",  "4:30",  "5:00", "5:30"};
    // Box k stands for (k - 1) * 30 minutes after 7:00, so the 22 boxes end at 5:30, where the
    // hourly ones go on to 6:00.
    ASSERT_EQ(half.Text.size(), 22);
    for (int k = 1; k <= 22; ++k) {
        const QString time = QString::fromLatin1(halfTimes[k - 1]);
        auto* box = control<TextBox>(half, QStringLiteral("Text%1").arg(k));
        auto* label = control<QLabel>(half, QStringLiteral("Label%1").arg(k));
        ASSERT_TRUE(box && label) << "half-hourly box or label " << k;
        EXPECT_EQ(label->text(), time);
        EXPECT_EQ(box->Text(), QStringLiteral("&nbsp;<!--") + time + QStringLiteral(" events -->\r\n")) << k;
    }
}

TEST_F(DayWindow, HourlyTextSurvivesCreateBackAndAddEvents) {
    frmDay& w = openDayWindow();
    click(w, QStringLiteral("cmdAddEvent"));
    EXPECT_FALSE(w.isVisible());
    AddDayEvent& hourly = program.form<AddDayEvent>();
    EXPECT_TRUE(hourly.isVisible());
    EXPECT_FALSE(program.isLoaded<AddDayHHEvent>());
    // Index 2 is the 9:00 box. The blanks at the ends and the line break inside tell the box's own
    // text from the copy on the page, which loses the blanks but keeps the break.
    hourly.Text[2]->setText(QStringLiteral("  Staff meeting\r\nRoom 4 "));
    doubleClick(hourly.Text[5]);
    EXPECT_TRUE(hourly.Text[5]->Text().isEmpty());
    click(hourly, QStringLiteral("AddDaycmd"));
    EXPECT_FALSE(hourly.isVisible());
    EXPECT_TRUE(w.isVisible());

    click(w, QStringLiteral("cmdCreate"));
    EXPECT_TRUE(page().contains(QStringLiteral(
        "<TR><TD>&nbsp;9:00</TD>\r\n<TD>Staff meeting\r\nRoom 4</TD></TR>\r\n<TR><TD>10:00</TD>")));
    EXPECT_TRUE(page().contains(QStringLiteral("<TR><TD>12:00</TD>\r\n<TD></TD></TR>\r\n")));

    // Back loads a new day window, hence the new reference; w belongs to the one that Create
    // unloaded.
    click(program.form<frmData>(), QStringLiteral("cmdVar"));
    frmDay& fresh = program.form<frmDay>();
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_TRUE(fresh.txtTitle->text().isEmpty()) << "emptied, not the placeholder";
    EXPECT_TRUE(fresh.optFull->isChecked());
    click(fresh, QStringLiteral("cmdAddEvent"));
    EXPECT_TRUE(hourly.isVisible());
    // The same object as before: the event window was hidden and not rebuilt, so the reference
    // taken earlier is still good.
    EXPECT_EQ(&program.form<AddDayEvent>(), &hourly);
    // Creating the page must not write the trimmed text back into the box.
    EXPECT_EQ(hourly.Text[2]->Text(), QStringLiteral("  Staff meeting\r\nRoom 4 "));
    EXPECT_TRUE(hourly.Text[5]->Text().isEmpty());
    EXPECT_EQ(hourly.Text[0]->Text(), QStringLiteral("&nbsp;<!--7:00 event -->\r\n"));
}

TEST_F(DayWindow, TheTwoEventWindowsAreIndependent) {
    frmDay& w = openDayWindow();
    click(w, QStringLiteral("cmdAddEvent"));
    program.form<AddDayEvent>().Text[0]->setText(QStringLiteral("hourly breakfast"));
    click(program.form<AddDayEvent>(), QStringLiteral("AddDaycmd"));

    w.optHalf->click();
    click(w, QStringLiteral("cmdAddEvent"));
    AddDayHHEvent& half = program.form<AddDayHHEvent>();
    EXPECT_TRUE(half.isVisible());
    EXPECT_FALSE(program.isVisible<AddDayEvent>());
    // Has to run before the next line, because "half-hourly coffee" itself contains the word
    // looked for.
    for (TextBox* box : half.Text) EXPECT_FALSE(box->Text().contains(QStringLiteral("hourly")));
    half.Text[1]->setText(QStringLiteral("half-hourly coffee"));
    closeThroughTitleBar(half);  // the same as "Add These Events"
    EXPECT_FALSE(half.isVisible());
    EXPECT_TRUE(program.isLoaded<AddDayHHEvent>());
    EXPECT_TRUE(w.isVisible());

    click(w, QStringLiteral("cmdCreate"));
    EXPECT_FALSE(page().contains(QStringLiteral("hourly breakfast")));
    EXPECT_TRUE(
        page().contains(QStringLiteral("<TR><TD>&nbsp;7:30</TD>\r\n<TD>half-hourly coffee</TD></TR>\r\n")));
    // One row for each half-hour box, with no row for anything else.
    EXPECT_EQ(page().count(QStringLiteral("<TR>")), 22);

    // Back to full hours: the hourly text is still there and the half-hourly one is not.
    click(program.form<frmData>(), QStringLiteral("cmdVar"));
    // The new window starts with full hours chosen, so Create reads the hourly window without an
    // option being clicked.
    click(program.form<frmDay>(), QStringLiteral("cmdCreate"));
    EXPECT_TRUE(page().contains(QStringLiteral("<TD>hourly breakfast</TD></TR>")));
    EXPECT_FALSE(page().contains(QStringLiteral("coffee")));
    EXPECT_EQ(program.form<AddDayEvent>().Text[1]->Text(), QStringLiteral("&nbsp;<!--8:00 events -->\r\n"));
}

TEST_F(DayWindow, HelpHidesTheWindowAndBackShowsItAsLeft) {
    frmDay& w = openDayWindow();
    w.txtTitle->setText(QStringLiteral("kept"));
    w.optHalf->click();
    // Help hides the day window without unloading it, so w stays good through the Back button.
    click(w, QStringLiteral("cmdHelp"));
    frmHelp& help = program.form<frmHelp>();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.cmdBack->text(), QStringLiteral("Back to Day"));
    click(help, QStringLiteral("cmdBack"));
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtTitle->text(), QStringLiteral("kept"));
    EXPECT_TRUE(w.optHalf->isChecked());

    click(w, QStringLiteral("cmdHelp"));
    // Exit from the help skips the hidden day window and goes to the menu. It has to unload both,
    // or a later visit would find the old title and format.
    click(program.form<frmHelp>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmDay>());
    EXPECT_FALSE(program.isLoaded<frmHelp>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(DayWindow, ExitsUnloadTheWindowButKeepTheEventTexts) {
    frmDay& w = openDayWindow();
    click(w, QStringLiteral("cmdAddEvent"));
    program.form<AddDayEvent>().Text[11]->setText(QStringLiteral("dinner"));
    click(program.form<AddDayEvent>(), QStringLiteral("AddDaycmd"));
    w.txtTitle->setText(QStringLiteral("gone"));
    click(w, QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmDay>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    // Index 11 is the 6:00 box. Its window stays loaded although the day window that opened it is
    // gone.
    EXPECT_EQ(program.form<AddDayEvent>().Text[11]->Text(), QStringLiteral("dinner"));

    frmDay& again = openDayWindow();
    // A new visit from the menu starts with the placeholder, whereas Back from the data window
    // leaves the title empty.
    EXPECT_EQ(again.txtTitle->text(), QStringLiteral("<!--Calendar Title-->"));
    // Filled here so that there is something to lose: Create and the data window's Exit must leave
    // the table alone.
    program.tables.LoadYearRef();
    click(again, QStringLiteral("cmdCreate"));
    click(program.form<frmData>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    EXPECT_TRUE(program.tables.YearRefTable[2].has_value()) << "the single day empties no table";
    EXPECT_EQ(program.form<AddDayEvent>().Text[11]->Text(), QStringLiteral("dinner"));

    // The close box of the single day acts as its Exit.
    frmDay& third = openDayWindow();
    closeThroughTitleBar(third);
    EXPECT_FALSE(program.isLoaded<frmDay>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(DayWindow, ClosingTheHourlyWindowReturnsToTheDay) {
    frmDay& w = openDayWindow();
    click(w, QStringLiteral("cmdAddEvent"));
    AddDayEvent& hourly = program.form<AddDayEvent>();
    hourly.Text[0]->setText(QStringLiteral("kept"));
    // Closing has to do what AddDaycmd does: hide the window, keep its texts and show the day
    // window again. Unloading it would lose what was typed, and without the last step no window
    // would be left to go on with.
    closeThroughTitleBar(hourly);
    EXPECT_FALSE(hourly.isVisible());
    EXPECT_TRUE(program.isLoaded<AddDayEvent>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(hourly.Text[0]->Text(), QStringLiteral("kept"));
}

}  // namespace
}  // namespace kalivo::testing
