#include "support/DialogUser.h"
#include "support/Fifo.h"
#include "support/Flow.h"
#include "support/MarkedSwatches.h"
#include "support/Painted.h"

#include "platform/Controls.h"
#include "platform/QtDesktop.h"
#include "platform/SafeColorDialog.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace kalivo::testing {
namespace {

// A window that records what happens to it, for the registry's rules.
class frmProbe : public Form {
public:
    explicit frmProbe(Program& program) : Form(program, QStringLiteral("frmProbe")) {
        txtValue = new LineBox(QStringLiteral("txtValue"), this);
        txtValue->setText(QStringLiteral("designer"));
        cmdClose = makeButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), QString(), this);
        connect(cmdClose, &QPushButton::clicked, this, [this] {
            this->program().unload<frmProbe>();
            // Still safe to touch this window: it is destroyed later.
            txtValue->setText(QStringLiteral("after unload"));
        });
        // Asks through the desktop, then writes the answer into the window.
        cmdAsk = makeButton(QStringLiteral("cmdAsk"), QStringLiteral("Ask"), QString(), this);
        connect(cmdAsk, &QPushButton::clicked, this, [this] {
            const QPointer<frmProbe> self(this);
            this->program().MsgBox(QStringLiteral("Outer question"));
            if (self) txtValue->setText(QStringLiteral("answered"));
            answeredAlive = !self.isNull();
        });
        ++created;
    }
    ~frmProbe() override { ++destroyed; }
    void Form_Load() override {
        loadSaw = txtValue->text();
        txtValue->setText(QStringLiteral("loaded"));
    }

    LineBox* txtValue;
    QPushButton* cmdClose;
    QPushButton* cmdAsk;
    QString loadSaw;
    bool answeredAlive = false;
    static inline int created = 0;
    static inline int destroyed = 0;

protected:
    void TitleBarClose() override {}
};

class Registry : public FlowTest {
protected:
    // The counters are static and outlive a single test, so they go back to zero before each one.
    void SetUp() override { frmProbe::created = frmProbe::destroyed = 0; }
};

TEST_F(Registry, FirstTouchCreatesWithDesignerValuesThenRunsTheLoadHandler) {
    EXPECT_FALSE(program.isLoaded<frmProbe>());
    frmProbe& probe = program.form<frmProbe>();
    EXPECT_EQ(probe.loadSaw, QStringLiteral("designer"));
    EXPECT_EQ(probe.txtValue->text(), QStringLiteral("loaded"));
    EXPECT_TRUE(program.isLoaded<frmProbe>());
    EXPECT_FALSE(probe.isVisible()) << "touching a control does not show the window";
    // A second request returns the same object, and the creation count stays at 1.
    EXPECT_EQ(&program.form<frmProbe>(), &probe);
    EXPECT_EQ(frmProbe::created, 1);
}

TEST_F(Registry, HidingKeepsStateAndUnloadingDiscardsIt) {
    frmProbe& probe = program.form<frmProbe>();
    probe.Show();
    probe.txtValue->setText(QStringLiteral("typed"));
    probe.hide();
    EXPECT_EQ(program.form<frmProbe>().txtValue->text(), QStringLiteral("typed"));
    EXPECT_FALSE(program.isVisible<frmProbe>());

    // From here on probe refers to a discarded window, so the test asks the registry again. That
    // creates a second window, whose load handler replaces "typed" with "loaded".
    program.unload<frmProbe>();
    EXPECT_FALSE(program.isLoaded<frmProbe>());
    EXPECT_EQ(program.form<frmProbe>().txtValue->text(), QStringLiteral("loaded"));
    EXPECT_EQ(frmProbe::created, 2);
}

TEST_F(Registry, AWindowMayUnloadItselfFromItsOwnHandler) {
    frmProbe& probe = program.form<frmProbe>();
    probe.Show();
    click(probe, QStringLiteral("cmdClose"));
    EXPECT_FALSE(program.isLoaded<frmProbe>());
    EXPECT_EQ(frmProbe::destroyed, 0) << "destroyed later, not inside its handler";
    // Deferred deletions wait for an event loop, and none is running in the test, so they are
    // delivered by hand. Before this call the count is still 0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmProbe::destroyed, 1);
}

