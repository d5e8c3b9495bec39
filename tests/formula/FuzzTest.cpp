// Random and mutated formulas through the parser and the evaluator: nothing may crash, hang or take long. The
// seeds are fixed so that a failure repeats; VONTAREL_FUZZ_ROUNDS runs more rounds.

#include "Formula/Parser.h"
#include "Sheet.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <random>

namespace Vontarel::Formula::Testing {

namespace {

// An unset or non-numeric variable reads as 0 and, like a negative count, falls back to 20000. A
// round calculates three formulas, so that makes 60000.
int Rounds()
{
    const int rounds = qEnvironmentVariableIntValue("VONTAREL_FUZZ_ROUNDS");
    return rounds > 0 ? rounds : 20000;
}

// `RandomFormula` joins these fragments and `Mutated` inserts them. Nothing separates them, so
// neighbours can merge into new tokens: "A1" and "0" make "A10". The comma stands twice, which
// doubles its chance.
const QStringList pieces = {
    "SUM(",     "IF(",      "VLOOKUP(",    "INDEX(",   "MATCH(",
    "TEXT(",    "ROUND(",   "SUMPRODUCT(", "COUNTIF(", "MID(",
    "AND(",     "IFERROR(", "CEILING(",    "MOD(",     "CONCATENATE(",
    "(",        ")",        ",",           ",",        "+",
    "-",        "*",        "/",           "^",        "&",
    "=",        "<>",       "<",           ">=",       "%",
    ":",        "A1",       "$B$2",        "C3",       "A1:C3",
    "B1:B9",    "ZZ1",      "AAA5",        "1",        "0",
    "-1",       "2.5",      "1E+300",      "\"x\"",    "\"\"",
    "\"0.0%\"", "\">1\"",   "TRUE",        "FALSE",    "#N/A",
    "#DIV/0!",  " ",        "PI()",        "A1048576", ";",
    "!",        "{",        "\"",          "$",        "foo",
    "1,234",
};

QString RandomFormula(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(1, 40);
    // Both ends of the distribution are inclusive, so the upper one must be the last index and not
    // the size.
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    QString formula = random() % 2 ? "=" : "";
    for (int count = length(random); count > 0; --count)
        formula += pieces[piece(random)];
    return formula;
}

// A well-formed formula of random functions, operators and operands, to reach deep into the evaluator.
QString RandomExpression(std::mt19937& random, int depth)
{
    // Ranges stand where an operator may expect a single value, and 1E+200 multiplied by itself
    // exceeds what a double can hold.
    static const QStringList operands = {"A1",    "B2",    "C3",   "A1:B3", "B1:C3", "2",     "-0.5", "1E+200",
                                         "\"x\"", "\"3\"", "TRUE", "#N/A",  "C9",    "\"*\"", "0"};
    static const QStringList operators = {"+", "-", "*", "/", "^", "&", "=", "<", ">=", "<>"};
    static const QStringList functions
        = {"SUM",         "PRODUCT", "AVERAGE", "MEDIAN",  "MIN",     "MAX",        "STDEV",  "COUNT",   "COUNTA",
           "IF",          "IFERROR", "AND",     "OR",      "NOT",     "ISNUMBER",   "ROUND",  "ROUNDUP", "INT",
           "TRUNC",       "CEILING", "FLOOR",   "ABS",     "MOD",     "SQRT",       "POWER",  "LN",      "LOG",
           "CONCATENATE", "LEN",     "LEFT",    "MID",     "TRIM",    "VALUE",      "TEXT",   "SUMIF",   "COUNTIF",
           "SUMPRODUCT",  "INDEX",   "MATCH",   "VLOOKUP", "HLOOKUP", "COUNTBLANK", "ISBLANK"};
    const auto pick = [&random](const QStringList& list) { return list[qsizetype(random() % list.size())]; };
    // Each branch recurses with `depth - 1`, and depth 0 forces an operand, so the recursion ends.
    // From depth 4, with at most three arguments a call, a formula holds at most 3^4 = 81
    // operands.
    switch (depth <= 0 ? 0 : random() % 4) {
    case 0:
        return pick(operands);
    case 1:
        return RandomExpression(random, depth - 1) + pick(operators) + RandomExpression(random, depth - 1);
    case 2:
        return "(" + RandomExpression(random, depth - 1) + ")" + (random() % 4 ? "" : "%");
    default: {
        QStringList arguments;
        // One to three arguments, whatever the function takes, so some calls are refused for their
        // argument count, as ROUND is with three. The count is unsigned, and the loop must stop at
        // zero before it wraps.
        for (auto count = 1 + random() % 3; count > 0; --count)
            arguments.append(RandomExpression(random, depth - 1));
        return pick(functions) + "(" + arguments.join(",") + ")";
    }
    }
}

QString Mutated(QString formula, std::mt19937& random)
{
    std::uniform_int_distribution<int> edits(1, 4);
    for (int count = edits(random); count > 0; --count) {
        // The extra one lets an edit fall at the very end and keeps the modulus above zero when
        // the formula is empty.
        const auto at = qsizetype(random() % (formula.size() + 1));
        switch (random() % 5) {
        case 0:
            formula.insert(at, QChar(char16_t(32 + random() % 95)));
            break;
        case 1:
            formula.remove(at, 1);
            break;
        case 2:
            formula.insert(at, pieces[qsizetype(random() % pieces.size())]);
            break;
        case 3:
            // For "((1))" and `at` = 2 this copies one character from index 1, the second "(", and
            // gives "(((1))".
            formula.insert(at, formula.mid(at / 2, at - at / 2)); // repeats a part, nesting deeper
            break;
        default:
            // Control characters and the null character can come up here; surrogates cannot, as
            // they start at 0xD800.
            formula.insert(at, QChar(char16_t(random() % 0x3000)));
            break;
        }
    }
    return formula;
}

// The formula is the first tab-separated field. Only "#" with a space after it marks a comment, so
// a line that starts with an error literal such as #N/A is kept. A file that does not open gives
// an empty list, which the caller must refuse before it takes a random number modulo the size.
QStringList ReferenceFormulas()
{
    QFile file(QStringLiteral(VONTAREL_FORMULA_REFERENCE));
    QStringList formulas;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!file.atEnd())
            if (const QString line = QString::fromUtf8(file.readLine()); !line.startsWith("# "))
                formulas.append(line.section(u'\t', 0, 0));
    return formulas;
}

struct Figures
{
    int formulas = 0;
    int evaluated = 0;
    qint64 slowest = 0;
};

// The ASSERT macros need a void function and leave only this one, so a caller that wants to stop
// must ask `HasFatalFailure`. The figures are updated before the checks, so a failing formula is
// counted too. The time covers entering the formula as well as calculating it.
void Calculate(Worksheet& sheet, const QString& formula, Figures& figures)
{
    QElapsedTimer timer;
    timer.start();
    sheet.SetFormula(ResultCell, formula);
    sheet.Recalculate(ResultCell);
    const CellResult result = sheet.Result(ResultCell);
    figures.slowest = std::max(figures.slowest, timer.elapsed());
    ++figures.formulas;
    figures.evaluated += result.IsEvaluated();
    // Whatever the formula, a result is either a value or a gap with a reason to log.
    ASSERT_TRUE(result.IsEvaluated() || !result.reason.isEmpty()) << formula.toStdString();
    ASSERT_LT(timer.elapsed(), 1000) << formula.toStdString();
}

} // namespace

