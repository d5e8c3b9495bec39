/*
 * Checks how cell names turn into rows and columns, which formulas the parser takes, and the
 * reason it gives for each refusal. Most parser tests go through `GapOf`, which only parses, so no
 * cell needs to exist. The bounds test also calculates two deep formulas through the `Calculate`
 * helper, to show that the evaluator copes with what the parser lets through.
 */
#include "Formula/Parser.h"

#include "Formula/CellAddress.h"
#include "Sheet.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Formula::Testing {

namespace {

// `ParseFormula` reports a refusal by throwing, and this turns it into a value that tables can
// compare; nullopt means that the formula parsed. An exception of another type passes through and
// fails the test.
std::optional<Gap> GapOf(const QString& formula)
{
    try {
        ParseFormula(formula);
        return std::nullopt;
    } catch (const Unevaluable& gap) {
        return gap.Kind();
    }
}

QString Repeated(const QString& part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

} // namespace

TEST(CellAddress, NamesColumnsPastZ)
{
    // Letters count in base 26 without a zero: AZ is 1 x 26 + 26 = 52, ZZ is 26 x 26 + 26 = 702,
    // and AAA follows at 703.
    const std::pair<int, QString> columns[]
        = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {18278, "ZZZ"}};
    for (const auto& [number, name] : columns) {
        EXPECT_EQ(ColumnName(number), name);
        EXPECT_EQ(ColumnNumber(name), number);
        EXPECT_EQ(ColumnNumber(name.toLower()), number);
    }
    for (int column = 1; column <= CellAddress::MaxColumn; ++column)
        ASSERT_EQ(ColumnNumber(ColumnName(column)), column);
    // Columns start at 1, so 0 is free to mean that the name is no column.
    EXPECT_EQ(ColumnNumber(u"AAAA"), 0);
}

TEST(CellAddress, ReadsReferencesWithinTheSheet)
{
    // The row comes first in `CellAddress`, the reverse of the written order: "$b$3" is row 3,
    // column 2.
    EXPECT_EQ(CellAddress::Parse(u"$b$3"), (CellAddress{3, 2}));
    EXPECT_EQ(CellAddress::Parse(u"AA10"), (CellAddress{10, 27}));
    EXPECT_EQ(CellAddress::Parse(u"ZZZ1048576"), (CellAddress{1048576, 18278}));
    for (const QStringView text : {u"A0", u"A01", u"A1048577", u"AAAA1", u"1A", u"A", u"$$A1", u"A1$", u"A-1"})
        EXPECT_EQ(CellAddress::Parse(text), std::nullopt) << text.toString().toStdString();
}

// Each kind of formula we cannot evaluate says which gap it is, for the log.
TEST(Parser, RefusesWhatItCannotEvaluate)
{
    // The shape of a word decides its gap: AAAA1 looks like a cell but lies past column ZZZ, while
    // "total" has no row and is a name. J10001 ends a range of 10 x 10,001 = 100,010 cells, over
    // the limit of 100,000.
    const std::pair<QString, Gap> cases[] = {
        {"SUMX(1)", Gap::UnknownFunction},
        {"NA()", Gap::UnknownFunction},
        {"1+", Gap::Syntax},
        {"A1 B1", Gap::Syntax},
        {"\"open", Gap::Syntax},
        {"(1", Gap::Syntax},
        {"1)", Gap::Syntax},
        {"", Gap::Syntax},
        {"=", Gap::Syntax},
        {"ROUND(1,2,3)", Gap::Syntax},
        {"PI(1)", Gap::Syntax},
        {"SUM(1;2)", Gap::Syntax},
        {"Sheet1!A1", Gap::Syntax},
        {"{1,2}", Gap::Syntax},
        {"A1:", Gap::Syntax},
        {"A1:5", Gap::Syntax},
        {"A:5", Gap::Syntax},
        {"5:A", Gap::Syntax},
        {"SUM(A:B2)", Gap::Syntax},
        {"SUM(A:)", Gap::Syntax},
        {"SUM(2.5:3)", Gap::Syntax},
        {"AAAA1", Gap::OutOfBounds},
        {"A1048577", Gap::OutOfBounds},
        {"SUM(A1:$AAAA$1)", Gap::OutOfBounds},
        {"total", Gap::UnknownName},
        {"SUM(A1:J10001)", Gap::TooComplex},
    };
    for (const auto& [formula, gap] : cases)
        EXPECT_EQ(GapOf(formula), gap) << formula.toStdString();
}

TEST(Parser, AcceptsTheStoredDialect)
{
    // A whole column is accepted although it has 1,048,576 rows, so the parser does not count it
    // at full height against the limit on cells.
    for (const QString formula :
         {"=1",         " = 1 ",     "sum(a1:b2)", "Sum($A$1:A$2,$B3)", "IF(A1,,1)", "#N/A",       "\"say \"\"hi\"\"\"",
          "-+-1",       "1%%",       "A1:B2 ",     "ZZZ1048576",        "TRUE",      "false",      "SUM(A1:J10000)",
          "LOG10(100)", "1.5E+3*.5", "SUM(A:A)",   "sum($b:$c)",        "SUM(2:2)",  "SUM($3:$2)", "SUM(A:A,B:B,C:C)"})
        EXPECT_EQ(GapOf(formula), std::nullopt) << formula.toStdString();
}

// The bounds hold however the depth is built: parentheses, signs, calls or a long chain of operators.
TEST(Parser, BoundsDepthLengthAndCellsRead)
{
    const int fine = Bounds::MaxDepth - 10;
    const int over = Bounds::MaxDepth + 1;
    EXPECT_EQ(GapOf(Repeated("(", fine) + "1" + Repeated(")", fine)), std::nullopt);
    EXPECT_EQ(GapOf(Repeated("(", over) + "1" + Repeated(")", over)), Gap::TooComplex);
    EXPECT_EQ(GapOf(Repeated("-", fine) + "1"), std::nullopt);
    EXPECT_EQ(GapOf(Repeated("-", over) + "1"), Gap::TooComplex);
    EXPECT_EQ(GapOf(Repeated("ABS(", over) + "1" + Repeated(")", over)), Gap::TooComplex);
    EXPECT_EQ(GapOf("1" + Repeated("+1", fine - 1)), std::nullopt);
    EXPECT_EQ(GapOf("1" + Repeated("+1", over)), Gap::TooComplex);
    // The two quotes take the formula past `MaxLength`.
    EXPECT_EQ(GapOf("\"" + QString(Bounds::MaxLength, u'x') + "\""), Gap::TooComplex);
    // Each range holds 50,000 cells and a repeated one counts again, so two reach 100,000 exactly
    // and the single A1 after them is one too many.
    EXPECT_EQ(GapOf("SUM(A1:J5000,A1:J5000)"), std::nullopt);
    EXPECT_EQ(GapOf("SUM(A1:J5000,A1:J5000,A1)"), Gap::TooComplex);

    // What the parser allows, the evaluator computes without running out of stack.
    EXPECT_EQ(Describe(Calculate("1" + Repeated("+1", fine - 1))), QString("n:%1").arg(fine));
    EXPECT_EQ(Describe(Calculate(Repeated("ABS(", fine / 2) + "-2" + Repeated(")", fine / 2))), "n:2");
}

} // namespace Vontarel::Formula::Testing
