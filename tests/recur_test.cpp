#include "month_editors/RecurFile.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kalivo {
namespace {

// The file of a window at its creation values, written out line by line.
QString CreationFile() {
    QStringList lines{QStringLiteral("0"), QString()};
    for (int event = 0; event < 3; ++event) {
        for (int i = 0; i < 7; ++i) lines << QStringLiteral("False");
        for (int i = 0; i < 6; ++i) lines << QStringLiteral("0");
        lines << QString();
    }
    for (int i = 0; i < 10; ++i) lines << QString();
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

RecurSettings Sample() {
    RecurSettings s;
    s.daily = true;
    s.dailyText = QStringLiteral("   Stand-up  ");
    s.weekly[0].weekday = 1;  // Mon
    s.weekly[0].weeks = {false, true, false, true, false};
    s.weekly[0].text = QStringLiteral("Choir");
    s.weekly[1].weekday = 3;  // Wed
    s.weekly[1].all = true;
    s.weekly[1].text = QStringLiteral(" Swimming ");
    s.weekly[2].weeks[3] = true;  // week 4 ticked, no weekday chosen
    s.monthly[2] = {QStringLiteral(" 5"), QStringLiteral("Rent due")};
    s.monthly[4] = {QStringLiteral("31"), QStringLiteral("  Backup  ")};
    return s;
}

TEST(RecurFile, AWindowAtItsCreationValuesGives54LinesOfDefaults) {
    EXPECT_EQ(RecurFileText(RecurSettings{}), CreationFile());
}

TEST(RecurFile, EachSettingTakesItsLine) {
    const QStringList lines = SplitLines(RecurFileText(Sample()));
    ASSERT_EQ(lines.size(), 54);
    const struct {
        int line;
        const char* value;
    } cases[] = {
        {1, "1"},  {2, "Stand-up"},  {3, "False"},     {4, "True"},   {5, "False"},   {10, "0"},
        {11, "1"}, {13, "1"},        {15, "0"},        {16, "Choir"}, {20, "True"},   {17, "False"},
        {29, "1"}, {30, "Swimming"}, {31, "False"},    {37, "False"}, {41, "1"},      {43, "0"},
        {44, ""},  {49, "5"},        {50, "Rent due"}, {53, "31"},    {54, "Backup"}, {45, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines[c.line - 1], QString::fromLatin1(c.value)) << "line " << c.line;
}

TEST(RecurFile, WhatIsWrittenComesBackTrimmed) {
    const RecurReading reading = ReadRecurLines(SplitLines(RecurFileText(Sample())));
    ASSERT_TRUE(reading.fields) << reading.problem.toStdString();
    RecurSettings expected = Sample();
    expected.dailyText = QStringLiteral("Stand-up");
    expected.weekly[1].text = QStringLiteral("Swimming");
    expected.monthly[2].date = QStringLiteral("5");
    expected.monthly[4].text = QStringLiteral("Backup");
    EXPECT_EQ(*reading.fields, expected);
}

TEST(RecurFile, LinesAfterThe54thAreNotReadAndTheLastTrueOfAGroupIsSelected) {
    QStringList lines = SplitLines(CreationFile());
    lines[3 - 1] = QStringLiteral("True");
    lines[6 - 1] = QStringLiteral(" true ");
    lines << QStringLiteral("anything") << QStringLiteral("2");
    const RecurReading reading = ReadRecurLines(lines);
    ASSERT_TRUE(reading.fields) << reading.problem.toStdString();
    EXPECT_EQ(reading.fields->weekly[0].weekday, 3);
}

TEST(RecurFile, AMalformedFileIsRejectedWithTheReason) {
    const auto edited = [](int line, const QString& value) {
        QStringList lines = SplitLines(CreationFile());
        lines[line - 1] = value;
        return lines;
    };
    const struct {
        QStringList lines;
        QString problem;
    } cases[] = {
        {{}, QStringLiteral("it has 0 lines, not 54.")},
        {SplitLines(CreationFile()).mid(0, 53), QStringLiteral("it has 53 lines, not 54.")},
        {edited(1, QStringLiteral("2")), QStringLiteral("line 1 should hold 0 or 1, but holds \"2\".")},
        {edited(9, QStringLiteral("yes")),
         QStringLiteral("line 9 should hold True or False, but holds \"yes\".")},
        {edited(15, QString()), QStringLiteral("line 15 should hold 0 or 1, but holds \"\".")},
        {edited(42, QStringLiteral("Swimming")),
         QStringLiteral("line 42 should hold 0 or 1, but holds \"Swimming\".")},
    };
    for (const auto& c : cases) {
        const RecurReading reading = ReadRecurLines(c.lines);
        EXPECT_FALSE(reading.fields);
        EXPECT_EQ(reading.problem, c.problem);
    }
}

}  // namespace
}  // namespace kalivo
