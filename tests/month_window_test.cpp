/*
 * Drives the month calendar through its own buttons and boxes and checks what the user would see
 * and get: window state, picked paths, the page text and the saved files. Every test opens the
 * month window by way of the main menu, puts its inputs in the boxes, clicks, and reads the
 * outcome. The answers of file dialogs, colour dialogs and message boxes are queued on `desktop`,
 * so they must be there before the click that asks for them. All windows are reached through
 * `program`, whose `form<>()` creates a window that is not loaded yet; `isLoaded<>()` has to be
 * asked first wherever the absence of a window matters. Picked paths and lookup tables also live
 * in `program`, which is how state can outlast a closed window.
 */
#include "support/Flow.h"
#include "support/LargePicture.h"
#include "support/MonthSamples.h"
#include "support/Painted.h"
#include "support/Prompts.h"

#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmGrView.h"
#include "platform/Controls.h"
#include "shell/frmData.h"
#include "shell/frmKalivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

namespace kalivo::testing {
namespace {

using kalivo::test::ReadFixture;
using kalivo::test::SameText;

// Makes a dialog expectation that sets the flags alone and leaves the other fields as DialogCheck
// initialises them. Tests that care about the title or the filter set those fields themselves.
DialogCheck withFlags(int flags) {
    DialogCheck check;
    check.flags = flags;
    return check;
}

// The link footer of the club's March page, as typed (with blanks to trim).
void fillClubFooter(frmFooter& footer) {
    footer.txtURL->setText(QStringLiteral("http://club.example/index.htm"));
    footer.txtFrame->setText(QStringLiteral("main"));
    footer.txtBB->setText(QStringLiteral("back.gif"));
    // The blanks before the numbers and around the name belong to the input. The backup test
    // further down expects "88", "31" and "Ann Example" without them, so removing them here would
    // leave the trimming untested.
    footer.txtBBWd->setText(QStringLiteral(" 88"));
    footer.txtBBHT->setText(QStringLiteral(" 31"));
    footer.txtII->setText(QStringLiteral(" Ann Example "));
    footer.txtPhone->setText(QStringLiteral("555-0142"));
    footer.txtEMail->setText(QStringLiteral("ann@club.example"));
}

// gtest builds a new fixture object for each test, so the windows, queued answers and picture
// folder of one test don't reach the next, and file names may repeat between tests.
class MonthWindow : public FlowTest {
protected:
    // Goes through the main menu so that the real opening path runs, including the hiding of the
    // menu. The window takes its month and year while it opens, so a test that needs another date
    // sets `desktop.today` before this call. Exit unloads the window; a test that goes on after it
    // calls this again and works with the new reference.
    frmMonth& openMonth() {
        program.form<frmKalivo>().Show();
        click(program.form<frmKalivo>(), QStringLiteral("cmdMonth"));
        return program.form<frmMonth>();
    }

