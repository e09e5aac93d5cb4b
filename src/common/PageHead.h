#pragma once

#include <QString>

namespace kalivo {

// "<HTML>", "<HEAD>" and the title line of every complete page, each with CR LF.
QString PageHead(const QString& title);
// The same lines, written at the end of the caller's page.
void AppendPageHead(QString& out, QStringView title);

// The part of a path after its last "/" or "\", empty when it has neither.
// Chosen paths use "/" on this platform and "\" in files from Windows.
QString BareFileName(const QString& path);

}  // namespace kalivo
