#include "month/MonthPage.h"

#include "common/PageHead.h"
#include "common/Text.h"

#include <algorithm>

namespace kalivo {

namespace {

const QString NB = QStringLiteral("&nbsp;");

QString Styled(const QString& text, bool bold, bool center, bool italic) {
    QString result = text;
    if (bold) result = QStringLiteral("<B>") + result + QStringLiteral("</B>");
    if (center) result = QStringLiteral("<CENTER>") + result + QStringLiteral("</CENTER>");
    if (italic) result = QStringLiteral("<I>") + result + QStringLiteral("</I>");
    return result;
}

QString NumberCellHead(const ColorSlot& numeric) {
    return QStringLiteral("<TD BGCOLOR=") + Q + numeric.background + Q + QStringLiteral("><P Align = ") + Q +
           QStringLiteral("RIGHT") + Q + QStringLiteral("><B>");
}

QString DayNumberCell(const ColorSlot& numeric, int day, bool spaced) {
    return NumberCellHead(numeric) + QStringLiteral("<FONT COLOR=") + Q + numeric.font + Q +
           QStringLiteral(">") + (spaced ? NB : QString()) + QString::number(day) +
           QStringLiteral("</FONT></B></P></TD>") + CRLF;
}

QString LeadingNumberCell(const ColorSlot& numeric) {
    return NumberCellHead(numeric) + NB + QStringLiteral("</B></P></TD>") + CRLF;
}

QString TrailingNumberCell(const ColorSlot& numeric) {
    return QStringLiteral("<TD BGCOLOR=") + Q + numeric.background + Q + QStringLiteral(">") + NB +
           QStringLiteral("</TD>") + CRLF;
}

QString DayEventCell(const ColorSlot& slot, int day, const QString& events) {
    return QStringLiteral("<TD BGCOLOR=") + Q + slot.background + Q +
           QStringLiteral("><Font Size = -2 Color = ") + Q + slot.font + Q + QStringLiteral("><!-- Day ") +
           QString::number(day) + QStringLiteral(" Events -->") + CRLF + events + CRLF +
           QStringLiteral("</FONT></TD>") + CRLF;
}

QString BlankEventCell() {
    return QStringLiteral("<TD><Font Size = -2>") + NB + QStringLiteral("</FONT></TD>") + CRLF;
}

QString Repeated(const QString& cell, int count) {
    QString result;
    for (int i = 0; i < count; ++i) result += cell;
    return result;
}

}  // namespace

QString MonthDefaultTitle(const QString& monthText, const QString& yearText) {
    return monthText + QStringLiteral(" ") + yearText;
}

QString TitleMarkup(const MonthPageInputs& in) {
    return Styled(trimBlanks(in.txtTitle), in.chkBold, in.chkCenter, in.chkItalic);
}

QString PreTextMarkup(const MonthPageInputs& in) {
    return Styled(trimBlanks(in.txtPre), in.chkPreBold, in.chkPreCenter, in.chkPreItalic);
}

QString PostTextMarkup(const MonthPageInputs& in) {
    return Styled(trimBlanks(in.txtPost), in.chkPostBold, in.chkPostCenter, in.chkPostItalic);
}

QString LocationComments(const MonthPageInputs& in) {
    QString result;
    if (!in.txtGraphic.isEmpty())
        result += QStringLiteral("<!-- Graphic File Original Location = ") + in.GraphicPath +
                  QStringLiteral(" -->") + CRLF;
    if (!in.txtBckGrnd.isEmpty())
        result += QStringLiteral("<!-- Background File Original Location = ") + in.BackgroundPath +
                  QStringLiteral(" -->") + CRLF;
    return result;
}

QString MonthBodyOpen(const MonthPageInputs& in) {
    const QString body =
        in.txtBckGrnd.isEmpty()
            ? QStringLiteral("<BODY BGCOLOR=") + Q + QStringLiteral("white") + Q + QStringLiteral(">")
            : QStringLiteral("<BODY BACKGROUND=") + Q + trimBlanks(in.txtBckGrnd) + Q + QStringLiteral(">");
    return body + CRLF + QStringLiteral("<H1>") + TitleMarkup(in) + QStringLiteral("</H1>") + CRLF;
}

QString GraphicBlock(const MonthPageInputs& in) {
    if (in.txtGraphic.isEmpty()) return QString();
    return QStringLiteral("<CENTER><img src=") + Q + trimBlanks(in.txtGraphic) + Q +
           QStringLiteral(" WIDTH=") + Q + trimBlanks(in.txtGrWd) + Q + QStringLiteral(" HEIGHT=") + Q +
           trimBlanks(in.txtGrHt) + Q + QStringLiteral(" border=0></CENTER>") + CRLF;
}

QString MonthTableOpen(BorderPreset border) {
    const BorderNumbers numbers = borderNumbers(border);
    return QStringLiteral("<CENTER><TABLE CELLSPACING=") + QString::number(numbers.spacing) +
           QStringLiteral(" CELLPADDING=") + QString::number(numbers.padding) + QStringLiteral(" Align=") +
           Q + QStringLiteral("CENTER") + Q + QStringLiteral(" WIDTH=100 BORDER=") +
           QString::number(numbers.border) + QStringLiteral(">") + CRLF;
}

QString MonthTableClose() {
    return QStringLiteral("</TABLE></CENTER>") + CRLF;
}

QString WeekdayHeadingRow(const ColorSlot& headingColors) {
    // The blanks around each name are fixed per weekday, not derived from its length.
    static const char* const rests[7] = {
        ">&nbsp;&nbsp;<B>Sunday</B>&nbsp;</FONT></TD>",
        ">&nbsp;&nbsp;<B>Monday</B></FONT></TD>",
        ">&nbsp;<B>Tuesday</B>&nbsp;</FONT></TD>",
        "><B>Wednesday</B></FONT></TD>",
        ">&nbsp;&nbsp;<B>Thursday</B>&nbsp;</FONT></TD>",
        ">&nbsp;&nbsp;&nbsp;<B>Friday</B>&nbsp;</FONT></TD>",
        "><B>Saturday</B>&nbsp;</FONT></TD>",
    };
    const QString head = QStringLiteral("<TD BGCOLOR=") + Q + headingColors.background + Q +
                         QStringLiteral("><Font Color =") + Q + headingColors.font + Q;
    QString row = QStringLiteral("<TR>") + CRLF;
    for (const char* rest : rests) row += head + QLatin1String(rest) + CRLF;
    return row + QStringLiteral("</TR>") + CRLF;
}

QString LinkFooterBlock(const LinkFooter& footer) {
    QString block;
    if (footer.txtII.isEmpty()) {
        block = QStringLiteral("<BR>") + CRLF;
    } else {
        const QString owner = trimBlanks(footer.txtII);
        block = QStringLiteral("<BR><BR>") + CRLF +
                QStringLiteral("Questions, Comments, or Suggestions should be directed to ");
        if (!footer.txtEMail.isEmpty())
            block += QStringLiteral("<A HREF=") + Q + QStringLiteral("mailto:") +
                     trimBlanks(footer.txtEMail) + Q + QStringLiteral(">") + owner + QStringLiteral("</A>");
        else
            block += owner;
        if (!footer.txtPhone.isEmpty())
            block +=
                QStringLiteral(", Phone ") + trimBlanks(footer.txtPhone) + QStringLiteral(".<BR><BR>") + CRLF;
        else
            block += QStringLiteral(". <BR><BR>") + CRLF;
    }

    const QString address = trimBlanks(footer.txtURL);
    if (!footer.txtBB.isEmpty()) {
        const QString target =
            footer.txtFrame.isEmpty()
                ? QStringLiteral(">")
                : QStringLiteral(" TARGET=") + Q + trimBlanks(footer.txtFrame) + Q + QStringLiteral(">");
        block += QStringLiteral("<TABLE BORDER=0 ALIGN=") + Q + QStringLiteral("LEFT") + Q +
                 QStringLiteral(">") + CRLF;
        block += QStringLiteral("<TR>") + CRLF;
        block += QStringLiteral("<TD><A HREF=") + Q + address + Q + target +
                 QStringLiteral("Back to the previous page</A></TD>") + CRLF;
        block += QStringLiteral("<TD><IMG SRC=") + Q + trimBlanks(footer.txtBB) + Q +
                 QStringLiteral("WIDTH=") + trimBlanks(footer.txtBBWd) + QStringLiteral(" HEIGHT= ") +
                 trimBlanks(footer.txtBBHT) + QStringLiteral(" BORDER=0></TD>") + CRLF;
        block += QStringLiteral("</TR>") + CRLF;
        block += QStringLiteral("</TABLE><BR><BR>") + CRLF;
    } else if (!footer.txtURL.isEmpty()) {
        block += QStringLiteral("<A HREF=") + Q + address + Q + QStringLiteral(">") +
                 QStringLiteral("Back to the previous page.</A><BR><BR>") + CRLF;
    }
    return block;
}

QString MonthBodyClose(const MonthPageInputs& in) {
    return (in.chkLink ? LinkFooterBlock(in.footer) : QString()) + QStringLiteral("</BODY>") + CRLF;
}

QString MonthClosingLine() {
    return QStringLiteral("</HTML>") + CRLF;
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

QString MonthGridRows(const MonthRow& month, const ColorSlot& numericColors, const ColorSlots& colors,
                      const MonthDayEventTexts& events) {
    const int firstDay = month.FirstDay;
    const int weekRows = month.WeekRows;
    // The arrays hold days 1..31; a row outside that is no month of the calendar.
    const int monthDays = std::clamp<int>(month.MonthDays, 0, 31);
    const int leading = firstDay - 1;
    const int trailing = 7 * weekRows - leading - monthDays;

    QString rows;
    for (int k = 1; k <= weekRows; ++k) {
        const int rowFirst = k == 1 ? 1 : 7 * k - 5 - firstDay;
        const int fromDay = std::max(rowFirst, 1);
        const int rowLast = std::min(7 * k + 1 - firstDay, monthDays);
        QString numbers = QStringLiteral("<TR>") + CRLF;
        QString eventCells = QStringLiteral("<TR>") + CRLF;
        if (k == 1) {
            numbers += Repeated(LeadingNumberCell(numericColors), leading);
            eventCells += Repeated(BlankEventCell(), leading);
        }
        for (int d = fromDay; d <= rowLast; ++d) {
            // Four rows space each one-digit day; longer grids space whole rows that start below 10.
            const bool spaced = weekRows == 4 ? d < 10 : rowFirst < 10;
            numbers += DayNumberCell(numericColors, d, spaced);
            eventCells += DayEventCell(colors[d], d, events[d]);
        }
        if (k == weekRows) {
            numbers += Repeated(TrailingNumberCell(numericColors), trailing);
            eventCells += Repeated(BlankEventCell(), trailing);
        }
        rows += numbers + QStringLiteral("</TR>") + CRLF + eventCells + QStringLiteral("</TR>") + CRLF;
    }
    return rows;
}

QString MonthPage(const MonthPageInputs& in) {
    MonthDayEventTexts events = MonthDayEvents(in);
    EmptyEventsRule(events);
    const QString pre = PreTextMarkup(in);
    const QString post = PostTextMarkup(in);
    const bool html = in.mode == OutputMode::Html;

    QString page;
    if (html) page += LocationComments(in) + PageHead(trimBlanks(in.txtTitle)) + MonthBodyOpen(in) + CRLF;
    if (!pre.isEmpty()) page += QStringLiteral("<P>") + pre + QStringLiteral("</P>") + CRLF;
    page += GraphicBlock(in) + MonthTableOpen(in.border) + WeekdayHeadingRow(HeadingColors(in)) +
            MonthGridRows(in.month, NumericColors(in), in.colors, events) + MonthTableClose() + CRLF;
    if (!post.isEmpty())
        page += QStringLiteral("<P>") + post + QStringLiteral("</P>") + (html ? CRLF : QString());
    if (html) page += MonthBodyClose(in) + MonthClosingLine();
    return page;
}

}  // namespace kalivo
