#pragma once

#include "month/MonthPage.h"

#include <QString>

#include <gtest/gtest.h>

namespace kalivo::test {

// The month window as it stands for the sample pages of the month tests.
MonthPageInputs February2026Inputs();
MonthPageInputs January2023Inputs();
MonthPageInputs March2024Inputs();

// The bytes of a file below the fixtures folder, read as UTF-8, line ends untouched.
QString ReadFixture(const QString& relativePath);

// Compares two generated texts exactly and, when they differ, names the first
// CR LF line that differs, so that a failure points at the faulty piece.
::testing::AssertionResult SameText(const QString& actual, const QString& expected);

}  // namespace kalivo::test
