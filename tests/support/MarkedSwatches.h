#pragma once

#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace kalivo::testing {

// The swatches that the web-safe picker shows marked as chosen, by their
// names ("#3366CC").
inline QStringList markedSwatches(const QWidget& dialog) {
    QStringList marked;
    for (const QToolButton* swatch : dialog.findChildren<QToolButton*>())
        if (swatch->isChecked()) marked << swatch->toolTip();
    return marked;
}

}  // namespace kalivo::testing
