/*
 * Supplies ready-filled month inputs, from a nearly bare month to one that sets most fields,
 * together with the means to check the text generated from them. A test passes one of the samples
 * to the code it exercises, reads the expected text with ReadFixture and hands both to SameText.
 * The functions share no state, and each call builds a new value, so a test may alter its copy
 * freely.
 */
#include "support/MonthSamples.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace kalivo::test {

MonthPageInputs February2026Inputs() {
    MonthPageInputs in;
    in.cboMonth = QStringLiteral("February");
    in.txtYear = QStringLiteral("2026");
    // Month and year have to be set first, because the default title is built from them.
    in.txtTitle = MonthDefaultTitle(in.cboMonth, in.txtYear);
    // 1 February 2026 is a Sunday, so its 28 days fill exactly four weeks.
    in.month = MonthRow{1, 28, 4};
    return in;
}

// Differs from the February sample by a title of its own, a border, one day text and the link
// switched on, with the footer fields left at their defaults.
MonthPageInputs January2023Inputs() {
    MonthPageInputs in;
    in.cboMonth = QStringLiteral("January");
    in.txtYear = QStringLiteral("2023");
    in.txtTitle = QStringLiteral("Our January");
    in.border = BorderPreset::Thin;
    in.dayTexts[0] = QStringLiteral("New Year's Day");
    in.chkLink = true;
    in.month = MonthRow{1, 31, 5};
    return in;
}

MonthPageInputs March2024Inputs() {
    MonthPageInputs in;
    // The blanks around this and other values belong to the sample; trimming them here would
    // change what is tested.
    in.txtTitle = QStringLiteral("  Spring Schedule  ");
    in.chkBold = true;
    in.chkItalic = true;
    in.cboMonth = QStringLiteral("March");
    in.txtYear = QStringLiteral(" 2024");
    in.txtBckGrnd = QStringLiteral("paper.jpg");
    in.BackgroundPath = QStringLiteral("/home/ann/pictures/paper.jpg");
    in.txtGraphic = QStringLiteral("tulips.png");
    in.GraphicPath = QStringLiteral("/home/ann/pictures/tulips.png");
    // The graphic picker writes each side with a leading blank.
    in.txtGrWd = QStringLiteral(" 120");
    in.txtGrHt = QStringLiteral(" 45");
    in.txtPre = QStringLiteral("Club dates for March");
    in.chkPreCenter = true;
    in.txtPost = QStringLiteral("All meetings start at 7 pm. ");
    in.chkPostBold = true;
    in.chkPostItalic = true;
    in.chkLink = true;
    in.footer.txtURL = QStringLiteral("http://club.example/index.htm");
    in.footer.txtFrame = QStringLiteral("main");
    in.footer.txtBB = QStringLiteral("back.gif");
    in.footer.txtBBWd = QStringLiteral(" 88");
    in.footer.txtBBHT = QStringLiteral(" 31");
    in.footer.txtII = QStringLiteral(" Ann Example ");
    in.footer.txtPhone = QStringLiteral("555-0142");
    in.footer.txtEMail = QStringLiteral("ann@club.example");
    in.border = BorderPreset::Thick;
    in.mode = OutputMode::Html;
    in.dayTexts[1 - 1] = QStringLiteral("  Club night<BR>");
    in.dayTexts[12 - 1] = QStringLiteral("Board meeting<BR>\r\nRoom 4");
    in.dayTexts[17 - 1] = QStringLiteral("St. Patrick's Day");
    in.dayTexts[29 - 1] = QStringLiteral("Good Friday");
    in.dayTexts[31 - 1] = QStringLiteral("Easter Sunday<BR>");
    // Day texts count from 0 but day colours use the day number itself: the 17th has its text in
    // dayTexts[16] and its colours in colors[17]. Days 1 and 29 set just one colour of the pair,
    // leaving the other at its default.
    in.colors[NumericSlot] = {QStringLiteral("#FFFFFF"), QStringLiteral("#000080")};
    in.colors[HeadingSlot] = {QStringLiteral("#FFFF00"), QStringLiteral(" #800000 ")};
    in.colors[1].font = QStringLiteral("#FF0000");
    in.colors[17] = {QStringLiteral("#008000"), QStringLiteral("#CCFFCC")};
    in.colors[29].background = QStringLiteral(" #FFE0C0");
    // 1 March 2024 is a Friday, the sixth day counted from Sunday; five leading blanks and 31 days
    // make 36 cells, hence six weeks.
    in.month = MonthRow{6, 31, 6};
    return in;
}

QString ReadFixture(const QString& relativePath) {
    QFile file(QStringLiteral(KALIVO_FIXTURES_DIR "/") + relativePath);
    // The marker text makes a later comparison fail with the name of the file that could not be
    // opened.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing fixture %1>").arg(relativePath);
    return QString::fromUtf8(file.readAll());
}

::testing::AssertionResult SameText(const QString& actual, const QString& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const QStringList got = actual.split(QStringLiteral("\r\n"));
    const QStringList want = expected.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] != want[i])
            return ::testing::AssertionFailure() << "line " << i + 1 << " is\n  [" << got[i].toStdString()
                                                 << "]\nexpected\n  [" << want[i].toStdString() << "]";
    }
    // Reached only when one text is the start of the other, piece by piece: "a" CR LF "b" gives 2
    // pieces, and the same text with a final CR LF gives 3.
    return ::testing::AssertionFailure()
           << "the text has " << got.size() << " CR LF pieces, expected " << want.size();
}

}  // namespace kalivo::test
