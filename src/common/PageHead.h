#pragma once

#include <QString>

namespace kalivo {

// "<HTML>", "<HEAD>" and the title line of every complete page, each with CR LF.
QString PageHead(const QString& title);
// The same lines, written at the end of the caller's page.
void AppendPageHead(QString& out, QStringView title);

// The file name of a chosen path: the part after its last "/", the only
// separator on this platform (a backslash is an ordinary character of a name
// here); empty when the path ends in "/"; a path without "/" is a name already.
QString BareFileName(const QString& path);

}  // namespace kalivo
