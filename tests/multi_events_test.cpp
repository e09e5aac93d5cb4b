/*
 * Checks how the text of one calendar day is split into event boxes and joined again, and how
 * window captions carry the day number. A day passes through LoadedBoxes into boxes, CheckEvent
 * tells how many of them count, and WriteEvent turns that many back into text. The cases sit in
 * tables, and small helpers build the boxes, chain the count with the write, and make boxes
 * readable in a failure.
 */
#include <gtest/gtest.h>

#include "month_editors/MultiEvents.h"

using namespace kalivo;
using namespace Qt::StringLiterals;

namespace {

// Fills from the first box on and leaves the others empty, so boxes({}) gives a blank set. Nothing
// here checks the count: pass no more texts than there are boxes.
MultiBoxes boxes(std::initializer_list<QString> texts) {
    MultiBoxes result;
    std::size_t k = 0;
    for (const QString& text : texts) result[k++] = text;
    return result;
}

// The count tells WriteEvent where to stop, so empty boxes after the last filled one add no BR to
// the text.
QString joined(const MultiBoxes& b) {
    return WriteEvent(b, CheckEvent(b));
}

// The brackets keep empty boxes and positions visible: Lunch, a gap and Gym start as
// [Lunch][][Gym]. Without them, the same text in a different box would compare equal.
std::string show(const MultiBoxes& b) {
    QString text;
    for (const QString& box : b) text += u'[' + box + u']';
    return text.toStdString();
}

}  // namespace