// Destroyed from the event loop itself, once the click's events are done.
TEST_F(Registry, AWindowUnloadedFromItsOwnHandlerIsDestroyedOnceItsEventsAreDone) {
    frmProbe& probe = program.form<frmProbe>();
    probe.Show();
    QEventLoop loop;
    QObject::connect(&probe, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    int destroyedInItsHandler = -1;
    QTimer::singleShot(0, &loop, [&] {
        click(probe, QStringLiteral("cmdClose"));
        destroyedInItsHandler = frmProbe::destroyed;
    });
    loop.exec();
    EXPECT_EQ(destroyedInItsHandler, 0);
    EXPECT_EQ(frmProbe::destroyed, 1) << "still there after its events were done";
}

// The program keeps an unloaded window only until it is destroyed, so what it
// keeps does not grow however many windows a long session closes.
TEST_F(Registry, UnloadedWindowsAreNotKeptOnceDestroyed) {
    for (int cycle = 0; cycle < 500; ++cycle) {
        frmProbe& probe = program.form<frmProbe>();
        probe.Show();
        if (cycle % 2 == 0)
            click(probe, QStringLiteral("cmdClose"));
        else
            program.unload<frmProbe>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(frmProbe::destroyed, 500);
    EXPECT_LE(program.unloadedWaiting(), 1u);

    program.form<frmProbe>().Show();
    program.End();
    EXPECT_EQ(program.unloadedWaiting(), 1u) << "the ended run's window waits for its destruction";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmProbe::destroyed, 501);
}

// Unloading and both queries must not create the window as a side effect, which the creation count
// of 0 confirms.
TEST_F(Registry, UnloadingAWindowThatIsNotLoadedDoesNothing) {
    program.unload<frmProbe>();
    EXPECT_FALSE(program.isLoaded<frmProbe>());
    EXPECT_FALSE(program.isVisible<frmProbe>());
    EXPECT_EQ(frmProbe::created, 0);
}

TEST_F(Registry, EndingTheRunDiscardsEveryWindowWithoutHandlers) {
    program.form<frmProbe>().Show();
    bool ended = false;
    program.setOnEnd([&] { ended = true; });
    program.End();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(program.isLoaded<frmProbe>());
}

// With Qt's own message boxes: the window's question, and from within its
// event loop a second one, in whose loop the window is unloaded. The window
// stays until the outer box has ended and its handler has returned: a
// timer on every turn of both boxes' loops checks that it is still there.
TEST(ModalScopes, AWindowUnloadedInANestedDialogStaysUntilTheOutermostHasEnded) {
    QtDesktop qt;
    Program run(qt);
    frmProbe::created = frmProbe::destroyed = 0;
    frmProbe& probe = run.form<frmProbe>();
    probe.Show();
    const QPointer<frmProbe> window(&probe);
    enum class Step { OpenInner, UnloadInInner, CloseInner, CloseOuter, Done } step = Step::OpenInner;
    int turns = 0;
    bool goneWhileADialogRan = false;
    QObject queued;
    const DialogUser user(DialogUser::EveryTurn{}, [&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box) return;
        if (!window) goneWhileADialogRan = true;
        const bool inner = box->text() == QLatin1String("Inner question");
        switch (step) {
            case Step::OpenInner:
                if (inner) break;
                step = Step::UnloadInInner;
                // Opened from the outer box's event loop, not from within this turn.
                QMetaObject::invokeMethod(
                    &queued, [&run] { run.MsgBox(QStringLiteral("Inner question")); }, Qt::QueuedConnection);
                break;
            case Step::UnloadInInner:
                if (!inner) break;
                run.unload<frmProbe>();
                EXPECT_FALSE(run.isLoaded<frmProbe>());
                step = Step::CloseInner;
                break;
            case Step::CloseInner:
                if (inner && ++turns > 5) {
                    box->accept();
                    step = Step::CloseOuter;
                    turns = 0;
                }
                break;
            case Step::CloseOuter:
                if (!inner && ++turns > 5) {
                    box->accept();
                    step = Step::Done;
                }
                break;
            case Step::Done:
                break;
        }
    });
    probe.cmdAsk->click();
    EXPECT_EQ(step, Step::Done);
    EXPECT_FALSE(goneWhileADialogRan) << "destroyed while a dialog still ran";
    EXPECT_TRUE(probe.answeredAlive) << "gone when the outer box returned to its handler";
    EXPECT_TRUE(window) << "kept while its handler ran";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "destroyed once the handler has returned";
    EXPECT_EQ(frmProbe::destroyed, 1);
}

