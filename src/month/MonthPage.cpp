#include "month/MonthPage.h"

#include "common/PageHead.h"
#include "common/Text.h"

#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kalivo {

namespace {

// Every piece is written straight into the page: one string-builder
// expression per line or cell (`out += a % b % ...` sizes the whole
// expression once and copies each part in place), and numbers through
// Decimal, so that no piece makes a string of its own. The literals carry
// their quotes and line ends, so each expression reads as the HTML it writes.
// A literal appended on its own is a QString literal (u"..."_s), whose length
// is known; a bare u"..." would be measured again at every append.

// About the length of the head, the footer and the 42 cells of a six-week
// month with its longer texts; a page that needs more grows on its own.
qsizetype PageLength(const MonthPageInputs& in) {
    qsizetype texts = 2 * in.txtTitle.size() + in.txtPre.size() + in.txtPost.size() + in.GraphicPath.size() +
                      in.BackgroundPath.size();
    for (const QString& day : in.dayTexts) texts += day.size();
    return 2048 + 42 * 192 + texts;
}

template <typename Append, typename... Args>
QString Built(Append append, const Args&... args) {
    QString out;
    append(out, args...);
    return out;
}

// Whether a styled text holds any character: its own or a tag's.
bool StyledHoldsText(QStringView text, bool bold, bool center, bool italic) {
    return !text.isEmpty() || bold || center || italic;
}

void AppendStyled(QString& out, QStringView text, bool bold, bool center, bool italic) {
    if (italic) out += u"<I>"_s;
    if (center) out += u"<CENTER>"_s;
    if (bold) out += u"<B>"_s;
    out += text;
    if (bold) out += u"</B>"_s;
    if (center) out += u"</CENTER>"_s;
    if (italic) out += u"</I>"_s;
}

// A paragraph of a pre-text or post-text markup, without its line end.
template <typename AppendMarkup>
void AppendParagraph(QString& out, AppendMarkup appendMarkup, const MonthPageInputs& in) {
    out += u"<P>"_s;
    appendMarkup(out, in);
    out += u"</P>"_s;
}

// A day number cell; a spaced one has a non-breaking space before the number.
void AppendDayNumberCell(QString& out, const ColorSlot& numeric, int day, bool spaced) {
    out += u"<TD BGCOLOR=\"" % numeric.background % u"\"><P Align = \"RIGHT\"><B><FONT COLOR=\"" %
           numeric.font % u"\">" % (spaced ? u"&nbsp;"_s : QString()) % Decimal(day).view() %
           u"</FONT></B></P></TD>\r\n";
}

void AppendLeadingNumberCell(QString& out, const ColorSlot& numeric) {
    out += u"<TD BGCOLOR=\"" % numeric.background % u"\"><P Align = \"RIGHT\"><B>&nbsp;</B></P></TD>\r\n";
}

void AppendTrailingNumberCell(QString& out, const ColorSlot& numeric) {
    out += u"<TD BGCOLOR=\"" % numeric.background % u"\">&nbsp;</TD>\r\n";
}

void AppendDayEventCell(QString& out, const ColorSlot& slot, int day, const QString& events) {
    out += u"<TD BGCOLOR=\"" % slot.background % u"\"><Font Size = -2 Color = \"" % slot.font %
           u"\"><!-- Day " % Decimal(day).view() % u" Events -->\r\n" % events % u"\r\n</FONT></TD>\r\n";
}

void AppendBlankEventCell(QString& out) {
    out += u"<TD><Font Size = -2>&nbsp;</FONT></TD>\r\n"_s;
}

// Week k of the grid: its days, and the empty cells before and after them.
struct Week {
    int rowFirst;  // 1 in the first week, else the day the week starts on
    int fromDay;
    int toDay;
    int leading;
    int trailing;
};

Week WeekOf(const MonthRow& month, int monthDays, int k) {
    const int firstDay = month.FirstDay;
    const int weekRows = month.WeekRows;
    const int leading = firstDay - 1;
    const int rowFirst = k == 1 ? 1 : 7 * k - 5 - firstDay;
    return {rowFirst, std::max(rowFirst, 1), std::min(7 * k + 1 - firstDay, monthDays), k == 1 ? leading : 0,
            k == weekRows ? 7 * weekRows - leading - monthDays : 0};
}

// Four rows space each one-digit day; longer grids space whole rows that start below 10.
bool SpacedDay(const MonthRow& month, const Week& week, int day) {
    return month.WeekRows == 4 ? day < 10 : week.rowFirst < 10;
}

}  // namespace

