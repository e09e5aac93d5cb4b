#include "generators/PeriodPage.h"

#include "common/PageHead.h"
#include "common/Text.h"

namespace kalivo {

QString PeriodRows(const QStringList& quarterRows) {
    QString rows = CRLF;
    for (const QString& row : quarterRows) rows += row + CRLF;
    return rows;
}

QString PeriodPage(const QString& title, BorderNumbers border, const QString& rows, OutputMode mode) {
    const QString table = QStringLiteral("<CENTER><TABLE CELLSPACING=") + QString::number(border.spacing) +
                          QStringLiteral(" CELLPADDING=") + QString::number(border.padding) +
                          QStringLiteral(" Align=") + Q + QStringLiteral("CENTER") + Q +
                          QStringLiteral(" WIDTH=100 BORDER=") + QString::number(border.border) +
                          QStringLiteral(">") + CRLF;
    const QString tableClose = QStringLiteral("</TABLE></CENTER>") + CRLF;
    if (mode == OutputMode::Code) return table + rows + tableClose;

    return PageHead(title) + QStringLiteral("<BODY BGCOLOR=") + Q + QStringLiteral("white") + Q +
           QStringLiteral(">") + CRLF + QStringLiteral("<CENTER><H1>") + title +
           QStringLiteral("</H1></CENTER>") + CRLF + table + rows + tableClose + QStringLiteral("</BODY>") +
           CRLF + QStringLiteral("</HTML>") + CRLF;
}

}  // namespace kalivo