// The control holds lone LF internally, while setText and Text use CR LF. Text that came in
// through setPlainText with a lone LF also leaves as CR LF.
TEST(TextBox, SpeaksCrLfAtItsBoundary) {
    TextBox box(QStringLiteral("txtPre"), nullptr);
    box.setText(QStringLiteral("one\r\ntwo\r\n\r\nthree"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("one\ntwo\n\nthree"));
    EXPECT_EQ(box.Text(), QStringLiteral("one\r\ntwo\r\n\r\nthree"));
    box.setPlainText(QStringLiteral("a\nb"));
    EXPECT_EQ(box.Text(), QStringLiteral("a\r\nb"));
}

// Qt's toPlainText turns non-breaking spaces into ordinary ones, and its selected text separates
// paragraphs with U+2029. Text and SelText therefore can't simply pass those results on: both have
// to keep U+00A0 and give CR LF.
TEST(TextBox, KeepsNonBreakingSpacesInTheTextAndTheSelection) {
    TextBox box(QStringLiteral("txtData"), nullptr);
    box.setText(QStringLiteral("A\u00a0B\r\n\u00a0C"));
    EXPECT_EQ(box.Text(), QStringLiteral("A\u00a0B\r\n\u00a0C"));
    box.selectAll();
    EXPECT_EQ(box.SelText(), QStringLiteral("A\u00a0B\r\n\u00a0C"));
}

TEST(Twips, FifteenToThePixel) {
    EXPECT_EQ(twips(15), 1);
    EXPECT_EQ(twips(3480), 232);
    EXPECT_EQ(twips(2745), 183);
    EXPECT_EQ(twips(0), 0);
}

// The input alternates label and pattern, separated by bars. Qt wants the patterns in parentheses
// after the label, several patterns separated by spaces instead of semicolons, and the filters
// joined by two semicolons.
TEST(QtFileFilter, TurnsPairsIntoQtFilters) {
    // "*.*" is every file, names without a dot included.
    EXPECT_EQ(QtFileFilter(QStringLiteral("HTML Files|*.htm|Text Files|*.TXT|All Files|*.*")),
              QStringLiteral("HTML Files (*.htm);;Text Files (*.TXT);;All Files (*)"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("Pictures|*.gif;*.jpg")), QStringLiteral("Pictures (*.gif *.jpg)"));
}

// The steps are 51 apart, so the turning point lies at 25.5: 0x19 is 25 and falls to 0, while 0x1E
// is 30 and rises to 0x33. 0x80 is 128, closer to 153 (0x99) than to 102.
TEST(SafeColorDialog, NearestSafeColourTakesEachChannelToAMultipleOf0x33) {
    EXPECT_EQ(SafeColorDialog::nearestSafe(QColor(0x05, 0x1E, 0x00)), QColor(0x00, 0x33, 0x00));
    EXPECT_EQ(SafeColorDialog::nearestSafe(QColor(0xFF, 0x80, 0x19)), QColor(0xFF, 0x99, 0x00));
}

// The arrow keys move the choice one swatch in their own direction, rows of
// 18 swatches from black to white, and stop at the edges; the focus goes
// with the choice, which Tab reaches first.
TEST(SafeColorDialog, TheArrowKeysMoveTheChoiceInTheirOwnDirection) {
    struct Step {
        Qt::Key key;
        const char* chosen;
    };
    struct Case {
        QColor start;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {QColor(0, 0, 0),
         {{Qt::Key_Up, "#000000"},
          {Qt::Key_Left, "#000000"},
          {Qt::Key_Down, "#009900"},
          {Qt::Key_Right, "#009933"},
          {Qt::Key_Up, "#000033"},
          {Qt::Key_Left, "#000000"}}},
        {QColor(255, 255, 255),
         {{Qt::Key_Down, "#FFFFFF"},
          {Qt::Key_Right, "#FFFFFF"},
          {Qt::Key_Left, "#FFFFCC"},
          {Qt::Key_Up, "#FF66CC"},
          {Qt::Key_Right, "#FF66FF"}}},
        // Each edge away from the corners: the first and last swatch of the
        // second row, a swatch of the top row and one of the bottom row.
        {QColor(0x00, 0x99, 0x00), {{Qt::Key_Left, "#009900"}, {Qt::Key_Right, "#009933"}}},
        {QColor(0x00, 0xFF, 0xFF), {{Qt::Key_Right, "#00FFFF"}, {Qt::Key_Left, "#00FFCC"}}},
        {QColor(0x00, 0x00, 0xFF), {{Qt::Key_Up, "#0000FF"}, {Qt::Key_Down, "#0099FF"}}},
        {QColor(0xFF, 0x99, 0x66), {{Qt::Key_Down, "#FF9966"}, {Qt::Key_Up, "#FF0066"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.name().toStdString());
        SafeColorDialog dialog(c.start);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->toolTip(), c.start.name().toUpper()) << "the focus starts on the chosen swatch";
        for (const Step& step : c.steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            const QString chosen = QString::fromLatin1(step.chosen);
            EXPECT_EQ(dialog.selectedColor().name().toUpper(), chosen);
            EXPECT_EQ(markedSwatches(dialog), QStringList{chosen});
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->toolTip(), chosen);
        }
    }
}

// The chosen swatch is marked where the user sees it: on the grab it is no
// longer one plain colour, and it is plain again once another is chosen.
TEST(SafeColorDialog, TheChosenSwatchIsMarked) {
    for (const QColor& color : {QColor(0x33, 0x66, 0xCC), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0)}) {
        SCOPED_TRACE(color.name().toStdString());
        SafeColorDialog dialog(color);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* swatch = dialog.findChild<QToolButton*>(color.name().toUpper());
        ASSERT_NE(swatch, nullptr);
        EXPECT_LT(Painted(*swatch).share(color), 0.8) << "the chosen swatch shows no mark";
        QTest::keyClick(QApplication::focusWidget(), color == QColor(0, 0, 0) ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_NE(dialog.selectedColor(), color);
        EXPECT_GT(Painted(*swatch).share(color), 0.99) << "a swatch no longer chosen keeps its mark";
    }
}

// Under the grid the chosen colour is named in capitals, on that colour, in
// black or white to stand out from it; the name follows the choice.
TEST(SafeColorDialog, TheChosenColourIsNamedInCapitalsUnderTheGrid) {
    struct Case {
        QColor start;
        const char* name;
        QColor ink;
        const char* nextName;  // the swatch to its right
    };
    const Case cases[] = {
        {QColor(0x33, 0x66, 0xCC), "#3366CC", QColor(Qt::white), "#3366FF"},
        {QColor(0xFF, 0xCC, 0x99), "#FFCC99", QColor(Qt::black), "#FFCCCC"},
        {QColor(0x99, 0x00, 0x33), "#990033", QColor(Qt::white), "#990066"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SafeColorDialog dialog(c.start);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        QLabel& label = *labels.first();
        EXPECT_EQ(label.text(), QString::fromLatin1(c.name));
        int gridBottom = 0;
        for (const QToolButton* swatch : dialog.findChildren<QToolButton*>())
            gridBottom = std::max(gridBottom, swatch->geometry().bottom());
        EXPECT_GT(label.geometry().top(), gridBottom) << "the name stands under the grid";
        const Painted painted(label);
        EXPECT_GT(painted.share(c.start), 0.5) << "on the chosen colour";
        EXPECT_GT(painted.ink(c.ink, c.start), 0.9) << "the name is painted in the contrasting colour";

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.nextName));
    }
}