TEST(MultiEvents, SplitsADayAndWritesItBack) {
    struct Case {
        QString day;
        MultiBoxes loaded;
        QString written;
    };
    // The written text need not equal the day: a missing closing BR is added and empty events are
    // dropped. When an eighth event exists, the seventh box loses just one closing BR, which
    // writing restores: E7, E8 and two BRs load with one BR left at the end and are written with
    // two.
    const Case cases[] = {
        {u"Lunch<BR>Gym<BR>"_s, boxes({u"Lunch"_s, u"Gym"_s}), u"Lunch<BR>Gym<BR>"_s},
        {u"Lunch"_s, boxes({u"Lunch"_s}), u"Lunch<BR>"_s},
        {u"x"_s, boxes({u"x"_s}), u"x<BR>"_s},
        {u"<BR>Lunch<BR>"_s, boxes({u"Lunch"_s}), u"Lunch<BR>"_s},
        {u"<BR>"_s, boxes({}), QString()},
        {u"<BR><BR>"_s, boxes({}), QString()},
        {QString(), boxes({}), QString()},
        // Events end at the upper-case line break only; other tags stay in their event.
        {u"<br>Lunch<BR>"_s, boxes({u"<br>Lunch"_s}), u"<br>Lunch<BR>"_s},
        {u"Lunch<BR>Gym"_s, boxes({u"Lunch"_s, u"Gym"_s}), u"Lunch<BR>Gym<BR>"_s},
        // Padding from "Add These Events" loads as empty boxes and is not written back.
        {u"Lunch<BR><BR><BR>"_s, boxes({u"Lunch"_s}), u"Lunch<BR>"_s},
        {u"<B>Lunch</B><BR>"_s, boxes({u"<B>Lunch</B>"_s}), u"<B>Lunch</B><BR>"_s},
        {u"Lunch <B>Gym</B><BR><FONT COLOR=red>Party</FONT><BR>"_s,
         boxes({u"Lunch <B>Gym</B>"_s, u"<FONT COLOR=red>Party</FONT>"_s}),
         u"Lunch <B>Gym</B><BR><FONT COLOR=red>Party</FONT><BR>"_s},
        {u"abc>Gym"_s, boxes({u"abc>Gym"_s}), u"abc>Gym<BR>"_s},
        // Blanks and typed line breaks stay in the event.
        {u" Lunch \r\nroom 4<BR>"_s, boxes({u" Lunch \r\nroom 4"_s}), u" Lunch \r\nroom 4<BR>"_s},
        {u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>"_s,
         boxes({u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s, u"E7"_s}),
         u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>"_s},
        {u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR><BR><BR>"_s,
         boxes({u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s, u"E7"_s}),
         u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>"_s},
        // More than seven events: the seventh box keeps the rest, so Add loses none of them.
        {u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>E8<BR>E9<BR>"_s,
         boxes({u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s, u"E7<BR>E8<BR>E9"_s}),
         u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>E8<BR>E9<BR>"_s},
        {u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>E8<BR><BR>"_s,
         boxes({u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s, u"E7<BR>E8<BR>"_s}),
         u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>E8<BR><BR>"_s},
        {u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>E8"_s,
         boxes({u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s, u"E7<BR>E8"_s}),
         u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7<BR>E8<BR>"_s},
        {u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7</B>E8<BR>"_s,
         boxes({u"E1"_s, u"E2"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s, u"E7</B>E8"_s}),
         u"E1<BR>E2<BR>E3<BR>E4<BR>E5<BR>E6<BR>E7</B>E8<BR>"_s},
    };
    for (const Case& c : cases) {
        // The write starts from the boxes just loaded, not from the expected ones, so each row is
        // a true round trip. An expected QString() also matches an empty text, as Qt compares null
        // and empty strings as equal.
        const MultiBoxes loaded = LoadedBoxes(c.day);
        EXPECT_EQ(show(loaded), show(c.loaded)) << c.day.toStdString();
        EXPECT_EQ(joined(loaded), c.written) << c.day.toStdString();
    }
}

TEST(MultiEvents, CountsUpToTheLastFilledBox) {
    struct Case {
        MultiBoxes boxes;
        int eventCount;
        QString written;
    };
    // The count is the position of the last filled box, not the number of filled ones: Lunch, a
    // gap and Call Bob give 3, and the gap becomes a bare BR. A box of blanks counts as filled.
    const Case cases[] = {
        {boxes({u"Lunch"_s, QString(), u"Call Bob"_s}), 3, u"Lunch<BR><BR>Call Bob<BR>"_s},
        {boxes({QString(), u"Gym"_s}), 2, u"<BR>Gym<BR>"_s},
        {boxes({u"   "_s}), 1, u"   <BR>"_s},
        {boxes({}), 0, QString()},
        {boxes({QString(), QString(), QString(), QString(), QString(), QString(), u"last"_s}), 7,
         u"<BR><BR><BR><BR><BR><BR>last<BR>"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckEvent(c.boxes), c.eventCount) << show(c.boxes);
        EXPECT_EQ(WriteEvent(c.boxes, c.eventCount), c.written) << show(c.boxes);
    }
}

TEST(MultiEvents, EmptyFirstEventMovesUpOnReopening) {
    // The gap is written as a leading BR, which loading drops, so Gym returns in the first box
    // instead of the second.
    const QString written = joined(boxes({QString(), u"Gym"_s}));
    EXPECT_EQ(show(LoadedBoxes(written)), show(boxes({u"Gym"_s})));
}

TEST(MultiEvents, CaptionsNameTheDay) {
    EXPECT_EQ(MultiHeadingCaption(12), u"Multiple Events For Day 12"_s);
    EXPECT_EQ(MultiAddCaption(7), u"Add Events For Day 7"_s);

    struct Case {
        QString caption;
        int day;
    };
    // Reading the day back is strict, with 0 meaning that the caption names no day: a leading
    // zero, a day above 31, a trailing blank or other letter case all give 0.
    const Case cases[] = {
        {u"Add Events For Day 1"_s, 1},   {u"Add Events For Day 19"_s, 19},
        {u"Add Events For Day 31"_s, 31}, {u"Add Events For Day 01"_s, 0},
        {u"Add Events For Day 32"_s, 0},  {u"Add Events For Day 1 "_s, 0},
        {u"add events for day 1"_s, 0},   {u"Command1"_s, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiAddCaptionDay(c.caption), c.day) << c.caption.toStdString();
}
