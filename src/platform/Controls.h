#pragma once

#include "common/BorderPreset.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPrinter;
class QRadioButton;

namespace kalivo {

// A one-line text box that reports double-clicks (txtYear_DblClick and the like).
class LineBox : public QLineEdit {
    Q_OBJECT

public:
    explicit LineBox(const QString& name, QWidget* parent);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A multi-line text box. Its text is read and written with CR LF line breaks,
// as the page templates and files hold them; the editor itself keeps "\n".
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, QWidget* parent);

    QString Text() const;
    void setText(const QString& text);
    // The number of characters selected, 0 without a selection.
    int SelLength() const;
    // The selected text with CR LF line breaks.
    QString SelText() const;
    // For boxes of one or two lines, which have no room for scroll-bar arrows.
    void setScrollBarsOff();

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A command button: Space, Return and Enter click it while it has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A frame that reports clicks on its own surface, not on the controls it holds.
class ClickFrame : public QFrame {
    Q_OBJECT

public:
    explicit ClickFrame(const QString& name, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// Converts between the CR LF texts of the program and the "\n" of Qt's editors.
QString toEditorText(const QString& text);
QString fromEditorText(const QString& text);

// The back colour and the fore (text) colour of any control or window, as
// painted: a window's or frame's back colour shows behind the labels, check
// boxes and option buttons on it, not in its text boxes and buttons.
void setBackColor(QWidget& widget, const QColor& color);
void setForeColor(QWidget& widget, const QColor& color);

}  // namespace kalivo

namespace kalivo {

// Places a control where its window's design puts it, in twips. A button or a
// label whose caption needs more room with the fonts installed grows to the
// right (and down), so nothing is clipped.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// A font as the windows name it: family, size in points, bold, italic.
QFont vbFont(const QString& family, double points, bool bold = false, bool italic = false);

// Controls with their name, caption and tooltip; "&" in a caption marks the
// keyboard accelerator.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
QPushButton* makeButton(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent);
QRadioButton* makeOption(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent);
QCheckBox* makeCheck(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent);
QGroupBox* makeFrame(const QString& name, const QString& caption, const QString& toolTip, QWidget* parent);
// Tab visits the controls in this order, each after the one before it.
void setTabChain(const std::vector<QWidget*>& controls);
// The BorderPreset of the border option that is on; None when none is.
BorderPreset CheckedBorder(const QRadioButton* thin, const QRadioButton* medium, const QRadioButton* thick);

// An editable list box: the user picks an entry or types any text, which is
// kept as typed (no completion from the list: "3" must not become "30") and
// not added to the list. A text that is an entry, typed or set, selects it.
QComboBox* makeCombo(const QString& name, const QStringList& items, const QString& toolTip, QWidget* parent);

}  // namespace kalivo
