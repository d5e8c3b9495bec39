#include "ViewModels/Work/TableSheet.h"

#include "Formula/NumberText.h"
#include "Logging/Logger.h"
#include "ViewModels/Work/TableCellViewModel.h"

#include <algorithm>

namespace Vontarel::ViewModels {

using Formula::CellAddress;

void TableSheet::SetHeader(int columnIndex, const QString& text)
{
    const CellAddress place{1, columnIndex + 1};
    if (place.IsValid())
        _worksheet.SetValue(place, Formula::Value(text));
}

void TableSheet::Add(TableCellViewModel* cell, int rowIndex)
{
    const CellAddress place{rowIndex + 1, cell->Cell()->ColumnIndex + 1};
    if (!place.IsValid())
        return;
    _places[cell] = place;
    if (cell->IsFormula()) {
        _worksheet.SetFormula(place, cell->Cell()->Formula);
        _formulas[place] = cell;
    } else {
        _worksheet.SetValue(place, Formula::ValueFromCellText(cell->CellText()));
    }
}

void TableSheet::Calculate()
{
    _worksheet.RecalculateAll();
    for (const auto& [place, cell] : _formulas)
        if (const Formula::CellResult& result = _worksheet.Result(place); !result.IsEvaluated())
            Logger::Info("Formula {0} of table row {1} keeps its stored value: {2}", place.Name(),
                         cell->Cell()->TableRowModelId, result.reason);
}

TableSheet::Recalculation TableSheet::Change(const TableCellViewModel* cell, const QString& text)
{
    Recalculation change;
    const auto place = _places.find(cell);
    if (place == _places.end())
        return change;
    _worksheet.SetValue(place->second, Formula::ValueFromCellText(text));
    if (!Formula::ParseNumber(text)) {
        _uncalculated.insert(place->second);
        return change;
    }
    change.Calculated = true;

    std::vector<CellAddress> reached = _worksheet.Recalculate(place->second);
    if (!_uncalculated.empty()) {
        std::set<CellAddress> all(reached.begin(), reached.end());
        for (const CellAddress changed : _uncalculated)
            for (const CellAddress formula : _worksheet.Recalculate(changed))
                all.insert(formula);
        reached.assign(all.begin(), all.end());
    }
    if (!std::ranges::is_sorted(reached))
        std::ranges::sort(reached);

    for (const CellAddress formula : reached) {
        const auto found = _formulas.find(formula);
        if (found == _formulas.end())
            continue;
        const Formula::CellResult& result = _worksheet.Result(formula);
        if (result.gap == Formula::Gap::Circular) {
            Logger::Error("Formula {0} of table row {1} is on a circular reference: {2}", formula.Name(),
                          found->second->Cell()->TableRowModelId, result.reason);
            change.Circular = true;
        } else if (!result.IsEvaluated()) {
            Logger::Info("Formula {0} of table row {1} keeps its stored value: {2}", formula.Name(),
                         found->second->Cell()->TableRowModelId, result.reason);
        }
    }
    if (change.Circular)
        return change;

    // Every formula of the sheet is compared, not only those the edit reached: a stored text that the server
    // holds stale, or that an edit not kept left behind, is mended with this save. The sheet holds every
    // formula's current result, so this costs a comparison each.
    for (const auto& [formula, formulaCell] : _formulas)
        if (const Formula::CellResult& result = _worksheet.Result(formula); result.IsEvaluated())
            if (const QString shown = result.Text(); shown != formulaCell->CellText())
                change.Changed.append({formulaCell, shown});
    return change;
}

void TableSheet::Undo(const TableCellViewModel* cell, const QString& oldText, const Recalculation& change)
{
    const auto place = _places.find(cell);
    if (place == _places.end())
        return;
    _worksheet.SetValue(place->second, Formula::ValueFromCellText(oldText));
    if (change.Calculated)
        _worksheet.Recalculate(place->second);
    else if (Formula::ParseNumber(oldText))
        _uncalculated.erase(place->second);
}

void TableSheet::Kept(const Recalculation& change)
{
    if (change.Calculated)
        _uncalculated.clear();
}

} // namespace Vontarel::ViewModels
