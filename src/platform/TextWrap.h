#pragma once

#include <QStringView>
#include <QTextOption>

#include <functional>

class QPlainTextEdit;

namespace kalivo {

// The longest run of characters without a place to break a line that a text
// box or a printed page still breaks at word boundaries. No word is longer; a
// longer run is a link, a picture's data or letters typed without a blank.
inline constexpr qsizetype LongestUnbrokenRun = 256;

// How the lines of a text are wrapped: at word boundaries, with a word wider
// than the line broken anywhere; but a text that holds a run of more than
// LongestUnbrokenRun characters without a place to break (by the Unicode line
// breaking rules Qt follows) is broken anywhere. For every line of such a run
// Qt first looks for a word boundary up to the end of the run before it breaks
// anywhere, which takes time that grows with the square of the run's length.
// The run itself is broken the same either way; only the other words of that
// text may be broken inside too.
QTextOption::WrapMode WrapModeFor(QStringView text);

// Keeps the text layout of a multi-line box that wraps its lines linear in the
// length of its text. The box's document gets a layout that sets the wrap mode
// each time it is told of a change of the text (typed, pasted, undone; a text
// set goes through PrepareLayoutFor first): WrapModeFor the whole text while
// the box is visible; WrapAnywhere while it is hidden, so that a text written
// into a hidden window (a backup import, the several-events and
// recurring-events windows) is laid out in linear time whatever it holds,
// without a scan of the text. Showing and hiding the box set the mode for its
// new state, so a resize lays the text out at the new width in the mode for
// the box's state. Qt lays a hidden box's text out as it is written, at the
// width the box had when it was last shown (a box never shown lays each
// paragraph out as one line). Call it before the box is given a text.
void KeepLayoutLinear(QPlainTextEdit& box);

// The mode a box of KeepLayoutLinear lays a text out in: WrapModeFor the text
// while the box is visible, else WrapAnywhere.
QTextOption::WrapMode BoxWrapModeFor(const QPlainTextEdit& box, QStringView text);
// Sets that mode for a text the box is about to be given. Qt's editor lays
// out a text given to setPlainText before it tells the layout of the change:
// the mode must be right before.
void PrepareLayoutFor(QPlainTextEdit& box, QStringView text);

// Told each time a box of KeepLayoutLinear lays its text out, or drops the
// lines of a change to lay them out when next asked: the box, the mode its
// document then wraps in and the length of its text. For tests,
// which check the mode at that moment; nothing is told while none is set.
using LayoutWatcher = std::function<void(const QPlainTextEdit& box, QTextOption::WrapMode mode, int length)>;
void SetLayoutWatcher(LayoutWatcher watcher);

}  // namespace kalivo
