#include "Sheet.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace Vontarel::Formula::Testing {

namespace {

CellAddress At(QStringView name)
{
    return *CellAddress::Parse(name);
}

QStringList Names(const std::vector<CellAddress>& cells)
{
    QStringList names;
    for (const CellAddress& cell : cells)
        names.append(cell.Name());
    return names;
}

} // namespace

// A changed cell recalculates exactly the formulas that read it, directly or through others, each after what it
// reads; the others keep their results.
TEST(Worksheet, RecalculatesTheDependentsOfAChangedCell)
{
    Worksheet sheet = SheetFrom("A1=1;A2=2;B1==C1+1;C1==A1*2;D1==A2*10;E1==SUM(A1:A3);F1==B1&\"!\"");
    sheet.RecalculateAll();
    EXPECT_EQ(sheet.Result(At(u"B1")).Text(), "3");

    sheet.SetValue(At(u"A1"), 5.0);
    EXPECT_EQ(Names(sheet.Recalculate(At(u"A1"))), QStringList({"C1", "E1", "B1", "F1"}));
    EXPECT_EQ(sheet.Result(At(u"B1")).Text(), "11");
    EXPECT_EQ(sheet.Result(At(u"E1")).Text(), "7");
    EXPECT_EQ(sheet.Result(At(u"F1")).Text(), "11!");

    // A cell inside a range is read by the range; an empty cell too.
    sheet.SetValue(At(u"A3"), 0.5);
    EXPECT_EQ(Names(sheet.Recalculate(At(u"A3"))), QStringList({"E1"}));
    EXPECT_EQ(sheet.Result(At(u"E1")).Text(), "7.5");
    sheet.Clear(At(u"A3"));
    EXPECT_EQ(Names(sheet.Recalculate(At(u"A3"))), QStringList({"E1"}));
    EXPECT_EQ(sheet.Result(At(u"E1")).Text(), "7");
    EXPECT_TRUE(sheet.Recalculate(At(u"A9")).empty()) << "no formula reads it";

    sheet.SetFormula(At(u"D1"), "=A2/4");
    EXPECT_EQ(Names(sheet.Recalculate(At(u"D1"))), QStringList({"D1"}));
    EXPECT_EQ(sheet.Result(At(u"D1")).Text(), "0.5");
}

// A whole column is read by a formula as far as the sheet goes, and a cell entered later, below the rest, is read
// from then on.
TEST(Worksheet, AWholeColumnFollowsItsCellsWhereverTheyAre)
{
    Worksheet sheet = SheetFrom("A1='Total;A2=2;A3=3;C2==SUM(A:A);D2==COUNT(A:A)");
    sheet.RecalculateAll();
    EXPECT_EQ(sheet.Result(At(u"C2")).Text(), "5");

    sheet.SetValue(At(u"A40"), 10.0);
    EXPECT_EQ(Names(sheet.Recalculate(At(u"A40"))), QStringList({"C2", "D2"}));
    EXPECT_EQ(sheet.Result(At(u"C2")).Text(), "15");
    EXPECT_EQ(sheet.Result(At(u"D2")).Text(), "3");
    EXPECT_TRUE(sheet.Recalculate(At(u"B40")).empty());

    // In its own column it reads itself.
    sheet.SetFormula(At(u"A5"), "SUM(A:A)");
    sheet.RecalculateAll();
    EXPECT_EQ(sheet.Result(At(u"A5")).gap, Gap::Circular);
}

// Formulas entered since the last calculation are never left showing nothing: the next edit calculates them.
TEST(Worksheet, AnEditAlsoCalculatesFormulasNotYetCalculated)
{
    Worksheet sheet = SheetFrom("A1=1;B1==A2*2;C1==B1+1;D1==7");
    EXPECT_FALSE(sheet.Result(At(u"D1")).IsEvaluated());
    sheet.SetValue(At(u"A2"), 4.0);
    EXPECT_EQ(Names(sheet.Recalculate(At(u"A2"))), QStringList({"B1", "D1", "C1"}));
    EXPECT_EQ(sheet.Result(At(u"C1")).Text(), "9");
    EXPECT_EQ(sheet.Result(At(u"D1")).Text(), "7");
    sheet.SetValue(At(u"A1"), 2.0);
    EXPECT_TRUE(sheet.Recalculate(At(u"A1")).empty());
}

