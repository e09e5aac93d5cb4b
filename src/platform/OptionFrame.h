#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <optional>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace kalivo {

// How a frame sets out its option buttons: side by side, one under the other,
// or each at the place the window's design gives it.
enum class OptionArrangement { Row, Column, Placed };

// A frame of option buttons ("HTML or Code", "Border"): its name, caption and
// tooltip, how its options are set out, and the font of its caption where the
// design gives it one of its own; the options keep the window's font.
struct OptionFrameLook {
    QString name;
    QString caption;
    QString toolTip;
    OptionArrangement arrangement = OptionArrangement::Row;
    std::optional<QFont> captionFont = std::nullopt;
};

// One option button of a frame: the window's member that receives it, its
// name, caption and tooltip, and in a placed frame its place inside the frame
// in twips (left, top, width, height).
struct FrameOption {
    QRadioButton*& member;
    QString name;
    QString caption;
    QString toolTip;
    QRect place = {};
};

// Makes the frame and its options, in the order given, which is also the
// order Tab visits them in. The caller places the frame in its window.
QGroupBox* makeOptionFrame(const OptionFrameLook& look, std::initializer_list<FrameOption> options,
                           QWidget* parent);

}  // namespace kalivo
