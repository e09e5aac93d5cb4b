/*
 * Times building one fixed month page, with its inputs prepared once during static initialisation
 * so that the timed loop covers only the page builder.
 */
#include "PageBench.h"

#include "month/MonthPage.h"

namespace {

// A six-row month with every piece of the page in use.
kalivo::MonthPageInputs FullMarch2024() {
    using kalivo::MonthPageInputs;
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
    in.footer = {QStringLiteral("http://club.example/index.htm"),
                 QStringLiteral("main"),
                 QStringLiteral("back.gif"),
                 QStringLiteral("88"),
                 QStringLiteral("31"),
                 QStringLiteral("Ann Example"),
                 QStringLiteral("555-0142"),
                 QStringLiteral("ann@club.example")};
    in.border = kalivo::BorderPreset::Thick;
    // Days 1, 4, 7 and so on to 31 get text, eleven in all; day d sits at index d - 1, so the 31st
    // fills index 30.
    for (int d = 1; d <= 31; d += 3) in.dayTexts[d - 1] = QStringLiteral("Meeting<BR>\r\nRoom %1<BR>").arg(d);
    in.colors[kalivo::NumericSlot] = {QStringLiteral("#FFFFFF"), QStringLiteral("#000080")};
    in.colors[17] = {QStringLiteral("#008000"), QStringLiteral("#CCFFCC")};
    // First weekday counted from Sunday as 1, days, week rows: the 1st is a Friday, and (5 + 31 +
    // 6) / 7 gives 6 rows.
    in.month = kalivo::MonthRow{6, 31, 6};
    return in;
}

const bool registered = [] {
    // The captured inputs are copied into both the page and the copy benchmark.
    kalivo::bench::RegisterPage("MonthPage March 2024",
                                [in = FullMarch2024()] { return kalivo::MonthPage(in); });
    return true;
}();

}  // namespace