// No result of ours spreads to every formula that reads it, and only to those.
TEST(Worksheet, AGapSpreadsToItsReaders)
{
    Worksheet sheet = SheetFrom("A1=2;B1==FOO(A1);C1==B1+1;D1==SUM(A1:C1);E1==A1*3;F1==COUNTA(A1:A9)");
    sheet.RecalculateAll();
    EXPECT_EQ(sheet.Result(At(u"B1")).gap, Gap::UnknownFunction);
    EXPECT_EQ(sheet.Result(At(u"C1")).gap, Gap::Dependency);
    EXPECT_EQ(sheet.Result(At(u"D1")).gap, Gap::Dependency);
    EXPECT_TRUE(sheet.Result(At(u"C1")).reason.contains("B1"));
    EXPECT_EQ(sheet.Result(At(u"E1")).Text(), "6");
    EXPECT_EQ(sheet.Result(At(u"F1")).Text(), "1");

    // Mending the formula mends its readers.
    sheet.SetFormula(At(u"B1"), "ABS(A1)");
    sheet.Recalculate(At(u"B1"));
    EXPECT_EQ(sheet.Result(At(u"C1")).Text(), "3");
    EXPECT_EQ(sheet.Result(At(u"D1")).Text(), "7");
}

// A cycle gives its cells and those behind it no result; the rest of the sheet calculates, and breaking the
// cycle brings them back.
TEST(Worksheet, RefusesCircularReferences)
{
    Worksheet sheet = SheetFrom("A1==B1+1;B1==A1*2;C1==A1+1;D1==D1;E1==SUM(E2:E3);E2=1;E3==E1;F1=4;G1==F1+1");
    sheet.RecalculateAll();
    for (const QStringView cell : {u"A1", u"B1", u"C1", u"D1", u"E1", u"E3"})
        EXPECT_EQ(sheet.Result(At(cell)).gap, Gap::Circular) << cell.toString().toStdString();
    EXPECT_EQ(sheet.Result(At(u"G1")).Text(), "5");

    sheet.SetValue(At(u"B1"), 10.0);
    sheet.Recalculate(At(u"B1"));
    EXPECT_EQ(sheet.Result(At(u"A1")).Text(), "11");
    EXPECT_EQ(sheet.Result(At(u"C1")).Text(), "12");
}

// Calculation follows the cells without recursion, so a long chain of formulas cannot exhaust the stack.
TEST(Worksheet, CalculatesALongChain)
{
    QElapsedTimer timer;
    timer.start();
    Worksheet sheet;
    const int length = 20000;
    sheet.SetValue({1, 1}, 1.0);
    for (int row = 2; row <= length; ++row)
        sheet.SetFormula({row, 1}, QString("A%1+1").arg(row - 1));
    sheet.RecalculateAll();
    EXPECT_EQ(sheet.Result({length, 1}).Text(), QString::number(length));

    sheet.SetFormula({1, 1}, QString("A%1").arg(length));
    sheet.Recalculate({1, 1});
    EXPECT_EQ(sheet.Result({length, 1}).gap, Gap::Circular);
    // Well within this, unless finding the readers of a cell grows with the square of the formulas.
    EXPECT_LT(timer.elapsed(), 20000);
}

// Typed cells as a table enters them, and the text each result is stored as.
TEST(Worksheet, ReadsTypedCellsAndStoresResultTexts)
{
    Worksheet sheet = SheetFrom("A1=12;A2=12,5;A3=;A4=1,234.5;A5=TRUE");
    const std::pair<QString, QString> cases[] = {
        {"A1*2", "24"},         {"A2*2", "#VALUE!"}, {"A3*2", "0"},  {"A3&\"\"", ""},    {"A4/2", "617.25"},
        {"A5", "TRUE"},         {"A1>A4", "FALSE"},  {"A3", "0"},    {"0.1+0.2", "0.3"}, {"A1/7", "1.71428571428571"},
        {"A1*1E20", "1.2E+21"}, {"1/0", "#DIV/0!"},  {"A2", "12,5"},
    };
    for (const auto& [formula, text] : cases) {
        sheet.SetFormula({1, 2}, formula);
        sheet.Recalculate({1, 2});
        EXPECT_EQ(sheet.Result({1, 2}).Text(), text) << formula.toStdString();
    }
    EXPECT_TRUE(sheet.Result(At(u"Q9")).value.IsEmpty());
    sheet.Clear({1, 2});
    EXPECT_FALSE(sheet.IsFormula({1, 2}));
}

} // namespace Vontarel::Formula::Testing