TEST(DecodeText, Utf8WhenValidElseWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {QByteArray("Caf\xc3\xa9"), QStringLiteral("Caf\u00e9")},
        {QByteArray("\xef\xbb\xbfJanuary"), QStringLiteral("January")},
        // Only one mark is skipped: a second one belongs to the text.
        {QByteArray("\xef\xbb\xbf\xef\xbb\xbfJanuary"), QStringLiteral("\uFEFFJanuary")},
        {QByteArray("Caf\xe9 \x80 \x96 \x93"), QStringLiteral("Caf\u00e9 \u20ac \u2013 \u201c")},
        {QByteArray("New Year\x92s Day"), QStringLiteral("New Year\u2019s Day")},
        {QByteArray(), QString()},
        // Each line on its own: one byte of Windows-1252 leaves the UTF-8 of
        // the other lines as it is, whatever their line ends.
        {QByteArray("Caf\xc3\xa9 \xf0\x9f\x98\x80\r\nCaf\xe9\nna\xc3\xafve"),
         QStringLiteral("Caf\u00e9 \U0001F600\r\nCaf\u00e9\nna\u00efve")},
        {QByteArray("\xef\xbb\xbfJanuary\r\n\x80 5\r\n\xef\xbb\xbf"
                    "February"),
         QStringLiteral("January\r\n\u20ac 5\r\n\uFEFFFebruary")},
        // A character cut by a line feed is no UTF-8 on either side.
        {QByteArray("a\xc3\n\xa9"
                    "b"),
         QStringLiteral("a\u00c3\n\u00a9"
                        "b")},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes.toStdString();
}

