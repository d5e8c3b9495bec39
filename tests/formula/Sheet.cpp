/*
 * Turns one-line fixture texts into worksheets, calculates a formula beside those cells, and
 * reduces the result to a short tagged text that tests can compare.
 */
#include "Sheet.h"

#include "Formula/NumberText.h"

#include <QStringList>

namespace Vontarel::Formula::Testing {

Worksheet SheetFrom(const QString& cells)
{
    Worksheet sheet;
    for (const QString& entry : cells.split(u';', Qt::SkipEmptyParts)) {
        // The first "=" ends the address, so "C2==A1+B1" leaves "=A1+B1", a formula, and "A3="
        // leaves nothing, an empty cell.
        const qsizetype equals = entry.indexOf(u'=');
        const auto address = CellAddress::Parse(entry.left(equals));
        if (!address)
            throw std::invalid_argument("bad cell in fixture");
        const QString content = entry.mid(equals + 1);
        if (content.startsWith(u'='))
            sheet.SetFormula(*address, content.mid(1));
        else if (content.startsWith(u'\''))
            sheet.SetValue(*address, content.mid(1));
        else if (content == u"TRUE" || content == u"FALSE")
            sheet.SetValue(*address, content == u"TRUE");
        else
            sheet.SetValue(*address, ValueFromCellText(content));
    }
    return sheet;
}

CellResult Calculate(const QString& formula, const QString& cells)
{
    Worksheet sheet = SheetFrom(cells);
    sheet.SetFormula(ResultCell, formula);
    // `SheetFrom` only enters the formulas of the fixture, so they need calculating along with
    // this one.
    sheet.RecalculateAll();
    return sheet.Result(ResultCell);
}

QString Describe(const CellResult& result)
{
    if (!result.IsEvaluated())
        return QStringLiteral("gap");
    const Value& value = result.value;
    const QString kind = value.IsNumber() ? "n:" : value.IsText() ? "t:" : value.IsLogical() ? "b:" : "e:";
    return kind + result.Text();
}

} // namespace Vontarel::Formula::Testing
