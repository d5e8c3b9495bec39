/*
 * Mirrors a table in a worksheet and works out which formula cells need a new text after an edit.
 * `SetHeader` and `Add` fill the sheet, then `Calculate` sorts the formulas, an order that
 * `Change` relies on. `Change` alters the sheet but not the cells' records: it returns the new
 * texts, and `Undo` or `Kept` then settles the edit. Places given a text that is not a number wait
 * in `_uncalculated` until a calculated change is kept.
 */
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
    // Sheet row 1 belongs to the header, so the first data row has to come with `rowIndex` 1. A
    // cell whose place is not valid stays out of `_places`, and `Change` and `Undo` then do
    // nothing for it.
    const CellAddress place{rowIndex + 1, cell->Cell()->ColumnIndex + 1};
    if (!place.IsValid())
        return;
    _places[cell] = place;
    if (cell->IsFormula()) {
        _worksheet.SetFormula(place, cell->Cell()->Formula);
        _formulas.emplace_back(place, cell);
    } else {
        _worksheet.SetValue(place, Formula::ValueFromCellText(cell->CellText()));
    }
}

void TableSheet::Calculate()
{
    // A place taken twice holds the formula entered last, as the sheet does.
    std::vector<std::pair<CellAddress, std::size_t>> order;
    order.reserve(_formulas.size());
    for (std::size_t index = 0; index < _formulas.size(); ++index)
        order.emplace_back(_formulas[index].first, index);
    // The index breaks ties: two formulas at C2 entered as 0 and 2 sort with 2 last, and the loop
    // lets it replace the other.
    std::ranges::sort(order);
    std::vector<std::pair<CellAddress, TableCellViewModel*>> formulas;
    formulas.reserve(order.size());
    for (const auto& [place, index] : order) {
        if (!formulas.empty() && formulas.back().first == place)
            formulas.back() = _formulas[index];
        else
            formulas.push_back(_formulas[index]);
    }
    _formulas = std::move(formulas);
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
    // Such a text recalculates nothing, so formulas keep their results for now. If B2 becomes
    // "abc" and B3 then becomes "5", the second edit recalculates from both places.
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
    // The walk below moves forward only, so an unsorted list would make it miss reached formulas.
    if (!std::ranges::is_sorted(reached))
        std::ranges::sort(reached);

    // Every formula of the sheet is compared, not only those the edit reached: a stored text that the server
    // holds stale, or that an edit not kept left behind, is mended with this save. The sheet holds every
    // formula's current result, and both lists run in sheet order, so this is one walk with a comparison each.
    auto next = reached.begin();
    for (const auto& [formula, formulaCell] : _formulas) {
        // With C2 and C4 reached, the formula in C3 stops at C4 and counts as not reached; C4 then
        // matches.
        while (next != reached.end() && *next < formula)
            ++next;
        const bool isReached = next != reached.end() && *next == formula;
        const Formula::CellResult& result = _worksheet.Result(formula);
        // A loop elsewhere in the sheet is passed over without a log line and does not hold up
        // this edit.
        if (result.gap == Formula::Gap::Circular) {
            if (isReached) {
                Logger::Error("Formula {0} of table row {1} is on a circular reference: {2}", formula.Name(),
                              formulaCell->Cell()->TableRowModelId, result.reason);
                change.Circular = true;
            }
        } else if (!result.IsEvaluated()) {
            if (isReached)
                Logger::Info("Formula {0} of table row {1} keeps its stored value: {2}", formula.Name(),
                             formulaCell->Cell()->TableRowModelId, result.reason);
        } else if (const QString shown = result.Text(); shown != formulaCell->CellText()) {
            change.Changed.append({formulaCell, shown});
        }
    }
    // A loop the edit reaches refuses it whole.
    if (change.Circular)
        change.Changed.clear();
    return change;
}

void TableSheet::Undo(const TableCellViewModel* cell, const QString& text, const Recalculation& change)
{
    const auto place = _places.find(cell);
    if (place == _places.end())
        return;
    _worksheet.SetValue(place->second, Formula::ValueFromCellText(text));
    // The formulas are worked out again from the old value, while the waiting places stay, as only
    // `Kept` clears them. After an uncalculated edit the place stops waiting only if its old text
    // was a number; otherwise an earlier edit may still need it.
    if (change.Calculated)
        _worksheet.Recalculate(place->second);
    else if (Formula::ParseNumber(text))
        _uncalculated.erase(place->second);
}

void TableSheet::Kept(const Recalculation& change)
{
    // `Change` has recalculated from every waiting place by now. Clearing them there instead would
    // lose them when the edit is undone.
    if (change.Calculated)
        _uncalculated.clear();
}

} // namespace Vontarel::ViewModels