QString MonthDefaultTitle(const QString& monthText, const QString& yearText) {
    return monthText % u' ' % yearText;
}

void AppendTitleMarkup(QString& out, const MonthPageInputs& in) {
    AppendStyled(out, trimBlanksView(in.txtTitle), in.chkBold, in.chkCenter, in.chkItalic);
}

void AppendPreTextMarkup(QString& out, const MonthPageInputs& in) {
    AppendStyled(out, trimBlanksView(in.txtPre), in.chkPreBold, in.chkPreCenter, in.chkPreItalic);
}

void AppendPostTextMarkup(QString& out, const MonthPageInputs& in) {
    AppendStyled(out, trimBlanksView(in.txtPost), in.chkPostBold, in.chkPostCenter, in.chkPostItalic);
}

QString TitleMarkup(const MonthPageInputs& in) {
    return Built(AppendTitleMarkup, in);
}

QString PreTextMarkup(const MonthPageInputs& in) {
    return Built(AppendPreTextMarkup, in);
}

QString PostTextMarkup(const MonthPageInputs& in) {
    return Built(AppendPostTextMarkup, in);
}

void AppendLocationComments(QString& out, const MonthPageInputs& in) {
    if (!in.txtGraphic.isEmpty())
        out += u"<!-- Graphic File Original Location = " % in.GraphicPath % u" -->\r\n";
    if (!in.txtBckGrnd.isEmpty())
        out += u"<!-- Background File Original Location = " % in.BackgroundPath % u" -->\r\n";
}

QString LocationComments(const MonthPageInputs& in) {
    return Built(AppendLocationComments, in);
}

void AppendMonthBodyOpen(QString& out, const MonthPageInputs& in) {
    if (in.txtBckGrnd.isEmpty())
        out += u"<BODY BGCOLOR=\"white\">\r\n"_s;
    else
        out += u"<BODY BACKGROUND=\"" % trimBlanksView(in.txtBckGrnd) % u"\">\r\n";
    out += u"<H1>"_s;
    AppendTitleMarkup(out, in);
    out += u"</H1>\r\n"_s;
}

QString MonthBodyOpen(const MonthPageInputs& in) {
    return Built(AppendMonthBodyOpen, in);
}

void AppendGraphicBlock(QString& out, const MonthPageInputs& in) {
    if (in.txtGraphic.isEmpty()) return;
    out += u"<CENTER><img src=\"" % trimBlanksView(in.txtGraphic) % u"\" WIDTH=\"" %
           trimBlanksView(in.txtGrWd) % u"\" HEIGHT=\"" % trimBlanksView(in.txtGrHt) %
           u"\" border=0></CENTER>\r\n";
}

QString GraphicBlock(const MonthPageInputs& in) {
    return Built(AppendGraphicBlock, in);
}

void AppendMonthTableOpen(QString& out, BorderPreset border) {
    const BorderNumbers numbers = borderNumbers(border);
    out += u"<CENTER><TABLE CELLSPACING=" % Decimal(numbers.spacing).view() % u" CELLPADDING=" %
           Decimal(numbers.padding).view() % u" Align=\"CENTER\" WIDTH=100 BORDER=" %
           Decimal(numbers.border).view() % u">\r\n";
}

QString MonthTableOpen(BorderPreset border) {
    return Built(AppendMonthTableOpen, border);
}

void AppendMonthTableClose(QString& out) {
    out += u"</TABLE></CENTER>\r\n"_s;
}

