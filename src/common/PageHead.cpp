/*
 * Writes the opening lines of a complete page and cuts the file name from a path.
 */
#include "common/PageHead.h"

#include "common/Text.h"

#include <QStringBuilder>

#include <algorithm>

namespace kalivo {

QString PageHead(const QString& title) {
    QString head;
    AppendPageHead(head, title);
    return head;
}

void AppendPageHead(QString& out, QStringView title) {
    out += u"<HTML>\r\n<HEAD>\r\n<TITLE>" % title % u"</TITLE></HEAD>\r\n";
}

QString BareFileName(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and returns the whole text.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

}  // namespace kalivo
