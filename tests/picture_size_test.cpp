#include "month_editors/PictureBox.h"

#include <gtest/gtest.h>

#include <climits>

namespace kalivo::testing {
namespace {

// The memory a picture's header claims is counted without overflowing: sides
// near 2^31 give more than the limit, never a product that wrapped round and
// so passed it.
TEST(PictureSize, TheMemoryOfAHeadersSidesIsCountedWithoutOverflow) {
    struct Case {
        const char* name;
        int width, height, bits;
        qint64 bytes;  // -1: more than the limit
    };
    const Case cases[] = {
        {"eight bits count as 32", 1000, 10, 8, 40000},
        {"64 bits a pixel", 1000, 10, 64, 80000},
        {"24 bits count as 32", 3, 5, 24, 60},
        {"exactly the limit", 16384, 16384, 32, 1073741824},
        {"one column more", 16385, 16384, 32, -1},
        {"one row too wide", INT_MAX, 1, 32, -1},
        {"too many rows of four bytes", 1, INT_MAX, 32, -1},
        {"both sides near 2^31", INT_MAX, INT_MAX, 32, -1},
        {"both sides near 2^31 at 64 bits", INT_MAX, INT_MAX, 64, -1},
        {"1.5 billion square", 1500000000, 1500000000, 32, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 bytes = DecodedPictureBytes(QSize(c.width, c.height), c.bits);
        if (c.bytes < 0)
            EXPECT_GT(bytes, MaxDecodedPictureBytes);
        else
            EXPECT_EQ(bytes, c.bytes);
    }
}

}  // namespace
}  // namespace kalivo::testing
