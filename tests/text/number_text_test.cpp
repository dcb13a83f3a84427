// The number form and the "###.#" feet field.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/tenths.h"

namespace rigbook {
namespace {

// Pins down how numbers turn into text, both in the free-width form of NumberText and in the fixed
// field of FeetText. The number form has a minus or a blank in front, one blank behind and no zero
// before a decimal point. Tables cover chosen values, while two sweeps compare whole numbers with
// their double form and tenths with text built from integer arithmetic.
TEST(NumberTextTest, NumberForm) {
    // Negative zero has to lose its sign. 0.1 * 122 comes out as 12.200000000000001 in a double
    // and must still print as 12.2, while a third shows 16 digits.
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, " 0 "},
                 {12, " 12 "},
                 {-2.5, "-2.5 "},
                 {0.5, " .5 "},
                 {20.5, " 20.5 "},
                 {-0.5, "-.5 "},
                 {-0.0, " 0 "},
                 {32767, " 32767 "},
                 {0.1 * 122, " 12.2 "},
                 {0.1 * 185, " 18.5 "},
                 {-32768, "-32768 "},
                 {1.0, " 1 "},
                 {100, " 100 "},
                 {1000, " 1000 "},
                 {0.05, " .05 "},
                 {1.0 / 3, " .3333333333333333 "},
                 {123456, " 123456 "}};
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// Whole numbers are written without floating point, in the same form as the same value as a real.
TEST(NumberTextTest, WholeNumbersTakeTheSameFormWithoutFloatingPoint) {
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    struct Case {
        int value;
        const char* text;
    } cases[] = {{0, " 0 "},
                 {7, " 7 "},
                 {-7, "-7 "},
                 {32767, " 32767 "},
                 {-32768, "-32768 "},
                 {2147483647, " 2147483647 "},
                 {-2147483647 - 1, "-2147483648 "}};
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    // The sweep passes the 16-bit limits on both sides. ASSERT stops at the first mismatch instead
    // of reporting thousands.
    for (int value = -70000; value <= 70000; ++value) {
        ASSERT_EQ(NumberText(value), NumberText(static_cast<double>(value))) << value;
    }
}

// Every one-decimal value a plot can hold prints as its own one-decimal text, however the double was made.
TEST(NumberTextTest, EveryTenthPrintsAsItsOneDecimalText) {
    for (int tenths = -9999; tenths <= 9999; ++tenths) {
        // Splitting the absolute value keeps both parts non-negative: -35 gives 3 and 5.
        const int whole = std::abs(tenths) / 10;
        const int tenth = std::abs(tenths) % 10;
        // A zero before the point is dropped only when a tenth follows: 5 gives ".5", but 0 stays
        // "0".
        std::string digits = whole == 0 && tenth != 0 ? "" : std::to_string(whole);
        if (tenth != 0) digits += "." + std::to_string(tenth);
        // The sign comes from tenths itself, since for -5 the whole part is 0 and no longer
        // carries it.
        const std::string expected = (tenths < 0 ? "-" : " ") + digits + " ";
        ASSERT_EQ(NumberText(TenthsToFeet(tenths)), expected) << tenths;
    }
}

TEST(NumberTextTest, FeetField) {
    // The field is five characters wide with one decimal. A value too wide for it keeps all its
    // digits behind a percent sign, as 1000 does.
    struct Case {
        double feet;
        const char* text;
    } cases[] = {{0, "  0.0"},     {12.2, " 12.2"},      {3.5, "  3.5"},    {200.4, "200.4"},
                 {-12.5, "-12.5"}, {0.1 * -35, " -3.5"}, {1000, "%1000.0"}, {7.5, "  7.5"}};
    for (const Case& c : cases) EXPECT_EQ(FeetText(c.feet), c.text) << c.feet;
}

}  // namespace
}  // namespace rigbook
