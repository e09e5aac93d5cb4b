/*
 * Builds a calendar table as HTML text from quarter rows that are already markup. PeriodRows joins
 * the rows into one text, and PeriodPage sets that text between the table's opening and closing
 * tags; Html mode adds the page head, the heading and the body tags around it, while Code mode
 * leaves them out.
 */
#include "generators/PeriodPage.h"

#include "common/PageHead.h"
#include "common/Text.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace kalivo {

namespace {

void AppendPeriodTableOpen(QString& out, BorderNumbers border) {
    out += u"<CENTER><TABLE CELLSPACING=" % Decimal(border.spacing).view() % u" CELLPADDING=" %
           Decimal(border.padding).view() % u" Align=\"CENTER\" WIDTH=100 BORDER=" %
           Decimal(border.border).view() % u">\r\n";
}

}  // namespace

QString PeriodRows(const QStringList& quarterRows) {
    // Room for the leading CR LF plus one after each row: two rows of 100 characters give 2 + 102
    // + 102 = 206.
    qsizetype size = 2;
    for (const QString& row : quarterRows) size += row.size() + 2;
    QString rows;
    ReserveForAppends(rows, size);
    rows += CRLF;
    for (const QString& row : quarterRows) rows += row % u"\r\n";
    return rows;
}

QString PeriodPage(const QString& title, BorderNumbers border, const QString& rows, OutputMode mode) {
    QString page;
    // The markup around the rows is under 200 characters besides the title.
    ReserveForAppends(page, 256 + 2 * title.size() + rows.size());
    if (mode == OutputMode::Html) {
        AppendPageHead(page, title);
        page += u"<BODY BGCOLOR=\"white\">\r\n<CENTER><H1>" % title % u"</H1></CENTER>\r\n";
    }
    AppendPeriodTableOpen(page, border);
    page += rows % u"</TABLE></CENTER>\r\n";
    if (mode == OutputMode::Html) page += u"</BODY>\r\n</HTML>\r\n"_s;
    return page;
}

}  // namespace kalivo
