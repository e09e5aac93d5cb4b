/*
 * Builds a modal-style picker whose grid of swatches is the only way to choose a colour. The
 * starting colour is snapped to the palette, so the selection is web-safe from the outset. Each
 * click overwrites the selection and refreshes the preview label; OK and Cancel only set the
 * dialog's result.
 */
#include "platform/SafeColorDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalivo {

namespace {
constexpr int Steps[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};

// Adding 25 before the integer division by 51 rounds to the nearer step: 25 gives 0, 26 gives 51,
// and 255 stays 255.
int nearestStep(int value) { return ((value + 0x19) / 0x33) * 0x33; }
}  // namespace

// Alpha is dropped; the result is opaque.
QColor SafeColorDialog::nearestSafe(const QColor& color) {
    return QColor(nearestStep(color.red()), nearestStep(color.green()), nearestStep(color.blue()));
}

SafeColorDialog::SafeColorDialog(const QColor& initial, QWidget* parent)
    : QDialog(parent), selected_(nearestSafe(initial)) {
    setWindowTitle(tr("Safe Colors"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    auto* chosen = new QLabel(this);
    chosen->setMinimumHeight(24);
    // Captured by value because the click handlers run after the constructor has returned.
    auto showChosen = [this, chosen] {
        chosen->setText(selected_.name(QColor::HexRgb).toUpper());
        chosen->setStyleSheet(QStringLiteral("background:%1; color:%2; padding:2px;")
                                  .arg(selected_.name(), selected_.lightness() > 128 ? "black" : "white"));
    };
    int index = 0;
    for (int red : Steps)
        for (int green : Steps)
            for (int blue : Steps) {
                const QColor color(red, green, blue);
                auto* swatch = new QToolButton(this);
                swatch->setFixedSize(16, 16);
                swatch->setToolTip(color.name(QColor::HexRgb).toUpper());
                swatch->setStyleSheet(QStringLiteral("background:%1; border:none;").arg(color.name()));
                // Cancel does not restore the earlier colour, so callers must check the dialog's
                // result.
                connect(swatch, &QToolButton::clicked, this, [this, color, showChosen] {
                    selected_ = color;
                    showChosen();
                });
                // Eighteen columns give twelve rows, two per red value: index 36, the first with
                // red 0x33, starts row 2.
                grid->addWidget(swatch, index / 18, index % 18);
                ++index;
            }
    layout->addLayout(grid);
    layout->addWidget(chosen);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showChosen();
}

}  // namespace kalivo
