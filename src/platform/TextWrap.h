#pragma once

#include <QStringView>
#include <QTextOption>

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
// anywhere, which takes time that grows with the square of the run's length:
// a day text of 300,000 letters froze the day-events window for a minute. The
// run itself is broken exactly as before; only the other words of that text
// may now be broken inside too.
QTextOption::WrapMode WrapModeFor(QStringView text);

// Keeps the text layout of a multi-line box that wraps its lines linear in the
// length of its text: on the screen the box wraps as WrapModeFor its text,
// which it follows when the box is shown and as the text is edited; once
// hidden it breaks anywhere, so that a text written into a hidden window (a
// backup import, the several-events and recurring-events windows) is laid out
// in linear time whatever it holds. Qt lays a hidden box's text out as it is
// written, at the width the box had when it was last shown (a box never shown
// lays each paragraph out as one line).
void KeepLayoutLinear(QPlainTextEdit& box);

}  // namespace kalivo
