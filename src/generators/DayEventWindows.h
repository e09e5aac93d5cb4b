#pragma once

#include "platform/Form.h"

#include <QList>

class QLabel;
class QPushButton;

namespace kalivo {

class TextBox;

// What the two event windows of the single day share: one label and one box per
// time, in two columns. The windows are only ever hidden, never unloaded, so
// their texts last for the whole run.
class DayEventWindow : public Form {
    Q_OBJECT

public:
    // Label[k - 1] and Text[k - 1] are Label k and Text k; box k feeds row k of the day table.
    QList<QLabel*> Label;
    QList<TextBox*> Text;

    // Text1_DblClick .. TextN_DblClick: a double-click empties box k.
    void Text_DblClick(int box);

    // The texts of the boxes as they stand, box 1 first.
    QStringList Texts() const;

protected:
    struct Layout {
        QString caption;
        int width, height;  // client area in twips
        QColor back;
        int boxCount;
        int leftColumnBoxes;
        int leftBoxWidth, rightBoxWidth;
        int rightLabelLeft, rightBoxLeft;
    };
    DayEventWindow(Program& program, const QString& name, const Layout& layout, QString (*time)(int),
                   QString (*startText)(int));

    // Places the "Add These Events" button.
    void placeButton(QPushButton* button, int left, int top, int width, int height);
};

// The hourly events, 7:00 to 6:00.
class AddDayEvent : public DayEventWindow {
    Q_OBJECT

public:
    explicit AddDayEvent(Program& program);

    void AddDaycmd_Click();

    QPushButton* AddDaycmd;

protected:
    void TitleBarClose() override { AddDaycmd_Click(); }
};

// The half-hourly events, 7:00 to 5:30.
class AddDayHHEvent : public DayEventWindow {
    Q_OBJECT

public:
    explicit AddDayHHEvent(Program& program);

    void Command1_Click();

    QPushButton* Command1;

protected:
    void TitleBarClose() override { Command1_Click(); }
};

}  // namespace kalivo