// A line end closes a line and does not open another: "a\r\n" is one line, a lone CR LF is one
// empty line, and an empty text has no lines at all.
TEST(SplitLines, CrLfOrLoneLfAndALastLineWithoutEnd) {
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\nc")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n")), (QStringList{"a"}));
    EXPECT_EQ(SplitLines(QString()), QStringList());
    EXPECT_EQ(SplitLines(QStringLiteral("\r\n")), (QStringList{""}));
}

TEST(TextFiles, WriteThenReadBackAndRefuseLargeFiles) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.qvb"));
    QString reason;
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("March\r\n2024\r\n\u00e9"), &reason))
        << reason.toStdString();
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, &lines, &reason));
    EXPECT_EQ(lines, (QStringList{"March", "2024", "\u00e9"}));

    const QString big = folder.filePath(QStringLiteral("big.qvb"));
    ASSERT_TRUE(WriteTextFile(big, QString(MaxReadBytes + 1, u'x'), &reason));
    EXPECT_FALSE(ReadTextLines(big, &lines, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(ReadTextLines(folder.filePath(QStringLiteral("none.qvb")), &lines, &reason));
}

// A file the program reads back is written only if it can be read back.
TEST(TextFiles, AFileToReadBackIsRefusedBeforeWritingWhenLargerThanTheLimit) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.rec"));
    QString reason;
    ASSERT_TRUE(WriteTextFileToReadBack(path, QStringLiteral("caf\u00e9\r\n"), &reason, 7))
        << reason.toStdString();
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, &lines, &reason, 7)) << reason.toStdString();
    EXPECT_EQ(lines, QStringList{QStringLiteral("caf\u00e9")});

    EXPECT_FALSE(WriteTextFileToReadBack(path, QStringLiteral("caf\u00e9s\r\n"), &reason, 7));
    EXPECT_EQ(reason, QStringLiteral("it would be 8 bytes, more than the 7 bytes that Kalivo reads back."));
    EXPECT_EQ(fileBytes(path), QByteArray("caf\xc3\xa9\r\n")) << "the earlier file stays";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(ReadTextLines(path, &lines, &reason, 6));
    EXPECT_EQ(reason, QStringLiteral("it is larger than 6 bytes."));

    // The text's own bytes and nothing before them: no first line of a backup
    // (a month's name) or of a recurring-events file ("0" or "1") begins with
    // U+FEFF, which the reader would skip as a byte-order mark.
    ASSERT_TRUE(WriteTextFileToReadBack(path, QStringLiteral("\uFEFFMarch\r\n"), &reason));
    EXPECT_EQ(fileBytes(path), QByteArray("\xEF\xBB\xBFMarch\r\n"));
}