    // A small PNG of the given size in the test's own folder.
    QString picture(const QString& name, int width, int height) {
        const QString path = folder.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // An EXPECT is used because the ASSERT macros of gtest return without a value and so don't
        // compile in a function that returns a QString.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // A picture in one colour whose last column and last row are another, so
    // that a grab shows whether its last pixels are on the screen.
    QString framedPicture(const QString& name, int width, int height) {
        const QString path = folder.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The red column is the last one at every height and the red row the last one at every
        // width, so the corner pixel is red in any size. In a picture one pixel wide or one pixel
        // high no blue is left at all, which the viewer test allows for.
        for (int y = 0; y < height; ++y) image.setPixelColor(width - 1, y, Qt::red);
        for (int x = 0; x < width; ++x) image.setPixelColor(x, height - 1, Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Gives plain words a picture's extension, so that the file gets as far as the decoder and
    // fails there. The QFile closes when it goes out of scope, so the words are on disk before the
    // caller hands the path to a picker.
    QString notAPicture() {
        const QString path = folder.filePath(QStringLiteral("notes.png"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just some words");
        return path;
    }

    // With valid input this click hides the month window and shows the output window. With a
    // refused month or year it shows a message and the month window stays.
    void make(frmMonth& month) { click(month, QStringLiteral("cmdMake")); }

    // Reads the page from the output window and would create that window if it were not loaded. A
    // test that must prove no page was made therefore asks `isLoaded<frmData>()` instead.
    QString page() { return program.form<frmData>().txtData->Text(); }

    // QTemporaryDir deletes the folder with all its files when the fixture is destroyed, so tests
    // needn't clean up what they write or save.
    QTemporaryDir folder;
};

TEST_F(MonthWindow, MonthButtonOfTheMainMenuOpensTheWindowWithTodaysMonthAndTheDefaults) {
    // Set before opening, because the month and year boxes are filled from this date when the
    // window loads: 14 March 2001 gives "March" and "2001".
    desktop.today = QDate(2001, 3, 14);
    frmMonth& month = openMonth();
    EXPECT_FALSE(program.isVisible<frmKalivo>());
    EXPECT_TRUE(month.isVisible());
    EXPECT_EQ(month.windowTitle(), QStringLiteral("Kalivo - Month Calendar"));
    EXPECT_EQ(month.cboMonth->currentText(), QStringLiteral("March"));
    EXPECT_EQ(month.txtYear->text(), QStringLiteral("2001"));
    EXPECT_TRUE(month.optHtml->isChecked());
    EXPECT_TRUE(month.optMed->isChecked());
    EXPECT_FALSE(month.chkLink->isChecked());
    // isVisibleTo asks whether the box would show if the month window did, so the answer is about
    // the box's own hiding. The switch exists and holds the footer's state, but the user doesn't
    // see it.
    EXPECT_FALSE(month.chkLink->isVisibleTo(&month));
    EXPECT_TRUE(month.txtTitle->text().isEmpty());
    EXPECT_TRUE(month.cmdRestore->isEnabled());
}

TEST_F(MonthWindow, DoubleClicksEmptyThePreTextThePostTextAndTheYear) {
    frmMonth& month = openMonth();
    month.txtPre->setText(QStringLiteral("before\r\nthe grid"));
    month.txtPost->setText(QStringLiteral("after"));
    doubleClick(month.txtPre);
    doubleClick(month.txtPost);
    // The year box needs no text put in first, since opening the window has already filled it with
    // the current year.
    doubleClick(month.txtYear);
    EXPECT_TRUE(month.txtPre->Text().isEmpty());
    EXPECT_TRUE(month.txtPost->Text().isEmpty());
    EXPECT_TRUE(month.txtYear->text().isEmpty());
}

// The load handler writes "June" (today is 10 June 1998); the list goes on
// from June, not from its first entry.
TEST_F(MonthWindow, TheMonthListGoesOnFromTheMonthShown) {
    frmMonth& month = openMonth();
    QLineEdit* edit = month.cboMonth->lineEdit();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(month.cboMonth->currentText(), QStringLiteral("July"));
    // Sets the text without a key or a list choice, then goes up one entry. Getting February
    // proves that the step is counted from the text shown; counted from July, the last entry
    // reached by key, it would give June.
    month.cboMonth->setCurrentText(QStringLiteral("March"));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(month.cboMonth->currentText(), QStringLiteral("February"));
    month.cboMonth->setCurrentText(QStringLiteral("Mai"));
    EXPECT_EQ(month.cboMonth->currentText(), QStringLiteral("Mai")) << "no entry, kept as it is";
    EXPECT_EQ(month.cboMonth->count(), 12);
}

TEST_F(MonthWindow, GraphicPickerMeasuresNamesAndPreloadsTheViewer) {
    frmMonth& month = openMonth();
    const QString path = picture(QStringLiteral("tulips.png"), 120, 45);
    // A value the picture can't have, so the check below shows that the picker overwrites what was
    // typed.
    month.txtGrWd->setText(QStringLiteral("999"));
    DialogCheck graphicDialog = withFlags(0x80000);
    graphicDialog.filter = QString();
    graphicDialog.title = QString();
    desktop.expectOpen(path, graphicDialog);
    click(month, QStringLiteral("cmdGraphic"));
    // The picker writes a measured number with one blank in front, so a width of 120 becomes "
    // 120". Comparisons with these two boxes after a pick have to include that blank.
    EXPECT_EQ(month.txtGrWd->text(), QStringLiteral(" 120"));
    EXPECT_EQ(month.txtGrHt->text(), QStringLiteral(" 45"));
    EXPECT_EQ(month.txtGraphic->text(), QStringLiteral("tulips.png"));
    EXPECT_EQ(program.GraphicPath, path);
    // If the picker had not loaded the viewer, this call would create an empty one and the next
    // check would fail. The picture is put there at pick time while the viewer stays hidden, so
    // that cmdView has only to show it.
    frmGrView& viewer = program.form<frmGrView>();
    EXPECT_TRUE(viewer.picPV->hasPicture());
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(month.isVisible());
}

TEST_F(MonthWindow, CancelledOrUnloadablePicturesLeaveTheBoxesAsTheyWere) {
    frmMonth& month = openMonth();
    month.txtGrWd->setText(QStringLiteral("12"));
    month.txtGraphic->setText(QStringLiteral("typed.gif"));
    // No path stands for a dialog the user cancelled. Neither the stored path nor the boxes may
    // change then.
    desktop.expectOpen(std::nullopt);
    click(month, QStringLiteral("cmdGraphic"));
    EXPECT_TRUE(program.GraphicPath.isEmpty());

    const QString words = notAPicture();
    desktop.expectOpen(words);
    // Queued before the click, as the message comes up within it. The decoder's own reason is part
    // of the expected text.
    desktop.expectMessage(
        QStringLiteral("The file %1 could not be loaded as a picture: Unsupported image format.").arg(words),
        MsgIcon::Exclamation);
    click(month, QStringLiteral("cmdGraphic"));
    EXPECT_EQ(program.GraphicPath, words) << "the path is taken before the load";
    EXPECT_EQ(month.txtGrWd->text(), QStringLiteral("12"));
    EXPECT_EQ(month.txtGraphic->text(), QStringLiteral("typed.gif"));
    // isLoaded is asked first so that the check itself doesn't create the viewer. A viewer that is
    // not loaded and one that is loaded but empty both count as correct here.
    EXPECT_FALSE(program.isLoaded<frmGrView>() && program.form<frmGrView>().picPV->hasPicture());

    // The background picker follows the same order with other dialog flags: the path is stored
    // first, and the name reaches its box only once the picture has loaded.
    desktop.expectOpen(words, withFlags(16));
    desktop.expectMessage(
        QStringLiteral("The file %1 could not be loaded as a picture: Unsupported image format.").arg(words),
        MsgIcon::Exclamation);
    click(month, QStringLiteral("cmdAddBkgrnd"));
    EXPECT_EQ(program.BackgroundPath, words);
    EXPECT_TRUE(month.txtBckGrnd->text().isEmpty());
}

TEST_F(MonthWindow, PickedPathsOutliveTheWindowButItsBoxesDoNot) {
    frmMonth& month = openMonth();
    const QString paper = picture(QStringLiteral("paper.png"), 8, 8);
    desktop.expectOpen(paper, withFlags(16));
    click(month, QStringLiteral("cmdAddBkgrnd"));
    EXPECT_EQ(month.txtBckGrnd->text(), QStringLiteral("paper.png"));
    // Switched on so that the fresh window's unchecked switch below shows a reset and not just an
    // untouched default.
    month.chkLink->setChecked(true);
    // Both tables are filled by hand, because the checks after Exit would prove nothing about
    // releasing them if they had been empty all along.
    program.tables.LoadMonth();
    program.tables.LoadYearRef();

    click(month, QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmMonth>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
    EXPECT_FALSE(program.tables.YearRefTable[2].has_value());
    EXPECT_FALSE(program.tables.MonthTable[1].has_value());

    // A new window starts with empty boxes, while the picked path belongs to `program` and stays.
    // After reopening, the stored path and the empty box therefore disagree until a new picture is
    // picked.
    frmMonth& again = openMonth();
    EXPECT_TRUE(again.txtBckGrnd->text().isEmpty());
    EXPECT_FALSE(again.chkLink->isChecked());
    EXPECT_EQ(program.BackgroundPath, paper);
}

TEST_F(MonthWindow, ViewGraphicGrowsTheViewerAndItsButtonReturnsToTheMonth) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    // Taken before the first view, since opening the viewer adds to its height each time and the
    // later expectations are sums on top of this value.
    const int before = viewer.Height();
    click(month, QStringLiteral("cmdView"));
    EXPECT_EQ(viewer.cmdDone->text(), QStringLiteral("Back to Month"));
    // The height is added to and the width is replaced. With no picture picked, the graphic box's
    // 495 by 1215 units count, giving 545 more in height and a width of 1315.
    EXPECT_EQ(viewer.Height(), before + 495 + 50) << "the graphic box still has its designer size";
    EXPECT_EQ(viewer.Width(), 1215 + 100);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(month.isVisible());

    click(viewer, QStringLiteral("cmdDone"));
    EXPECT_TRUE(month.isVisible());
    EXPECT_FALSE(viewer.isVisible());

    const QString path = picture(QStringLiteral("wide.png"), 60, 20);
    desktop.expectOpen(path);
    click(month, QStringLiteral("cmdGraphic"));
    click(month, QStringLiteral("cmdView"));
    // These sizes count 15 units to a pixel. The first view added 545, and a picture 20 pixels
    // high adds 20 * 15 + 50 = 350 more, so the height is now `before` + 895. The width starts
    // over at 60 * 15 + 100 = 1000.
    EXPECT_EQ(viewer.Height(), before + 545 + 20 * 15 + 50);
    EXPECT_EQ(viewer.Width(), 60 * 15 + 100);
    EXPECT_TRUE(viewer.picPV->hasPicture());
    click(viewer, QStringLiteral("cmdDone"));
    // Going back drops the picture, so a picture has to be picked again before the next view can
    // show one. The loops below pick inside each round for that reason.
    EXPECT_FALSE(viewer.picPV->hasPicture()) << "leaving the viewer empties its picture";
}

TEST_F(MonthWindow, TheViewerShowsItsWholeButtonAndTheWholePicture) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    struct Case {
        int width, height;
    };
    // The small sizes put the button to the test: a picture one pixel wide asks for 15 + 100 = 115
    // units, less than 8 pixels, which no caption would fit. The last size is much wider than
    // high, so there the picture decides the width.
    const Case cases[] = {{32, 32}, {1, 1}, {60, 20}, {100, 100}, {300, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        desktop.expectOpen(
            framedPicture(QStringLiteral("framed-%1x%2.png").arg(c.width).arg(c.height), c.width, c.height));
        click(month, QStringLiteral("cmdGraphic"));
        click(month, QStringLiteral("cmdView"));
        // Lets pending layout and paint events run, so that the grab and the geometry read below
        // describe the window in its final state.
        QCoreApplication::processEvents();
        const QImage shot = viewer.grab().toImage();
        const QRect button = viewer.cmdDone->geometry();
        EXPECT_TRUE(viewer.rect().contains(button)) << "the button reaches past the window";
        EXPECT_GE(button.width(), viewer.cmdDone->sizeHint().width()) << "its caption is cut";
        // The picture's last column and last row are painted inside the window.
        const QPoint last = viewer.picPV->mapTo(&viewer, QPoint(c.width - 1, c.height - 1));
        // Stops the test here because the next line reads this pixel, and a position outside the
        // image has no colour to compare.
        ASSERT_TRUE(shot.rect().contains(last)) << "the picture's corner is outside the window";
        EXPECT_EQ(shot.pixelColor(last), QColor(Qt::red));
        const QPoint first = viewer.picPV->mapTo(&viewer, QPoint(0, 0));
        // When either side is one pixel long, the top left pixel already lies on the red edge. In
        // the other sizes it is inside the blue area.
        EXPECT_EQ(shot.pixelColor(first), QColor(c.width == 1 || c.height == 1 ? Qt::red : Qt::blue));
        click(viewer, QStringLiteral("cmdDone"));
    }
}

TEST_F(MonthWindow, TheViewerStaysWhollyOnTheScreenAsItGrows) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    const QString square = picture(QStringLiteral("square.png"), 100, 100);
    // The available geometry leaves out space taken by panels or task bars, so the viewer has to
    // fit into less than the full screen.
    const QRect screen = viewer.screen()->availableGeometry();
    for (int view = 1; view <= 5; ++view) {
        desktop.expectOpen(square);
        click(month, QStringLiteral("cmdGraphic"));
        click(month, QStringLiteral("cmdView"));
        // frameGeometry includes the title bar and borders. A window whose content fits but whose
        // frame sticks out would fail, and so would one that fits in size but has moved past an
        // edge.
        EXPECT_TRUE(screen.contains(viewer.frameGeometry()))
            << "view " << view << ": the viewer at " << viewer.frameGeometry().y() << " is "
            << viewer.frameGeometry().height() << " high on a screen " << screen.height() << " high";
        click(viewer, QStringLiteral("cmdDone"));
    }
    // Each view adds 100 * 15 + 50 = 1550 units, so five of them on top of 600 give 8350 units,
    // about 557 pixels. The growth carries over from view to view because the viewer is hidden in
    // between, not created anew.
    EXPECT_EQ(viewer.Height(), 600 + 5 * (100 * 15 + 50)) << "the size the openers set grows on";
}

TEST_F(MonthWindow, ALargePictureLoadsAsBackgroundAndAsGraphic) {
    frmMonth& month = openMonth();
    const QString large = LargePicturePath();
    ASSERT_FALSE(large.isEmpty());
    // At 12000 x 9000 the picture has 108 million pixels, or 432 million bytes at 32 bits each.
    // That is far beyond the screen and still under the 1 GB a picker accepts.
    desktop.expectOpen(large);
    click(month, QStringLiteral("cmdAddBkgrnd"));
    EXPECT_EQ(month.txtBckGrnd->text(), QStringLiteral("large.png"));

    desktop.expectOpen(large);
    click(month, QStringLiteral("cmdGraphic"));
    EXPECT_EQ(month.txtGrWd->text(), QStringLiteral(" 12000"));
    EXPECT_EQ(month.txtGrHt->text(), QStringLiteral(" 9000"));
    EXPECT_EQ(month.txtGraphic->text(), QStringLiteral("large.png"));
    frmGrView& viewer = program.form<frmGrView>();
    ASSERT_TRUE(viewer.picPV->hasPicture());
    // pictureSize keeps reporting the size of the file although the viewer shows a reduced copy.
    // The size boxes rely on the same true size, as the page needs it.
    EXPECT_EQ(viewer.picPV->pictureSize(), QSize(12000, 9000));

    // Shown reduced to what the screen holds, wholly inside the viewer.
    click(month, QStringLiteral("cmdView"));
    const QRect screen = viewer.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(viewer.frameGeometry()));
    const QRect shown(viewer.picPV->mapTo(&viewer, QPoint(0, 0)), viewer.picPV->size());
    EXPECT_TRUE(viewer.rect().contains(shown));
    // Being inside the window would also hold for a tiny thumbnail, so this asks that the picture
    // really uses the screen.
    EXPECT_GT(shown.width(), screen.width() / 2);
    // The sides stand 4 to 3, and the integer division rounds down: a shown width of 1001 has to
    // go with a height of 750.
    EXPECT_EQ(shown.width() * 9000 / 12000, shown.height()) << "the proportions are kept";
    EXPECT_TRUE(desktop.messages.empty());
}

// Qt decodes these kinds at their own size before it reduces them, where RGB
// PNG and JPEG are reduced while they are decoded; from about 33 million
// pixels up its reader refused them for want of memory.
TEST_F(MonthWindow, LargePicturesOfEveryKindLoadAsBackgroundAndAsGraphic) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    struct Case {
        const char* name;
        PictureKind kind;
        int width, height;
        QColor colour;
    };
    // The smallest entries, 4960 x 7016 and its turned form, have about 34.8 million pixels and so
    // lie just above the mark named above. The others have 108 million. A smaller size would no
    // longer reach the case this test is for.
    const Case cases[] = {
        {"greyscale A4 at 600 dpi.png", PictureKind::GreyPng, 4960, 7016, QColor(128, 128, 128)},
        {"greyscale.png", PictureKind::GreyPng, 12000, 9000, QColor(64, 64, 64)},
        {"palette.png", PictureKind::PalettePng, 7016, 4960, QColor(0, 128, 255)},
        {"one bit.png", PictureKind::MonoPng, 12000, 9000, QColor(0, 0, 0)},
        {"run-length.bmp", PictureKind::Rle8Bmp, 4960, 7016, QColor(255, 128, 0)},
        {"scan.gif", PictureKind::Gif, 4960, 7016, QColor(0, 160, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(WriteOneColourPicture(path, c.kind, c.width, c.height, c.colour));
        desktop.expectOpen(path);
        click(month, QStringLiteral("cmdAddBkgrnd"));
        EXPECT_EQ(month.txtBckGrnd->text(), QString::fromUtf8(c.name));

        desktop.expectOpen(path);
        click(month, QStringLiteral("cmdGraphic"));
        EXPECT_EQ(month.txtGraphic->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(month.txtGrWd->text(), QStringLiteral(" %1").arg(c.width));
        EXPECT_EQ(month.txtGrHt->text(), QStringLiteral(" %1").arg(c.height));
        ASSERT_TRUE(viewer.picPV->hasPicture());
        EXPECT_EQ(viewer.picPV->pictureSize(), QSize(c.width, c.height));

        click(month, QStringLiteral("cmdView"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(viewer.screen()->availableGeometry().contains(viewer.frameGeometry()));
        const QRect shown(viewer.picPV->mapTo(&viewer, QPoint(0, 0)), viewer.picPV->size());
        EXPECT_TRUE(viewer.rect().contains(shown));
        // Compares the two ratios by cross multiplication, which needs no rounding of its own. One
        // pixel of rounding in a shown side moves the difference by at most the longer side of the
        // picture. For 4960 x 7016 shown as 500 x 707 the products are 3508000 and 3506720, and
        // their difference of 1280 is well within 7016.
        EXPECT_LE(std::abs(shown.width() * c.height - shown.height() * c.width), std::max(c.width, c.height))
            << "the proportions are kept: " << shown.width() << "x" << shown.height();
        // Averaging pixels of one colour gives that same colour, so reduction is no excuse for a
        // deviation and the share has to be exactly 1.
        EXPECT_EQ(Painted(*viewer.picPV).share(c.colour), 1.0) << "the picture is shown in its colour";
        // Returns to the month window, from which the next round starts, and empties the viewer,
        // so that a picture found there in that round can't be left over from this one.
        click(viewer, QStringLiteral("cmdDone"));
    }
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().toStdString();
}

// A large picture whose top half is one colour and bottom half another,
// loaded as the graphic and reduced: each half is in its place in the picture
// the viewer shows. All kinds but RGB PNG are reduced a band of rows at a time; the
// 48000 pixels wide picture has more bands than rows shown, so the bands
// first make an intermediate picture.
TEST_F(MonthWindow, AReducedPictureShowsEachHalfInItsPlace) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    struct Case {
        const char* name;
        PictureKind kind;
        int width, height;
        QColor top, bottom;
    };
    // The wide picture is twelve times as wide as it is high, so a shown width of 1200 leaves only
    // 100 rows. Its 192 million pixels take 768 million bytes at 32 bits and so stay under the
    // pickers' limit. The greyscale and one bit entries use colours their formats can hold
    // exactly, as the comparison below allows no tolerance.
    const Case cases[] = {
        {"rgb.png", PictureKind::RgbPng, 4000, 3000, QColor(10, 20, 200), QColor(200, 100, 50)},
        {"greyscale.png", PictureKind::GreyPng, 4000, 3000, QColor(40, 40, 40), QColor(220, 220, 220)},
        {"palette.png", PictureKind::PalettePng, 3000, 4000, QColor(0, 128, 255), QColor(255, 64, 0)},
        {"one bit.png", PictureKind::MonoPng, 4000, 3000, QColor(0, 0, 0), QColor(255, 255, 255)},
        {"one bit, wide.png", PictureKind::MonoPng, 48000, 4000, QColor(255, 255, 255), QColor(0, 0, 0)},
        {"run-length.bmp", PictureKind::Rle8Bmp, 3000, 4000, QColor(255, 128, 0), QColor(0, 0, 255)},
        {"scan.gif", PictureKind::Gif, 4000, 3000, QColor(0, 160, 0), QColor(160, 0, 160)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(WriteTwoColourPicture(path, c.kind, c.width, c.height, c.top, c.bottom));
        desktop.expectOpen(path);
        click(month, QStringLiteral("cmdGraphic"));
        ASSERT_TRUE(viewer.picPV->hasPicture());
        ASSERT_EQ(viewer.picPV->pictureSize(), QSize(c.width, c.height));

        click(month, QStringLiteral("cmdView"));
        QCoreApplication::processEvents();
        // The picture the viewer's box holds, as it paints it.
        const QImage shown = viewer.picPV->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        // A picture shown at full size would pass the colour checks without any reduction having
        // taken place, so the test stops if that happens.
        ASSERT_LT(shown.height(), c.height) << "the picture is reduced";
        // From ten rows up, h * 2 / 5 is at least 4. With only one or two rows it would be 0, and
        // the share of an empty range would be zero divided by zero.
        ASSERT_GE(shown.height(), 10);
        const int w = shown.width(), h = shown.height();
        // The box is exactly as large as the picture it holds, so the picture isn't scaled a
        // second time when it is painted.
        EXPECT_EQ(viewer.picPV->size(), shown.size());
        // The share of the rows from `top` to `bottom` (excluded) that are
        // exactly the colour.
        const auto share = [&](QColor colour, int top, int bottom) {
            // The conversion to RGB32 above makes each pixel opaque, so it can be compared with
            // rgb(), which is opaque too, as a whole number. One deviating pixel is enough to
            // bring the share below 1.
            qint64 hits = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < w; ++x) hits += shown.pixel(x, y) == colour.rgb();
            return double(hits) / (double(w) * (bottom - top));
        };
        // Smoothing blends the rows about the middle; the outer 40 % of each
        // half is that half's colour alone.
        EXPECT_EQ(share(c.top, 0, h * 2 / 5), 1.0) << "the top half is on top, " << w << "x" << h;
        // With h = 600 the check before this one covers rows 0 to 239 and this one rows 360 to
        // 599. The 120 rows around the middle, where the colours mix, are left out. Swapped halves
        // or a misplaced band of rows would show up in one of the two.
        EXPECT_EQ(share(c.bottom, h - h * 2 / 5, h), 1.0) << "the bottom half is at the bottom";
        click(viewer, QStringLiteral("cmdDone"));
    }
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().toStdString();
}

// However large a header says the picture is, a picker asks for no more than
// 1 GB to decode it: a file whose header claims more is refused before a pixel
// is decoded, with a message that says why.
TEST_F(MonthWindow, APictureTooLargeToDecodeIsRefusedAndChangesNothing) {
    frmMonth& month = openMonth();
    const QString small = picture(QStringLiteral("small.png"), 30, 20);
    // Loads a good picture through both pickers first, so that there are boxes and pictures a
    // refusal could wrongly empty or replace.
    desktop.expectOpen(small);
    click(month, QStringLiteral("cmdAddBkgrnd"));
    desktop.expectOpen(small);
    click(month, QStringLiteral("cmdGraphic"));
    frmGrView& viewer = program.form<frmGrView>();
    struct Case {
        const char* name;
        PictureKind kind;
        int width, height;
    };
    // The GIF entry has the largest size its 16 bit fields can state. In the last entry 16385 *
    // 16384 * 4 is 1073807360 bytes, which is 65536 more than 1 GB; one column fewer would be
    // exactly 1 GB. It shows that the limit is measured at 32 bits a pixel even for a one bit
    // picture.
    const Case cases[] = {
        {"hostile.png", PictureKind::GreyPng, 100000, 100000},
        {"hostile.gif", PictureKind::Gif, 65535, 65535},
        // 16385 x 16384 pixels at 32 bits are just over 1 GB.
        {"just too large.png", PictureKind::MonoPng, 16385, 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(WriteOneColourPicture(path, c.kind, c.width, c.height, Qt::black, 0));
        const QString refusal = QStringLiteral(
                                    "The file %1 could not be loaded as a picture: it is %2 x %3 pixels, "
                                    "more than Kalivo can load.")
                                    .arg(path)
                                    .arg(c.width)
                                    .arg(c.height);
        // Both pickers have to refuse with the same words, and each refusal needs its own queued
        // dialog answer and message.
        for (const char* picker : {"cmdAddBkgrnd", "cmdGraphic"}) {
            desktop.expectOpen(path);
            desktop.expectMessage(refusal, MsgIcon::Exclamation);
            click(month, QString::fromLatin1(picker));
        }
        // The stored paths do move on to the refused file, since they are taken before the load,
        // just as with a file that is no picture. What stays is all that a successful load would
        // have written: the names, the sizes and the pictures in both windows.
        EXPECT_EQ(program.BackgroundPath, path);
        EXPECT_EQ(program.GraphicPath, path);
        EXPECT_EQ(month.txtBckGrnd->text(), QStringLiteral("small.png"));
        EXPECT_EQ(month.txtGraphic->text(), QStringLiteral("small.png"));
        EXPECT_EQ(month.txtGrWd->text(), QStringLiteral(" 30"));
        EXPECT_EQ(month.txtGrHt->text(), QStringLiteral(" 20"));
        EXPECT_EQ(month.picGraph->pictureSize(), QSize(30, 20));
        EXPECT_EQ(viewer.picPV->pictureSize(), QSize(30, 20));
    }
}

// A picture too large for the screen one way only is reduced as well, with
// its proportions, so that all of it is shown.
TEST_F(MonthWindow, APictureTooLargeOneWayOnlyIsShownReducedToTheScreen) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    struct Case {
        const char* name;
        int width, height;  // in parts of the room
    };
    const Case cases[] = {{"wider.png", 3, 1}, {"taller.png", 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The room the picker reduces to, with the frame of the window in front.
        const QSize room = frmGrView::LargestPicture();
        // Makes one side one and a half times the room and the other half of it. For a room of 760
        // x 540 the wider picture is 1140 x 270 and has to be shown as 760 x 180, although its
        // height alone would have fitted.
        const QSize size(room.width() * c.width / 2, room.height() * c.height / 2);
        desktop.expectOpen(picture(QString::fromLatin1(c.name), size.width(), size.height()));
        click(month, QStringLiteral("cmdGraphic"));
        // The boxes carry the size of the file, not the reduced size, because they go into the
        // page.
        EXPECT_EQ(month.txtGrWd->text(), QStringLiteral(" %1").arg(size.width()));
        EXPECT_EQ(month.txtGrHt->text(), QStringLiteral(" %1").arg(size.height()));
        click(month, QStringLiteral("cmdView"));
        QCoreApplication::processEvents();
        const QRect shown(viewer.picPV->mapTo(&viewer, QPoint(0, 0)), viewer.picPV->size());
        EXPECT_TRUE(viewer.rect().contains(shown)) << shown.width() << "x" << shown.height();
        EXPECT_TRUE(viewer.screen()->availableGeometry().contains(viewer.frameGeometry()));
        // The side too large becomes the room's, the other keeps its share.
        const QSize reduced = c.width > c.height
                                  ? QSize(room.width(), room.width() * size.height() / size.width())
                                  : QSize(room.height() * size.width() / size.height(), room.height());
        EXPECT_EQ(shown.size(), reduced) << shown.width() << "x" << shown.height();
        EXPECT_EQ(Painted(*viewer.picPV).share(Qt::blue), 1.0);
        click(viewer, QStringLiteral("cmdDone"));
    }
}

TEST_F(MonthWindow, ABackslashIsPartOfAPicturesName) {
    frmMonth& month = openMonth();
    month.cboMonth->setCurrentText(QStringLiteral("March"));
    month.txtYear->setText(QStringLiteral("2024"));
    // Where only the slash separates folders, a backslash is an ordinary character of a file name.
    // Cutting the path at a backslash would leave "slash.png" in the boxes and in the page.
    const QString path = picture(QStringLiteral("back\\slash.png"), 12, 8);
    desktop.expectOpen(path);
    click(month, QStringLiteral("cmdAddBkgrnd"));
    desktop.expectOpen(path);
    click(month, QStringLiteral("cmdGraphic"));
    EXPECT_EQ(month.txtBckGrnd->text(), QStringLiteral("back\\slash.png"));
    EXPECT_EQ(month.txtGraphic->text(), QStringLiteral("back\\slash.png"));

    click(month, QStringLiteral("cmdFooter"));
    frmFooter& footer = program.form<frmFooter>();
    desktop.expectOpen(path);
    click(footer, QStringLiteral("cmdBB"));
    EXPECT_EQ(footer.txtBB->text(), QStringLiteral("back\\slash.png"));
    // cmdFooter has switched the footer on, and OK leaves it on. With Cancel the switch would go
    // off and the page would lack the footer picture checked below.
    click(footer, QStringLiteral("cmdOK"));

    make(month);
    EXPECT_TRUE(page().contains(QStringLiteral("<BODY BACKGROUND=\"back\\slash.png\">\r\n")));
    EXPECT_TRUE(page().contains(QStringLiteral(
        "<CENTER><img src=\"back\\slash.png\" WIDTH=\"12\" HEIGHT=\"8\" border=0></CENTER>\r\n")));
    // Compared character by character: here the sizes stand without quotes, unlike those of the
    // graphic above, and the height keeps a blank in front of the 8.
    EXPECT_TRUE(page().contains(
        QStringLiteral("<TD><IMG SRC=\"back\\slash.png\"WIDTH=12 HEIGHT= 8 BORDER=0></TD>\r\n")));
    // Only the location comments carry the full path.
    EXPECT_TRUE(page().contains(QStringLiteral("<!-- Graphic File Original Location = ") + path +
                                QStringLiteral(" -->\r\n")));
}

TEST_F(MonthWindow, TheViewerNeverOutgrowsTheScreen) {
    frmMonth& month = openMonth();
    frmGrView& viewer = program.form<frmGrView>();
    // Tall and narrow, so that a few views are enough to push the summed height far past the
    // screen.
    const QString tall = picture(QStringLiteral("tall.png"), 10, 400);
    for (int view = 0; view < 6; ++view) {
        desktop.expectOpen(tall);
        click(month, QStringLiteral("cmdGraphic"));
        click(month, QStringLiteral("cmdView"));
        click(viewer, QStringLiteral("cmdDone"));
    }
    // Height() is the size the openers have added up, more than 36000 units or 2400 pixels after
    // six views. height() is what the window really takes up in pixels, and only that one is held
    // to the screen.
    EXPECT_GT(viewer.Height(), 6 * 400 * 15);
    EXPECT_LE(viewer.height(), viewer.screen()->availableGeometry().height());
}

TEST_F(MonthWindow, ARefusedYearOrMonthWritesNothing) {
    frmMonth& month = openMonth();
    frmColor& colors = program.form<frmColor>();
    // A page that is made unloads the colour window and its colours with it. This colour is set so
    // that the checks at the end can show that a refusal leaves them alone.
    colors.txtClr[5]->setText(QStringLiteral("#FF0000"));
    struct Case {
        QString month, year, message;
        QWidget* focus;
    };
    const Case cases[] = {
        {QStringLiteral("June"), QStringLiteral("19x8"), QStringLiteral("Please enter a valid year."),
         month.txtYear},
        {QStringLiteral("June"), QString(), QStringLiteral("Please enter a valid year."), month.txtYear},
        {QStringLiteral("Juni"), QStringLiteral("1998"),
         QStringLiteral("Please choose a month from the list."), month.cboMonth},
    };
    for (const Case& c : cases) {
        month.cboMonth->setCurrentText(c.month);
        month.txtYear->setText(c.year);
        desktop.expectMessage(c.message, MsgIcon::Exclamation);
        make(month);
        // The default title is filled in only once month and year have been accepted. If it were
        // written earlier, a refused "Juni" would stay in the title and be taken for a typed one
        // next time.
        EXPECT_TRUE(month.txtTitle->text().isEmpty()) << c.message.toStdString();
        EXPECT_TRUE(month.isVisible());
        // The month box is editable, so the focus may sit in the line edit inside it. Both the box
        // itself and a child of it count as focus on that input.
        EXPECT_TRUE(c.focus->isAncestorOf(month.focusWidget()) || month.focusWidget() == c.focus);
    }
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_TRUE(program.isLoaded<frmColor>());
    EXPECT_EQ(colors.txtClr[5]->text(), QStringLiteral("#FF0000"));
}

TEST_F(MonthWindow, APageMadeBeforeTheDayEventsWereOpenedCarriesTheHolidays) {
    frmMonth& month = openMonth();
    month.cboMonth->setCurrentText(QStringLiteral("January"));
    month.txtYear->setText(QStringLiteral("2023"));
    month.txtTitle->setText(QStringLiteral("Our January"));
    month.optThin->setChecked(true);
    month.chkLink->setChecked(true);
    // The day events window isn't loaded at this point, so making the page has to create it. It is
    // created with January in the month box and so enters the holiday that the expected page
    // contains.
    make(month);
    EXPECT_TRUE(SameText(page(), ReadFixture(QStringLiteral("month/january-2023.htm"))));
    EXPECT_FALSE(month.isVisible());
    frmData& output = program.form<frmData>();
    EXPECT_TRUE(output.isVisible());
    EXPECT_EQ(output.cmdVar->text(), QStringLiteral("Back To Month Creation"));
    EXPECT_EQ(program.form<frmAddEvent>().Text[0]->Text(), QStringLiteral("New Year's Day"));
}

TEST_F(MonthWindow, AnEmptyTitleTakesTheMonthAndYearAndTheBackButtonEmptiesItAgain) {
    desktop.today = QDate(2026, 3, 2);
    frmMonth& month = openMonth();
    // Created while the month box names March, the day-events window holds no
    // holiday, and naming February afterwards adds none.
    program.form<frmAddEvent>();
    // The month changes only after the events window exists. In the opposite order the window
    // would be created for February and could enter that month's holidays, and the page would no
    // longer match.
    month.cboMonth->setCurrentText(QStringLiteral("February"));
    month.txtYear->setText(QStringLiteral("2026"));
    make(month);
    EXPECT_TRUE(SameText(page(), ReadFixture(QStringLiteral("month/february-2026.htm"))));
    EXPECT_EQ(month.txtTitle->text(), QStringLiteral("February 2026"));

    click(program.form<frmData>(), QStringLiteral("cmdVar"));
    EXPECT_TRUE(month.isVisible());
    // The default title is taken away again while the year stays, so that choosing another month
    // or year leads to a matching title on the next page.
    EXPECT_TRUE(month.txtTitle->text().isEmpty());
    EXPECT_EQ(month.txtYear->text(), QStringLiteral("2026"));
}

// The default title joins the month box and the year box as they stand, neither
// trimmed nor validated, and only an empty title box receives it: a box of
// blanks keeps them and gives an empty title and heading.
TEST_F(MonthWindow, AnEmptyTitleBoxAloneTakesTheMonthAndYearAsTheyStand) {
    struct Case {
        QString month, year, typed, box, page;
    };
    // `box` is what the title box holds afterwards and `page` is what the page shows. In the
    // second entry the blank after June, the joining blank and the one before 1999 make three in
    // the middle. The box keeps the outer blanks as well, and the page drops them.
    const Case cases[] = {
        {QStringLiteral("June"), QStringLiteral("1999"), QString(), QStringLiteral("June 1999"),
         QStringLiteral("June 1999")},
        {QStringLiteral(" June "), QStringLiteral(" 1999 "), QString(), QStringLiteral(" June   1999 "),
         QStringLiteral("June   1999")},
        {QStringLiteral("June"), QStringLiteral("1998.5"), QString(), QStringLiteral("June 1998.5"),
         QStringLiteral("June 1998.5")},
        {QStringLiteral("June"), QStringLiteral("1999"), QStringLiteral("   "), QStringLiteral("   "),
         QString()},
    };
    frmMonth& month = openMonth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        month.cboMonth->setCurrentText(c.month);
        month.txtYear->setText(c.year);
        month.txtTitle->setText(c.typed);
        make(month);
        EXPECT_EQ(month.txtTitle->text(), c.box);
        EXPECT_TRUE(page().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>") + c.page +
                                      QStringLiteral("</TITLE></HEAD>\r\n<BODY BGCOLOR=\"white\">\r\n<H1>") +
                                      c.page + QStringLiteral("</H1>\r\n")))
            << page().left(120).toStdString();
        // The output window has to be left before the next round, since the month window is hidden
        // while it is open. The next round then sets all three inputs anew.
        click(program.form<frmData>(), QStringLiteral("cmdVar"));
        ASSERT_TRUE(month.isVisible());
    }
}

// Every input of the sample page set in the month window and its editors, as
// the user (or an import) leaves them; the page and the backup text must be
// the sample's.
TEST_F(MonthWindow, CreateCalendarGathersEveryWindowAndSaveWritesPageAndBackup) {
    frmMonth& month = openMonth();
    month.txtTitle->setText(QStringLiteral("  Spring Schedule  "));
    month.chkBold->setChecked(true);
    month.chkItalic->setChecked(true);
    month.cboMonth->setCurrentText(QStringLiteral("March"));
    month.txtYear->setText(QStringLiteral(" 2024"));
    month.txtBckGrnd->setText(QStringLiteral("paper.jpg"));
    // The names are typed into the boxes here instead of picked, so the full paths have to be set
    // by hand as well. The page's location comments take them from `program`, not from the boxes.
    program.BackgroundPath = QStringLiteral("/home/ann/pictures/paper.jpg");
    month.txtGraphic->setText(QStringLiteral("tulips.png"));
    program.GraphicPath = QStringLiteral("/home/ann/pictures/tulips.png");
    month.txtGrWd->setText(QStringLiteral(" 120"));
    month.txtGrHt->setText(QStringLiteral(" 45"));
    month.txtPre->setText(QStringLiteral("Club dates for March"));
    month.chkPreCenter->setChecked(true);
    month.txtPost->setText(QStringLiteral("All meetings start at 7 pm. "));
    month.chkPostBold->setChecked(true);
    month.chkPostItalic->setChecked(true);
    month.optThick->setChecked(true);

    click(month, QStringLiteral("cmdFooter"));
    frmFooter& footer = program.form<frmFooter>();
    fillClubFooter(footer);
    click(footer, QStringLiteral("cmdOK"));

    frmAddEvent& events = program.form<frmAddEvent>();
    // Text counts the days from 0, so the entry for a day is one below its date: Text[16] is 17
    // March and Text[30] is the 31st, Easter Sunday in 2024.
    events.Text[0]->setText(QStringLiteral("  Club night<BR>"));
    events.Text[11]->setText(QStringLiteral("Board meeting<BR>\r\nRoom 4"));
    events.Text[16]->setText(QStringLiteral("St. Patrick's Day"));
    events.Text[28]->setText(QStringLiteral("Good Friday"));
    events.Text[30]->setText(QStringLiteral("Easter Sunday<BR>"));

    frmColor& colors = program.form<frmColor>();
    colors.txtClr[0]->setText(QStringLiteral("#FFFFFF"));
    colors.txtBG[0]->setText(QStringLiteral("#000080"));
    colors.txtClr[32]->setText(QStringLiteral("#FFFF00"));
    colors.txtBG[32]->setText(QStringLiteral(" #800000 "));
    colors.txtClr[1]->setText(QStringLiteral("#FF0000"));
    colors.txtClr[17]->setText(QStringLiteral("#008000"));
    colors.txtBG[17]->setText(QStringLiteral("#CCFFCC"));
    colors.txtBG[29]->setText(QStringLiteral(" #FFE0C0"));

    make(month);
    EXPECT_TRUE(SameText(page(), ReadFixture(QStringLiteral("month/march-2024.htm"))));
    frmData& output = program.form<frmData>();
    EXPECT_TRUE(SameText(output.txtBack->Text(), ReadFixture(QStringLiteral("month/march-2024.qvb"))));
    // The colour window is unloaded once the page is made, so `colors` must not be used from here
    // on.
    EXPECT_FALSE(program.isLoaded<frmColor>()) << "the colours apply to one page";

    const QString pagePath = folder.filePath(QStringLiteral("march.htm"));
    const QString backupPath = folder.filePath(QStringLiteral("march.qvb"));
    // Saving shows the notice and asks for two file names, first for the page and then for the
    // backup. The answers are queued in that order, and swapping them would put each text into the
    // other's file.
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    DialogCheck pageDialog;
    pageDialog.title = QStringLiteral("Save File As");
    DialogCheck backupDialog;
    backupDialog.filter = QStringLiteral("Backup File|*.qvb");
    desktop.expectSave(pagePath, pageDialog);
    desktop.expectSave(backupPath, backupDialog);
    click(output, QStringLiteral("cmdSave"));
    // Reads the files back from disk, so this covers the encoding and the line ends as written,
    // beyond what the text boxes held.
    EXPECT_EQ(QString::fromUtf8(fileBytes(pagePath)), ReadFixture(QStringLiteral("month/march-2024.htm")));
    EXPECT_EQ(QString::fromUtf8(fileBytes(backupPath)), ReadFixture(QStringLiteral("month/march-2024.qvb")));
}

TEST_F(MonthWindow, AfterAPageTheColourWindowIsFresh) {
    frmMonth& month = openMonth();
    click(month, QStringLiteral("cmdColor"));
    frmColor& colors = program.form<frmColor>();
    colors.chkDay[4]->setChecked(true);
    // The colour dialog's value has red in its lowest byte, so 0x0000FF comes out as #FF0000 in
    // the page.
    desktop.expectColor(0x0000FF);
    // Answering No limits the choice to the font colour and leaves the background of the chosen
    // day as it was.
    desktop.expectMessage(QStringLiteral("Do you want to add background color to these days also?"),
                          MsgIcon::None, MsgButtons::YesNo, MsgResult::No, QStringLiteral("Add background?"));
    click(colors, QStringLiteral("cmdColor"));
    click(colors, QStringLiteral("cmdApply"));
    make(month);
    EXPECT_TRUE(page().contains(QStringLiteral("#FF0000")));

    click(program.form<frmData>(), QStringLiteral("cmdVar"));
    click(month, QStringLiteral("cmdColor"));
    // Fetched again because making the page unloaded the first colour window. `colors` refers to
    // that one, and the new window starts with black on white.
    frmColor& fresh = program.form<frmColor>();
    EXPECT_EQ(fresh.txtClr[4]->text(), QStringLiteral("#000000"));
    EXPECT_EQ(fresh.Label2->text(), QStringLiteral("Font = #000000 BackG = #FFFFFF"));
}

TEST_F(MonthWindow, AHiddenColourWindowKeepsItsColoursAcrossExitAndTheNextPageUsesThem) {
    frmMonth& month = openMonth();
    click(month, QStringLiteral("cmdColor"));
    frmColor& colors = program.form<frmColor>();
    colors.chkDay[9]->setChecked(true);
    desktop.expectColor(0x00FF00);
    desktop.expectMessage(QStringLiteral("Do you want to add background color to these days also?"),
                          MsgIcon::None, MsgButtons::YesNo, MsgResult::No, QStringLiteral("Add background?"));
    click(colors, QStringLiteral("cmdColor"));
    click(colors, QStringLiteral("cmdApply"));
    click(month, QStringLiteral("cmdExit"));
    // Without this stop the next form<frmColor>() would create a new window with default colours,
    // and the failure would look like a lost colour instead of an unloaded window.
    ASSERT_TRUE(program.isLoaded<frmColor>());

    frmMonth& again = openMonth();
    EXPECT_EQ(program.form<frmColor>().txtClr[9]->text(), QStringLiteral("#00FF00"));
    make(again);
    EXPECT_TRUE(page().contains(QStringLiteral("#00FF00")));
}

TEST_F(MonthWindow, ExitWhileTheColourWindowIsOnTheScreenUnloadsIt) {
    frmMonth& month = openMonth();
    frmColor& colors = program.form<frmColor>();
    colors.txtClr[3]->setText(QStringLiteral("#123456"));
    // Being on the screen is what sets this case apart from the one before: Exit keeps a colour
    // window that is hidden and unloads one that is showing.
    colors.Show();
    click(month, QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmColor>());
}

TEST_F(MonthWindow, AddLinkInfoThenCancelGivesNoFooterButKeepsTheFields) {
    frmMonth& month = openMonth();
    click(month, QStringLiteral("cmdFooter"));
    // Opening the footer window is enough to switch the footer on. Cancel takes that back below,
    // while OK leaves it as it is.
    EXPECT_TRUE(month.chkLink->isChecked());
    frmFooter& footer = program.form<frmFooter>();
    EXPECT_TRUE(footer.isVisible());
    EXPECT_FALSE(month.isVisible());
    footer.txtII->setText(QStringLiteral("Ann Example"));
    // Cancel hides the footer window without unloading it, so `footer` stays usable and the name
    // typed into it is still there for the second visit.
    click(footer, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(month.chkLink->isChecked());
    EXPECT_TRUE(month.isVisible());
    EXPECT_FALSE(footer.isVisible());
    EXPECT_EQ(footer.txtII->text(), QStringLiteral("Ann Example"));
    make(month);
    EXPECT_FALSE(page().contains(QStringLiteral("Ann Example")));

    click(program.form<frmData>(), QStringLiteral("cmdVar"));
    click(month, QStringLiteral("cmdFooter"));
    // Nothing is typed again before this OK. The name reaches the second page only because the
    // first visit's fields were kept.
    click(footer, QStringLiteral("cmdOK"));
    make(month);
    EXPECT_TRUE(page().contains(QStringLiteral("Ann Example")));
}

// The footer switch decides only whether the page carries the footer: the
// backup holds the eight fields whatever it says.
TEST_F(MonthWindow, WithTheFooterOffTheBackupStillHoldsTheFooterFields) {
    frmMonth& month = openMonth();
    month.cboMonth->setCurrentText(QStringLiteral("March"));
    month.txtYear->setText(QStringLiteral("2024"));
    click(month, QStringLiteral("cmdFooter"));
    frmFooter& footer = program.form<frmFooter>();
    fillClubFooter(footer);
    click(footer, QStringLiteral("cmdCancel"));
    ASSERT_FALSE(month.chkLink->isChecked());
    make(month);
    EXPECT_FALSE(page().contains(QStringLiteral("Ann Example"))) << "the page has no footer";

    const QString backupPath = folder.filePath(QStringLiteral("march.qvb"));
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    desktop.expectSave(folder.filePath(QStringLiteral("march.htm")));
    desktop.expectSave(backupPath);
    click(program.form<frmData>(), QStringLiteral("cmdSave"));
    const QStringList lines = QString::fromUtf8(fileBytes(backupPath)).split(QStringLiteral("\r\n"));
    // Each of the 118 lines ends with CR LF, so splitting gives one more, empty piece. The count
    // is asserted first because the positions used next depend on it.
    ASSERT_EQ(lines.size(), 119) << "118 lines and the piece after the last CR LF";
    // Indexes 110 to 117 are the last eight lines. Their order is fixed and differs from that of
    // the window: the picture's height, 31, comes before its width, 88, and the frame name is
    // last. The blanks typed around the values are gone.
    EXPECT_EQ(lines.mid(110, 8), (QStringList{"http://club.example/index.htm", "back.gif", "31", "88",
                                              "Ann Example", "555-0142", "ann@club.example", "main"}));
}

TEST_F(MonthWindow, ClosingTheOutputWindowReturnsToTheMonthWithItsInputs) {
    frmMonth& month = openMonth();
    month.cboMonth->setCurrentText(QStringLiteral("April"));
    month.txtYear->setText(QStringLiteral("2025"));
    month.txtPre->setText(QStringLiteral("Spring dates"));
    month.optThick->setChecked(true);
    make(month);
    EXPECT_EQ(month.txtTitle->text(), QStringLiteral("April 2025"));

    // Sends the close event straight to the window, so its close handler has run by the time
    // sendEvent returns, with no window system involved.
    QCloseEvent close;
    QApplication::sendEvent(&program.form<frmData>(), &close);
    EXPECT_FALSE(program.isLoaded<frmData>());
    ASSERT_TRUE(program.isLoaded<frmMonth>()) << "the month window and its inputs are kept";
    // Comparing addresses shows that this is the same window as before. A new one filled with the
    // same values would pass the text checks but not this one.
    EXPECT_EQ(&program.form<frmMonth>(), &month);
    EXPECT_TRUE(month.isVisible());
    EXPECT_TRUE(month.txtTitle->text().isEmpty()) << "as the back button, the title follows the next month";
    EXPECT_EQ(month.cboMonth->currentText(), QStringLiteral("April"));
    EXPECT_EQ(month.txtYear->text(), QStringLiteral("2025"));
    EXPECT_EQ(month.txtPre->Text(), QStringLiteral("Spring dates"));
    EXPECT_TRUE(month.optThick->isChecked());
    EXPECT_FALSE(program.isVisible<frmKalivo>());
}

TEST_F(MonthWindow, OutputExitAfterAMonthPageUnloadsTheMonthAndReleasesItsTables) {
    frmMonth& month = openMonth();
    make(month);
    // Exit in the output window leaves the month calendar altogether, unlike cmdVar or closing the
    // window, which both go back to it. `month` is unloaded by this click and must not be used
    // afterwards.
    click(program.form<frmData>(), QStringLiteral("cmdExit"));
    EXPECT_FALSE(program.isLoaded<frmMonth>());
    EXPECT_FALSE(program.tables.YearRefTable[2].has_value());
    EXPECT_FALSE(program.tables.MonthTable[1].has_value());
    EXPECT_TRUE(program.isLoaded<frmAddEvent>()) << "the editors keep their contents";
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

TEST_F(MonthWindow, AddEventsRecommendsRecurringEventsFirst) {
    frmMonth& month = openMonth();
    // The advice comes up within the click, before the events window is shown, so it has to be
    // queued first.
    desktop.expectMessage(QStringLiteral("It is recommended that recurring events be added first."),
                          MsgIcon::Information);
    click(month, QStringLiteral("cmdAddEvent"));
    EXPECT_FALSE(month.isVisible());
    EXPECT_TRUE(program.isVisible<frmAddEvent>());
}

TEST_F(MonthWindow, ClosingTheWindowsThroughTheTitleBarReturnsAsTheirOwnButtons) {
    frmMonth& month = openMonth();
    // Delivers the event a click on the title bar's close button would cause. The window decides
    // in its handler whether it hides, unloads or goes back.
    const auto close = [](QWidget& window) {
        QCloseEvent event;
        QApplication::sendEvent(&window, &event);
    };
    click(month, QStringLiteral("cmdColor"));
    close(program.form<frmColor>());
    EXPECT_TRUE(month.isVisible());
    // Closing hides the colour window and keeps it loaded, so colours chosen in it are still there
    // for the next page.
    EXPECT_TRUE(program.isLoaded<frmColor>());

    click(month, QStringLiteral("cmdFooter"));
    close(program.form<frmFooter>());
    EXPECT_TRUE(month.isVisible());
    EXPECT_TRUE(month.chkLink->isChecked()) << "closing the footer window acts as its OK";

    click(month, QStringLiteral("cmdView"));
    close(program.form<frmGrView>());
    EXPECT_TRUE(month.isVisible());

    // The month window comes last because closing it works like its Exit button: it is unloaded,
    // `month` can't be used any more, and the main menu returns.
    close(month);
    EXPECT_FALSE(program.isLoaded<frmMonth>());
    EXPECT_TRUE(program.isVisible<frmKalivo>());
}

}  // namespace
}  // namespace kalivo::testing
