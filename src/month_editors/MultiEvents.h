#pragma once

#include <QString>

#include <array>

namespace kalivo {

// Number of event boxes of the several-events window (txtM(0)..txtM(6)).
inline constexpr int MultiBoxCount = 7;

// The texts of txtM(0)..txtM(6), first event first.
using MultiBoxes = std::array<QString, MultiBoxCount>;

// Splits a day text into the boxes at each line break "<BR>" (exact, upper case), after one leading
// "<BR>" is removed; other tags stay in their event. When more than padding "<BR>"s remain behind the seventh event, the
// seventh box takes all that is left for it, less one final "<BR>", so that nothing is lost.
MultiBoxes LoadEvent(const QString& dayText);
// The boxes as the window shows them when it opens: LoadEvent, then boxes of exactly "<BR>" emptied.
MultiBoxes LoadedBoxes(const QString& dayText);
// EventCount: the number (1..7) of the last box that holds any text, blanks included; 0 when none does.
int CheckEvent(const MultiBoxes& boxes);
// MultiText: boxes 1..eventCount in order, each unchanged and followed by "<BR>".
QString WriteEvent(const MultiBoxes& boxes, int eventCount);

// The heading lblAdd shows for day N: "Multiple Events For Day N".
QString MultiHeadingCaption(int day);
// The Add button's caption for day N: "Add Events For Day N"; cmdAdd_Click acts on this exact text.
QString MultiAddCaption(int day);
// The day 1..31 an Add caption names, compared whole and exactly; 0 when it names none.
int MultiAddCaptionDay(const QString& caption);

}  // namespace kalivo