// A symbolic link to a regular file is read as the file it names.
TEST(TextFiles, ALinkToARegularFileIsRead) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("file.qvb"));
    ASSERT_TRUE(WriteTextFile(file, QStringLiteral("a\r\nb\r\n"), nullptr));
    const QString fileLink = folder.filePath(QStringLiteral("file-link.qvb"));
    ASSERT_TRUE(QFile::link(file, fileLink));
    QStringList lines;
    QString reason;
    EXPECT_TRUE(ReadTextLines(fileLink, &lines, &reason)) << reason.toStdString();
    EXPECT_EQ(lines, (QStringList{"a", "b"}));
}

// A name checked as a regular file may stand for a FIFO or a device by the
// time it is opened: the read opens it without waiting and refuses what it
// opened, reading nothing from it.
TEST(TextFiles, WhatANameStandsForWhenOpenedIsCheckedAgain) {
    QTemporaryDir folder;
    const QString fifoPath = folder.filePath(QStringLiteral("x.qvb"));
    const Fifo fifo(fifoPath);
    ASSERT_TRUE(fifo.made());
    for (const QString& path : {fifoPath, folder.path(), QStringLiteral("/dev/zero")}) {
        QByteArray bytes("kept");
        QString reason;
        bool read = true;
        EXPECT_FALSE(fifo.waitedIn([&] { read = ReadRegularFile(path, &bytes, &reason); }))
            << "the FIFO's open waited for a writer";
        EXPECT_FALSE(read) << path.toStdString();
        EXPECT_EQ(reason, QStringLiteral("it is not a regular file.")) << path.toStdString();
        EXPECT_EQ(bytes, QByteArray("kept"));
    }
}

// A file that grows while it is read, or gives more than its size says, is
// refused as soon as it passes the limit. The files of /proc are regular files
// of size 0 that give their text when read.
TEST(TextFiles, AFileThatGivesMoreThanItsSizeIsRefusedAtTheLimit) {
    const QString path = QStringLiteral("/proc/self/status");
    ASSERT_TRUE(QFileInfo(path).isFile());
    ASSERT_EQ(QFileInfo(path).size(), 0);
    QStringList lines{QStringLiteral("kept")};
    QString reason;
    EXPECT_FALSE(ReadTextLines(path, &lines, &reason, 64));
    EXPECT_EQ(reason, QStringLiteral("it is larger than 64 bytes."));
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
    ASSERT_TRUE(ReadTextLines(path, &lines, &reason)) << reason.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Name:")));
}

}  // namespace
}  // namespace kalivo::testing

namespace kalivo::testing {
namespace {

// Typing into an editable list box keeps what was typed: completing "3" from
// the list would give "30", and a recurring event would land on the 30th.
TEST(EditableListBox, KeepsWhatIsTypedWithoutCompletingIt) {
    QWidget parent;
    QComboBox* dates =
        makeCombo(QStringLiteral("cboRME1"), {QStringLiteral(" 3"), QStringLiteral("30")}, {}, &parent);
    dates->setCurrentIndex(-1);
    parent.show();
    QApplication::setActiveWindow(&parent);
    dates->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(dates->lineEdit(), &key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(dates->lineEdit(), &release);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dates->lineEdit(), &out);
    EXPECT_EQ(dates->currentText(), QStringLiteral("3"));
    EXPECT_EQ(dates->count(), 2);
}

}  // namespace
}  // namespace kalivo::testing
