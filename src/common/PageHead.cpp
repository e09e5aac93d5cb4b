#include "common/PageHead.h"

#include "common/Text.h"

namespace kalivo {

QString PageHead(const QString& title) {
    return QStringLiteral("<HTML>") + CRLF + QStringLiteral("<HEAD>") + CRLF + QStringLiteral("<TITLE>") + title +
           QStringLiteral("</TITLE></HEAD>") + CRLF;
}

QString BareFileName(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

}  // namespace kalivo
