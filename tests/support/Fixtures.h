#pragma once

#include <QFile>
#include <QString>

namespace kalivo::testing {

// The bytes of a fixture file below tests/fixtures, as text (they are UTF-8 with CR LF).
inline QString fixtureText(const QString& relativePath) {
    QFile file(QStringLiteral(KALIVO_FIXTURES_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing fixture %1>").arg(relativePath);
    return QString::fromUtf8(file.readAll());
}

}  // namespace kalivo::testing
