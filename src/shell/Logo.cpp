/*
 * Builds the logo pixmap from the program's embedded Qt resource.
 */
#include "shell/Logo.h"

namespace kalivo {

QPixmap LogoPicture() { return QPixmap(QStringLiteral(":/kalivo/logo.png")); }

}  // namespace kalivo
