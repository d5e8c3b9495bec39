#include "Formula/Criteria.h"
#include "Formula/Rounding.h"
#include "Sheet.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Formula::Testing {

// IF and IFERROR evaluate only what they give: a branch we cannot evaluate spoils the result only when taken.
TEST(Evaluation, ConditionsEvaluateOnlyTheirBranch)
{
    const QString cells = "A1==FOO(1);A2=1";
    EXPECT_EQ(Describe(Calculate("IF(A2=1,\"ok\",A1)", cells)), "t:ok");
    EXPECT_EQ(Describe(Calculate("IF(A2=1,A1,\"ok\")", cells)), "gap");
    EXPECT_EQ(Describe(Calculate("IF(A2=1,1,1/0)", cells)), "n:1");
    EXPECT_EQ(Describe(Calculate("IFERROR(1/A3,A2*2)", cells)), "n:2");
    // A gap is not an error value: IFERROR must not turn "we do not know" into its fallback.
    EXPECT_EQ(Describe(Calculate("IFERROR(A1,0)", cells)), "gap");
    EXPECT_EQ(Describe(Calculate("ISERROR(A1)", cells)), "gap");
}

// The first error met is the result, from left to right, through operators, ranges and calls.
TEST(Evaluation, ErrorsPropagate)
{
    const QString cells = "A1=1;A2==1/0;A3==\"x\"+1;B1=2";
    const std::pair<QString, QString> cases[] = {
        {"A2+A3", "e:#DIV/0!"},
        {"A3+A2", "e:#VALUE!"},
        {"SUM(A1:A3)", "e:#DIV/0!"},
        {"MAX(A1:B3)", "e:#DIV/0!"},
        {"A2&\"x\"", "e:#DIV/0!"},
        {"A2=1", "e:#DIV/0!"},
        {"ROUND(A3,1)", "e:#VALUE!"},
        {"SUMIF(A1:A3,1,B1:B3)", "n:2"},
        {"SUMIF(B1:B3,2,A2:A4)", "e:#DIV/0!"},
        {"COUNT(A1:A3)", "n:1"},
        {"ISERROR(A2)", "b:TRUE"},
        {"IFERROR(A3,\"-\")", "t:-"},
        {"VLOOKUP(5,A1:B3,2,FALSE)", "e:#N/A"},
        {"IF(A2,1,2)", "e:#DIV/0!"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Describe(Calculate(formula, cells)), expected) << formula.toStdString();
}

// Every value written with three decimals and a trailing 5 rounds away from zero, whatever its binary form.
TEST(Evaluation, RoundsHalfAwayFromZero)
{
    for (int thousandths = -2000; thousandths <= 2000; ++thousandths) {
        const double half = (thousandths * 10 + (thousandths < 0 ? -5 : 5)) / 10000.0;
        const double expected = (thousandths + (thousandths < 0 ? -1 : 1)) / 1000.0;
        ASSERT_EQ(Round(half, 3, RoundingMode::HalfAwayFromZero), expected) << half;
    }
    const std::tuple<double, int, RoundingMode, double> cases[] = {
        {2.675, 2, RoundingMode::HalfAwayFromZero, 2.68},  {1.005, 2, RoundingMode::HalfAwayFromZero, 1.01},
        {-0.5, 0, RoundingMode::HalfAwayFromZero, -1},     {1250, -2, RoundingMode::HalfAwayFromZero, 1300},
        {0.1 * 3, 1, RoundingMode::AwayFromZero, 0.3},     {-1.21, 1, RoundingMode::AwayFromZero, -1.3},
        {4.35 * 100, 0, RoundingMode::TowardZero, 435},    {-1.29, 1, RoundingMode::TowardZero, -1.2},
        {1e300, 2, RoundingMode::HalfAwayFromZero, 1e300}, {0.4, 400, RoundingMode::HalfAwayFromZero, 0.4},
    };
    for (const auto& [number, digits, mode, expected] : cases)
        EXPECT_EQ(Round(number, digits, mode), expected) << number << " to " << digits;
}

TEST(Evaluation, MatchesWildcards)
{
    const std::tuple<QString, QString, bool> cases[] = {
        {"a*", "abc", true},   {"*c", "abc", true},      {"a?c", "abc", true},     {"a?c", "ac", false},
        {"A*", "apple", true}, {"~*", "*", true},        {"~*", "a", false},       {"a~?", "a?", true},
        {"a~?", "ab", false},  {"*a*b*", "xaxbx", true}, {"*a*b", "xaxbx", false}, {"", "", true},
        {"*", "", true},       {"?", "", false},         {"b", "abc", false},      {"**", "x", true},
    };
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(MatchesWildcards(pattern, text), matches) << pattern.toStdString() << " ~ " << text.toStdString();
}

// The measurements of a task table: a total, a mean and a rounded rate, with a note in one cell.
TEST(Evaluation, TotalsOverATaskTable)
{
    const QString cells = "A1='Length;A2=12.5;A3=7.25;A4='not measured;A5=1,204.5;B2=3;B3=2;B5=1";
    EXPECT_EQ(Calculate("SUM(A2:A5)", cells).Text(), "1224.25");
    EXPECT_EQ(Calculate("SUMPRODUCT(A2:A5,B2:B5)", cells).Text(), "1256.5");
    EXPECT_EQ(Calculate("ROUND(AVERAGE(A2:A5),2)", cells).Text(), "408.08");
    EXPECT_EQ(Calculate("COUNT(A1:A5)&\" of \"&COUNTA(A1:A5)", cells).Text(), "3 of 5");
    EXPECT_EQ(Calculate("TEXT(SUM(A2:A5),\"#,##0.0\")&\" m\"", cells).Text(), "1,224.3 m");
    EXPECT_EQ(Calculate("A4*2", cells).Text(), "#VALUE!");
    EXPECT_EQ(Calculate("SUM(A2:A3)>19", cells).Text(), "TRUE");
}

// Whole columns and rows read the table's cells, header included; the cells beyond it are empty ones, counted as
// blanks and found by INDEX as spreadsheets do, down to row 1,048,576.
TEST(Evaluation, WholeColumnsAndRowsReadTheTable)
{
    const QString cells = "A1='Length;B1='Runs;A2=12.5;A3=7.25;A4='not measured;A5=1,204.5;B2=3;B3=2;B5=1";
    const std::pair<QString, QString> cases[] = {
        {"SUM(A:A)", "n:1224.25"},
        {"SUM($A:$B)", "n:1230.25"},
        {"SUM(B:A)", "n:1230.25"},
        {"SUM(2:2)", "n:15.5"},
        {"SUM($2:3)", "n:24.75"},
        {"SUM(9:9)", "n:0"},
        {"COUNTA(A:A)", "n:5"},
        {"COUNTBLANK(B:B)", "n:1048572"},
        {"COUNTIF(B:B,\"\")", "n:1048572"},
        {"COUNTIF(B:B,\">1\")", "n:2"},
        {"COUNTIF(B:B,\"<>3\")", "n:1048575"},
        {"SUMIF(B:B,\">1\",A:A)", "n:19.75"},
        {"INDEX(A:A,3)", "n:7.25"},
        {"INDEX(A:A,5000)", "n:0"},
        {"INDEX(2:2,2)", "n:3"},
        {"SUM(INDEX(A:B,0,2))", "n:6"},
        {"COUNTBLANK(INDEX(A:B,0,2))", "n:1048572"},
        {"INDEX(A:B,0,3)", "e:#REF!"},
        {"MATCH(7.25,A:A,0)", "n:3"},
        {"VLOOKUP(7.25,A:B,2,FALSE)", "n:2"},
        {"SUMPRODUCT(A:A,B:B)", "n:1256.5"},
        {"SUMPRODUCT((B:B>1)*A:A)", "gap"},
        {"SUM(1:1)", "gap"}, // the result's own row: a circular reference
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Describe(Calculate(formula, cells)), expected) << formula.toStdString();
}

} // namespace Vontarel::Formula::Testing
