/*
 * Shows the 216 web-safe colours as a grid of checkable buttons and keeps the choice as one index,
 * from which the colour is computed when needed. Clicks and arrow keys both end in choose(), which
 * moves the check mark, the Tab stop and the label together. The initial colour is snapped to the
 * grid before it becomes an index, and the constructor calls choose() last, when the swatches and
 * the label exist.
 */
#include "platform/SafeColorDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalivo {

namespace {
constexpr int StepCount = 6;
constexpr int Step = 0x33;

// Adds just under half a step, then rounds down: 25 gives 50 / 51 = 0, while 26 gives 51 / 51 = 1
// and so 0x33. 255 stays 255.
int nearestStep(int value) {
    return ((value + 0x19) / Step) * Step;
}

QString hexName(const QColor& color) {
    return color.name(QColor::HexRgb).toUpper();
}

// Black on light colours, white on dark ones, so the mark and the name show.
QString contrastTo(const QColor& color) {
    return color.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white");
}
}  // namespace

QColor SafeColorDialog::nearestSafe(const QColor& color) {
    return QColor(nearestStep(color.red()), nearestStep(color.green()), nearestStep(color.blue()));
}

// Reads the index as three base-6 digits, red first: 181 is 5, 0, 1 and gives #FF0033.
QColor SafeColorDialog::colorAt(int index) {
    return QColor(index / (StepCount * StepCount) * Step, index / StepCount % StepCount * Step,
                  index % StepCount * Step);
}

// The inverse of colorAt: #FF0033 gives (5 * 6 + 0) * 6 + 1 = 181. The channels must be multiples
// of Step, since the divisions round down; nearestSafe ensures that for the initial colour.
int SafeColorDialog::indexOf(const QColor& safe) {
    return (safe.red() / Step * StepCount + safe.green() / Step) * StepCount + safe.blue() / Step;
}

SafeColorDialog::SafeColorDialog(const QColor& initial, QWidget* parent)
    : QDialog(parent), chosen_(indexOf(nearestSafe(initial))) {
    setWindowTitle(tr("Safe Colors"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int index = 0; index < Count; ++index) {
        const QColor color = colorAt(index);
        auto* swatch = new QToolButton(this);
        swatch->setObjectName(hexName(color));
        swatch->setToolTip(hexName(color));
        swatch->setCheckable(true);
        swatch->setFixedSize(16, 16);
        // The chosen swatch carries a frame in the contrasting colour.
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; }"
                                             "QToolButton:checked { border: 3px solid %2; }")
                                  .arg(color.name(), contrastTo(color)));
        // Only the chosen swatch takes the focus from Tab; the arrow keys move
        // on from it.
        swatch->setFocusPolicy(Qt::ClickFocus);
        // Key presses go to the swatch that has the focus, so the dialog has to watch the swatches
        // themselves.
        swatch->installEventFilter(this);
        // A click on the chosen swatch first unchecks it, as with any checkable button; choose()
        // checks it again.
        connect(swatch, &QToolButton::clicked, this, [this, index] { choose(index); });
        // With 18 columns each red value fills two rows: index 181 lands in row 10, column 1.
        grid->addWidget(swatch, index / Columns, index % Columns);
        swatches_[static_cast<std::size_t>(index)] = swatch;
    }
    chosenLabel_ = new QLabel(this);
    chosenLabel_->setMinimumHeight(24);
    layout->addLayout(grid);
    layout->addWidget(chosenLabel_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Old and new index are the same here; this call sets the first check mark, Tab stop and
    // label.
    choose(chosen_);
}

void SafeColorDialog::choose(int index) {
    QToolButton* before = swatches_[static_cast<std::size_t>(chosen_)];
    // Cleared before the new swatch is set, so that choosing the same index again ends with it
    // checked.
    before->setChecked(false);
    before->setFocusPolicy(Qt::ClickFocus);
    chosen_ = index;
    QToolButton* swatch = swatches_[static_cast<std::size_t>(index)];
    swatch->setChecked(true);
    swatch->setFocusPolicy(Qt::StrongFocus);
    // The focus follows the choice only if the old swatch had it, so the first call from the
    // constructor takes no focus.
    if (before->hasFocus()) swatch->setFocus(Qt::OtherFocusReason);
    const QColor color = colorAt(index);
    chosenLabel_->setText(hexName(color));
    chosenLabel_->setStyleSheet(
        QStringLiteral("background: %1; color: %2; padding: 2px;").arg(color.name(), contrastTo(color)));
}

// The arrow keys move the choice one swatch in their own direction and stop
// at the edges of the grid.
bool SafeColorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == swatches_[static_cast<std::size_t>(chosen_)]) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = chosen_ / Columns;
        const int column = chosen_ % Columns;
        const int rows = Count / Columns;
        // Stays -1 for keys other than the arrows, which then go on to the normal handling.
        int next = -1;
        switch (key->key()) {
            case Qt::Key_Left:
                // In column 0 the index stays put; subtracting 1 would jump to the end of the row
                // above.
                next = column > 0 ? chosen_ - 1 : chosen_;
                break;
            case Qt::Key_Right:
                next = column < Columns - 1 ? chosen_ + 1 : chosen_;
                break;
            case Qt::Key_Up:
                next = row > 0 ? chosen_ - Columns : chosen_;
                break;
            case Qt::Key_Down:
                // One row down is 18 indexes, three steps of green: 181 (#FF0033) goes to 199
                // (#FF9933).
                next = row < rows - 1 ? chosen_ + Columns : chosen_;
                break;
            default:
                break;
        }
        if (next >= 0) {
            choose(next);
            // Consumed at the edges too; otherwise the button's own arrow handling could move the
            // focus away from the chosen swatch.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kalivo