void AppendWeekdayHeadingRow(QString& out, const ColorSlot& headingColors) {
    // The blanks around each name are fixed per weekday, not derived from its length.
    static constexpr QLatin1StringView rests[7] = {
        ">&nbsp;&nbsp;<B>Sunday</B>&nbsp;</FONT></TD>\r\n"_L1,
        ">&nbsp;&nbsp;<B>Monday</B></FONT></TD>\r\n"_L1,
        ">&nbsp;<B>Tuesday</B>&nbsp;</FONT></TD>\r\n"_L1,
        "><B>Wednesday</B></FONT></TD>\r\n"_L1,
        ">&nbsp;&nbsp;<B>Thursday</B>&nbsp;</FONT></TD>\r\n"_L1,
        ">&nbsp;&nbsp;&nbsp;<B>Friday</B>&nbsp;</FONT></TD>\r\n"_L1,
        "><B>Saturday</B>&nbsp;</FONT></TD>\r\n"_L1,
    };
    out += u"<TR>\r\n"_s;
    for (const QLatin1StringView rest : rests)
        out += u"<TD BGCOLOR=\"" % headingColors.background % u"\"><Font Color =\"" % headingColors.font %
               u"\"" % rest;
    out += u"</TR>\r\n"_s;
}

QString WeekdayHeadingRow(const ColorSlot& headingColors) {
    return Built(AppendWeekdayHeadingRow, headingColors);
}

void AppendLinkFooterBlock(QString& out, const LinkFooter& footer) {
    if (footer.txtII.isEmpty()) {
        out += u"<BR>\r\n"_s;
    } else {
        const QStringView owner = trimBlanksView(footer.txtII);
        out += u"<BR><BR>\r\nQuestions, Comments, or Suggestions should be directed to "_s;
        if (!footer.txtEMail.isEmpty())
            out += u"<A HREF=\"mailto:" % trimBlanksView(footer.txtEMail) % u"\">" % owner % u"</A>";
        else
            out += owner;
        if (!footer.txtPhone.isEmpty())
            out += u", Phone " % trimBlanksView(footer.txtPhone) % u".<BR><BR>\r\n";
        else
            out += u". <BR><BR>\r\n"_s;
    }

    const QStringView address = trimBlanksView(footer.txtURL);
    if (!footer.txtBB.isEmpty()) {
        out += u"<TABLE BORDER=0 ALIGN=\"LEFT\">\r\n"_s;
        out += u"<TR>\r\n"_s;
        out += u"<TD><A HREF=\"" % address % u"\"";
        if (!footer.txtFrame.isEmpty()) out += u" TARGET=\"" % trimBlanksView(footer.txtFrame) % u"\"";
        out += u">Back to the previous page</A></TD>\r\n"_s;
        out += u"<TD><IMG SRC=\"" % trimBlanksView(footer.txtBB) % u"\"WIDTH=" %
               trimBlanksView(footer.txtBBWd) % u" HEIGHT= " % trimBlanksView(footer.txtBBHT) %
               u" BORDER=0></TD>\r\n";
        out += u"</TR>\r\n"_s;
        out += u"</TABLE><BR><BR>\r\n"_s;
    } else if (!footer.txtURL.isEmpty()) {
        out += u"<A HREF=\"" % address % u"\">Back to the previous page.</A><BR><BR>\r\n";
    }
}

QString LinkFooterBlock(const LinkFooter& footer) {
    return Built(AppendLinkFooterBlock, footer);
}

void AppendMonthBodyClose(QString& out, const MonthPageInputs& in) {
    if (in.chkLink) AppendLinkFooterBlock(out, in.footer);
    out += u"</BODY>\r\n"_s;
}

QString MonthBodyClose(const MonthPageInputs& in) {
    return Built(AppendMonthBodyClose, in);
}

void AppendMonthClosingLine(QString& out) {
    out += u"</HTML>\r\n"_s;
}

ColorSlot HeadingColors(const MonthPageInputs& in) {
    const ColorSlot& slot = in.colors[HeadingSlot];
    return {trimBlanks(slot.font), trimBlanks(slot.background)};
}

