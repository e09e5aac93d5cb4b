#pragma once

#include <QString>

class QTextDocument;

namespace kalivo {

bool loadRtfFile(QTextDocument& doc, const QString& path, QString* error);

}  // namespace kalivo
