#pragma once
// A task table mirrored in a worksheet, for its formula cells to be calculated on the device. A cell stands at the
// worksheet row of its RowIndex + 1 and the column of its ColumnIndex + 1, so the header row is row 1 and the cell
// of the first data row in column 0 is A2: stored formulas refer to cells so.
//
// A number typed into a cell recalculates the formulas that read it, and every formula cell whose stored text
// differs from its result goes with the edit; any other text is entered and recalculates nothing, and the formulas
// it would change catch up at the next number. A formula we cannot evaluate keeps the
// text the server gave it; a circular reference reached from the edit refuses the edit as a whole.
#include "Formula/Worksheet.h"

#include <QList>

#include <map>
#include <set>
#include <vector>

namespace Vontarel::ViewModels {

class TableCellViewModel;

class TableSheet
{
public:
    /// What entering a text did to the formula cells.
    struct Recalculation
    {
        bool Calculated = false; ///< the text was a number
        bool Circular = false;   ///< a formula it reaches is on a circular reference
        /// The formula cells whose text changes, in grid order, with their new texts.
        QList<std::pair<TableCellViewModel*, QString>> Changed;
    };

    void SetHeader(int columnIndex, const QString& text);
    /// Enters the cell's formula or value at the place its record names; a place beyond the sheet is left out.
    void Add(TableCellViewModel* cell, int rowIndex);
    /// Calculates every formula once, so that an edit recalculates only what it reaches; the cells are all added.
    void Calculate();

    /// Enters a new text of the cell and recalculates what a number reaches.
    Recalculation Change(const TableCellViewModel* cell, const QString& text);
    /// Enters the text the cell holds again after an edit that was not kept (the one last kept, or a later edit's),
    /// with the results it gives.
    void Undo(const TableCellViewModel* cell, const QString& text, const Recalculation& change);
    /// The edit was kept: the formula cells now show what the sheet holds.
    void Kept(const Recalculation& change);

private:
    Formula::Worksheet _worksheet;
    std::map<const TableCellViewModel*, Formula::CellAddress> _places;
    /// The formula cells in sheet order, which is the grid's: rows by RowIndex, then cells by ColumnIndex.
    std::vector<std::pair<Formula::CellAddress, TableCellViewModel*>> _formulas;
    /// Cells that took a text since the last number: the formulas reading them show stale texts.
    std::set<Formula::CellAddress> _uncalculated;
};

} // namespace Vontarel::ViewModels