TEST(Fuzz, RandomAndMutatedFormulasNeitherCrashNorHang)
{
    // The cells give the formulas each kind of input: numbers, plain text, text that looks like a
    // number, a logical, a formula, an error from 1/0 and, in the gaps, empty cells.
    Worksheet sheet = SheetFrom("A1=1;A2='b;A3=3;B1=2;B2=-4.5;B3=TRUE;C1='0.5;C2==A1+B1;C3==1/0;B9=9");
    std::mt19937 random(20261229);
    const QStringList seeds = ReferenceFormulas();
    ASSERT_FALSE(seeds.isEmpty());
    Figures figures;
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < Rounds(); ++round) {
        Calculate(sheet, RandomFormula(random), figures);
        Calculate(sheet, RandomExpression(random, 4), figures);
        Calculate(sheet, Mutated(seeds[qsizetype(random() % seeds.size())], random), figures);
        if (HasFatalFailure())
            return;
    }
    RecordProperty("formulas", figures.formulas);
    RecordProperty("evaluated", figures.evaluated);
    RecordProperty("slowest_ms", int(figures.slowest));
    std::cout << figures.formulas << " formulas, " << figures.evaluated << " evaluated, slowest " << figures.slowest
              << " ms, all in " << total.elapsed() << " ms\n";
}

// Formulas built to be as costly as the bounds allow.
TEST(Fuzz, CostlyFormulasStayWithinTheirBounds)
{
    Worksheet sheet = SheetFrom("A1=1");
    const auto nested = [](const QString& open, const QString& close, int times) {
        return open.repeated(times) + "1" + close.repeated(times);
    };
    // A refusal passes as well as a value, provided that it has a reason and comes within the
    // second. The SUMPRODUCT names 2 x 100,000 cells, twice what the parser lets a formula read,
    // while the COUNTIF stays exactly at 100,000 and has its pattern of many wildcards matched.
    const QStringList formulas = {
        nested("SUM(", ")", 5000),
        nested("(", ")", 100000),
        "-" + QString("-").repeated(8000) + "1",
        "1" + QString("^1").repeated(4000),
        "SUM(A1:ZZZ1048576)",
        "SUMPRODUCT(A1:J10000,A1:J10000)",
        "COUNTIF(A1:J10000,\"*a*a*a*a*a*b\")",
        "\"" + QString(8000, u'x') + "\"&\"" + QString(100, u'y') + "\"",
        "REPT(\"x\",1E9)",
        "TEXT(1E300,\"" + QString("0").repeated(300) + ".0\")",
        "ROUND(1E308,-400)+ROUND(1,1E9)",
        "MID(\"abc\",2147483647,2147483647)",
    };
    Figures figures;
    // No check for a fatal failure here: one formula that fails does not keep the later ones from
    // running.
    for (const QString& formula : formulas)
        Calculate(sheet, formula, figures);
    std::cout << "slowest costly formula " << figures.slowest << " ms\n";
}

} // namespace Vontarel::Formula::Testing
