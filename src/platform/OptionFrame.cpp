/*
 * Builds a group box of option buttons in two passes: the first creates each button and stores it
 * in the caller's member, the second, skipped for placed frames, lines them up in a layout.
 */
#include "platform/OptionFrame.h"

#include "platform/Controls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace kalivo {

QGroupBox* makeOptionFrame(const OptionFrameLook& look, std::initializer_list<FrameOption> options,
                           QWidget* parent) {
    QGroupBox* frame = makeFrame(look.name, look.caption, look.toolTip, parent);
    // The caption's font would pass on to the options; they keep the window's.
    if (look.captionFont) frame->setFont(*look.captionFont);
    for (const FrameOption& option : options) {
        // Member is a reference, so this sets the window's own pointer even through a const
        // FrameOption.
        option.member = makeOption(option.name, option.caption, option.toolTip, frame);
        if (look.captionFont) option.member->setFont(parent->font());
        if (look.arrangement == OptionArrangement::Placed)
            placeTwips(option.member, option.place.x(), option.place.y(), option.place.width(),
                       option.place.height());
    }
    // A placed frame gets no layout, which would override the positions set by placeTwips.
    if (look.arrangement == OptionArrangement::Placed) return frame;
    auto* layout = new QBoxLayout(
        look.arrangement == OptionArrangement::Row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
        frame);
    for (const FrameOption& option : options) layout->addWidget(option.member);
    return frame;
}

}  // namespace kalivo
