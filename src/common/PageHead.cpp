#include "common/PageHead.h"

#include "common/Text.h"

#include <algorithm>

namespace kalivo {

QString PageHead(const QString& title) {
    return QStringLiteral("<HTML>") + CRLF + QStringLiteral("<HEAD>") + CRLF + QStringLiteral("<TITLE>") + title +
           QStringLiteral("</TITLE></HEAD>") + CRLF;
}

QString BareFileName(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.mid(cut + 1);
}

}  // namespace kalivo
