#include "platform/Controls.h"

#include "platform/TextWrap.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <limits>

namespace kalivo {

QString toEditorText(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

QString fromEditorText(const QString& text) {
    QString result = text;
    result.replace(QChar::ParagraphSeparator, u'\n');
    result.replace(QChar::LineSeparator, u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

// Each kind of control paints its background from another part of the
// palette: text boxes fill their field from Base; check boxes and option
// buttons fill from Button when they fill at all. Windows, frames and labels
// fill from Window, which their labels, check boxes and option buttons show
// through; Base and Button are left alone there, as every text box and button
// inside would inherit them.
void setBackColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    if (qobject_cast<QLineEdit*>(&widget) || qobject_cast<QAbstractScrollArea*>(&widget) ||
        qobject_cast<QComboBox*>(&widget)) {
        palette.setColor(QPalette::Base, color);
        widget.setPalette(palette);
        return;
    }
    if (qobject_cast<QAbstractButton*>(&widget)) {
        palette.setColor(QPalette::Button, color);
        palette.setColor(QPalette::Window, color);
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
        return;
    }
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setForeColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

// A box takes as much text as the user gives it; Qt's default cut at 32767
// characters would lose part of a long event silently.
LineBox::LineBox(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());
}

void LineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

// Tab moves on to the next control, as in every other box; no box of the
// program takes tab characters from the keyboard.
TextBox::TextBox(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setTabChangesFocus(true);
    // Any box may be given a text of one very long line (an imported backup,
    // a recurring event, a page), which Qt's word wrapping would lay out in
    // time that grows with the square of its length.
    KeepLayoutLinear(*this);
}

// The raw text keeps non-breaking spaces, which toPlainText() turns into blanks.
QString TextBox::Text() const { return fromEditorText(document()->toRawText()); }

void TextBox::setText(const QString& text) {
    const QString editorText = toEditorText(text);
    PrepareLayoutFor(*this, editorText);
    setPlainText(editorText);
}

int TextBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString TextBox::SelText() const { return fromEditorText(textCursor().selectedText()); }

void TextBox::setScrollBarsOff() {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

// Qt clicks a focused push button on Return only when it is auto-default,
// which also draws it as a default button while it has the focus and, in a
// dialog, lets it take Return pressed in the text boxes; this button clicks on
// the keys pressed on it and changes nothing else.
CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

ClickFrame::ClickFrame(const QString& name, QWidget* parent) : QFrame(parent) { setObjectName(name); }

// Labels pass mouse presses on to their parent; only a press and release on the
// frame's own surface count as a click on it.
void ClickFrame::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    QFrame::mousePressEvent(event);
}

void ClickFrame::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       childAt(event->position().toPoint()) == nullptr;
    pressed_ = false;
    QFrame::mouseReleaseEvent(event);
    if (click) Q_EMIT clicked();
}

}  // namespace kalivo

namespace kalivo {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget))
        widget->resize(widget->size().expandedTo(
            QSize(widget->sizeHint().width(), widget->minimumSizeHint().height())));
}

QFont vbFont(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace kalivo

namespace kalivo {

namespace {
template <class T>
T* named(T* widget, const QString& name, const QString& toolTip) {
    widget->setObjectName(name);
    if (!toolTip.isEmpty()) widget->setToolTip(toolTip);
    return widget;
}
}  // namespace

QPushButton* makeButton(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent) {
    return named(new CommandButton(caption, parent), name, toolTip);
}

QRadioButton* makeOption(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent) {
    return named(new QRadioButton(caption, parent), name, toolTip);
}

QCheckBox* makeCheck(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent) {
    return named(new QCheckBox(caption, parent), name, toolTip);
}

QGroupBox* makeFrame(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent) {
    return named(new QGroupBox(caption, parent), name, toolTip);
}

void setTabChain(const std::vector<QWidget*>& controls) {
    for (std::size_t k = 1; k < controls.size(); ++k) QWidget::setTabOrder(controls[k - 1], controls[k]);
}

BorderPreset CheckedBorder(const QRadioButton* thin, const QRadioButton* medium, const QRadioButton* thick) {
    if (thin->isChecked()) return BorderPreset::Thin;
    if (medium->isChecked()) return BorderPreset::Medium;
    if (thick->isChecked()) return BorderPreset::Thick;
    return BorderPreset::None;
}

QComboBox* makeCombo(const QString& name, const QStringList& items, const QString& toolTip, QWidget* parent) {
    auto* combo = named(new QComboBox(parent), name, toolTip);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // The list follows the text: a text that is one of the entries selects that
    // entry, so that the arrow keys, the wheel and the drop-down go on from it.
    // Any other text stays as it is, the list where it was; an empty text
    // selects no entry.
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& text) {
        const int entry = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0 || text.isEmpty()) combo->setCurrentIndex(entry);
    });
    return combo;
}

}  // namespace kalivo