ColorSlot NumericColors(const MonthPageInputs& in) {
    const ColorSlot& slot = in.colors[NumericSlot];
    // The fallbacks are the reverse of the colour window's defaults: white numbers on black.
    return {slot.font.isEmpty() ? QStringLiteral("#FFFFFF") : trimBlanks(slot.font),
            slot.background.isEmpty() ? QStringLiteral("#000000") : trimBlanks(slot.background)};
}

MonthDayEventTexts MonthDayEvents(const MonthPageInputs& in) {
    MonthDayEventTexts events;
    events[0] = trimBlanks(in.dayTexts[0]);
    for (int d = 1; d <= 31; ++d) events[d] = trimBlanks(in.dayTexts[d - 1]);
    return events;
}

void EmptyEventsRule(MonthDayEventTexts& events) {
    const bool none =
        std::all_of(events.begin() + 1, events.end(), [](const QString& t) { return t.isEmpty(); });
    if (none) events.fill(QStringLiteral("<BR><BR><BR>"));
}

void AppendMonthGridRows(QString& out, const MonthRow& month, const ColorSlot& numericColors,
                         const ColorSlots& colors, const MonthDayEventTexts& events) {
    // The arrays hold days 1..31; a row outside that is no month of the calendar.
    const int monthDays = std::clamp<int>(month.MonthDays, 0, 31);
    for (int k = 1; k <= month.WeekRows; ++k) {
        const Week week = WeekOf(month, monthDays, k);

        out += u"<TR>\r\n"_s;
        for (int i = 0; i < week.leading; ++i) AppendLeadingNumberCell(out, numericColors);
        for (int d = week.fromDay; d <= week.toDay; ++d)
            AppendDayNumberCell(out, numericColors, d, SpacedDay(month, week, d));
        for (int i = 0; i < week.trailing; ++i) AppendTrailingNumberCell(out, numericColors);
        out += u"</TR>\r\n"_s;

        out += u"<TR>\r\n"_s;
        for (int i = 0; i < week.leading; ++i) AppendBlankEventCell(out);
        for (int d = week.fromDay; d <= week.toDay; ++d) AppendDayEventCell(out, colors[d], d, events[d]);
        for (int i = 0; i < week.trailing; ++i) AppendBlankEventCell(out);
        out += u"</TR>\r\n"_s;
    }
}

QString MonthGridRows(const MonthRow& month, const ColorSlot& numericColors, const ColorSlots& colors,
                      const MonthDayEventTexts& events) {
    return Built(AppendMonthGridRows, month, numericColors, colors, events);
}

QString MonthPage(const MonthPageInputs& in) {
    MonthDayEventTexts events = MonthDayEvents(in);
    EmptyEventsRule(events);
    const bool html = in.mode == OutputMode::Html;
    // A paragraph is written when its markup holds a character, tags included.
    const bool pre =
        StyledHoldsText(trimBlanksView(in.txtPre), in.chkPreBold, in.chkPreCenter, in.chkPreItalic);
    const bool post =
        StyledHoldsText(trimBlanksView(in.txtPost), in.chkPostBold, in.chkPostCenter, in.chkPostItalic);

    QString page;
    ReserveForAppends(page, PageLength(in));
    if (html) {
        AppendLocationComments(page, in);
        AppendPageHead(page, trimBlanksView(in.txtTitle));
        AppendMonthBodyOpen(page, in);
        page += CRLF;
    }
    if (pre) {
        AppendParagraph(page, AppendPreTextMarkup, in);
        page += CRLF;
    }
    AppendGraphicBlock(page, in);
    AppendMonthTableOpen(page, in.border);
    AppendWeekdayHeadingRow(page, HeadingColors(in));
    AppendMonthGridRows(page, in.month, NumericColors(in), in.colors, events);
    AppendMonthTableClose(page);
    page += CRLF;
    if (post) {
        AppendParagraph(page, AppendPostTextMarkup, in);
        if (html) page += CRLF;
    }
    if (html) {
        AppendMonthBodyClose(page, in);
        AppendMonthClosingLine(page);
    }
    return page;
}

}  // namespace kalivo
