// Every formula of reference.tsv against the reference spreadsheet's answer, or against our own answer where the
// table says why we differ.

#include "Sheet.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

namespace Vontarel::Formula::Testing {

namespace {

struct Row
{
    int line = 0;
    QString formula, cells, answer, ours, why;
};

std::vector<Row> ReadTable()
{
    QFile file(QStringLiteral(VONTAREL_FORMULA_REFERENCE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Row> rows;
    int line = 0;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        ++line;
        if (text.startsWith(u"# ") || text.trimmed().isEmpty())
            continue;
        QStringList fields = text.split(u'\t');
        while (fields.size() < 5)
            fields.append(QString());
        rows.push_back({line, fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return rows;
}

// The spreadsheet writes fifteen significant digits; a number agrees when it matches them.
bool Agrees(const QString& expected, const QString& actual)
{
    if (expected.startsWith(u"n:") && actual.startsWith(u"n:")) {
        const double a = expected.mid(2).toDouble();
        const double b = actual.mid(2).toDouble();
        return std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b)) || std::fabs(a - b) < 1e-300;
    }
    return expected == actual;
}

} // namespace

TEST(Reference, EveryFormulaGivesTheReferenceAnswerOrOurDocumentedOne)
{
    const std::vector<Row> rows = ReadTable();
    ASSERT_GT(rows.size(), 250u);
    int agreeing = 0;
    for (const Row& row : rows) {
        const QString expected = row.ours.isEmpty() ? row.answer : row.ours;
        const CellResult result = Calculate(row.formula, row.cells);
        // A number compares by value; its text must also be what a cell stores.
        const QString actual = Describe(result);
        EXPECT_TRUE(Agrees(expected, actual))
            << "line " << row.line << ": " << row.formula.toStdString() << " gave " << actual.toStdString() << " ("
            << result.reason.toStdString() << "), expected " << expected.toStdString();
        if (!row.ours.isEmpty())
            EXPECT_FALSE(row.why.isEmpty()) << "line " << row.line << " differs without a reason";
        agreeing += row.ours.isEmpty();
    }
    RecordProperty("rows", int(rows.size()));
    RecordProperty("agreeing", agreeing);
}

} // namespace Vontarel::Formula::Testing
