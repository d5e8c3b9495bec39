/*
 * Checks the conversions between numbers, typed values and their texts, in both directions. Tables
 * fix the exact answers for reading and for writing, and a run of random numbers then sends each
 * through `FormatNumber` and back through `ParseNumber`. The last two tests cover whole values:
 * the text each kind is shown as, and the type a cell's text takes on entry.
 */
#include "Formula/NumberText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Vontarel::Formula::Testing {

TEST(NumberText, ReadsEnglishNumbersOnly)
{
    // The comparison is exact, with no tolerance. Spaces around a number, a leading plus and
    // leading zeros are accepted, and 2147483648 lies just past a 32-bit int.
    const std::pair<QString, double> numbers[] = {
        {"12.5", 12.5},
        {" -3 ", -3},
        {"+7", 7},
        {"1,234.5", 1234.5},
        {"1,234,567", 1234567},
        {"-1,000", -1000},
        {".5", 0.5},
        {"5.", 5},
        {"1.5e3", 1500},
        {"2E-2", 0.02},
        {"2147483648", 2147483648.0},
        {"0012", 12},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(ParseNumber(text), number) << text.toStdString();

    // A comma groups exactly three digits: "12,5" is a text and never 125.
    for (const QString text : {"12,5", "1,23", "1234,567", "1,2345", ",123",  "1,234,56", "1,,234", "12.5.1",
                               "1e",   "e5",   "--1",      "1 2",    "abc",   "",         " ",      ".",
                               "-",    "inf",  "nan",      "0x10",   "1e999", "12,5e3",   "1.234,5"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text.toStdString();
}

TEST(NumberText, FormatsFifteenDigitsInTheGeneralFormat)
{
    // Rounding to fifteen digits comes before the choice of layout: 999999999999999.9 rounds up to
    // sixteen digits and so takes an exponent. Small numbers stay plain down to 1e-9. Of the ties,
    // the negative one tells the rules apart, since rounding half to even would leave it at
    // ...290.
    const std::pair<double, QString> cases[] = {
        {1851.75, "1851.75"},
        {0.1 + 0.2, "0.3"},
        {12.0, "12"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {2147483648.0, "2147483648"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {-1.5e-12, "-1.5E-12"},
        {1e-9, "0.000000001"},
        {1e-10, "1E-10"},
        {0.000123, "0.000123"},
        {999999999999999.9, "1E+15"},
        // Ties of the fifteenth digit go away from zero.
        {-622970890802290.5, "-622970890802291"},
        {1234567890123455.0, "1.23456789012346E+15"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(FormatNumber(number), text) << number;
}

// What a formula cell stores must read back as the same number to 15 digits, on any device.
TEST(NumberText, FormattedNumbersReadBack)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-20, 20);
    for (int i = 0; i < 20000; ++i) {
        const double number = mantissa(random) * std::pow(10.0, exponent(random));
        const QString text = FormatNumber(number);
        const auto back = ParseNumber(text);
        // Fatal, because the next check dereferences `back`.
        ASSERT_TRUE(back) << text.toStdString();
        // The rounded number is what must return; a double can carry up to 17 digits, and the text
        // keeps only 15.
        EXPECT_EQ(*back, RoundToSignificant(number)) << text.toStdString();
        // Reading back would not reveal a grouping comma, because `ParseNumber` accepts "1,234".
        EXPECT_FALSE(text.contains(u',')) << text.toStdString();
    }
}

TEST(NumberText, TextOfEachKindOfValue)
{
    EXPECT_EQ(ValueText(true), "TRUE");
    EXPECT_EQ(ValueText(false), "FALSE");
    EXPECT_EQ(ValueText(QString(" 12,5 ")), " 12,5 ");
    EXPECT_EQ(ValueText(Value()), "");
    const std::pair<ErrorCode, QString> errors[] = {
        {ErrorCode::Div0, "#DIV/0!"}, {ErrorCode::Value, "#VALUE!"}, {ErrorCode::Ref, "#REF!"},
        {ErrorCode::Name, "#NAME?"},  {ErrorCode::NA, "#N/A"},       {ErrorCode::Num, "#NUM!"},
    };
    for (const auto& [code, text] : errors)
        EXPECT_EQ(ValueText(code), text);
}

TEST(NumberText, CellTextsEnterAsTypedValues)
{
    EXPECT_EQ(ValueFromCellText("12"), Value(12.0));
    EXPECT_EQ(ValueFromCellText("12.5"), Value(12.5));
    EXPECT_EQ(ValueFromCellText("3000000000"), Value(3e9));
    EXPECT_EQ(ValueFromCellText("12,5"), Value(QString("12,5")));
    EXPECT_EQ(ValueFromCellText("done"), Value(QString("done")));
    // A cleared cell is empty, so that a total over it still adds up instead of giving #VALUE!.
    EXPECT_TRUE(ValueFromCellText("").IsEmpty());
    // Spaces alone count as empty too, although `ValueText` keeps the spaces of a text value.
    EXPECT_TRUE(ValueFromCellText("  ").IsEmpty());
}

} // namespace Vontarel::Formula::Testing
