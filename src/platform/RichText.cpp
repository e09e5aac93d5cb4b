#include "platform/RichText.h"

#include <QFile>
#include <QTextDocument>

namespace kalivo {

bool loadRtfFile(QTextDocument& doc, const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    doc.setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

}  // namespace kalivo
