/*
 * Answers the grid from the shared record each time, so a changed record shows as soon as its
 * signal is emitted. Taps go on to the table only when the cell is editable and of the matching
 * kind.
 */
#include "ViewModels/Work/TableCellViewModel.h"

#include "Converters/ValueConverters.h"
#include "Core/Text.h"
#include "Formula/CellAddress.h"
#include "Formula/NumberText.h"
#include "ViewModels/Work/TableViewModel.h"

namespace Vontarel::ViewModels {

// The table is also the QObject parent, so it deletes the cell along with itself.
TableCellViewModel::TableCellViewModel(std::shared_ptr<Models::TableCell> cell, bool canEdit, int row, int column,
                                       TableViewModel* table)
    : QObject(table)
    , _cell(std::move(cell))
    , _canEdit(canEdit)
    , _row(row)
    , _column(column)
    , _table(table)
{
}

TableCellViewModel::Kind TableCellViewModel::CellKind() const
{
    switch (_cell->CellType) {
    case TableCellType::Text:
        return Kind::Text;
    case TableCellType::Checkbox:
        return Kind::Checkbox;
    default:
        return Kind::Other;
    }
}

QString TableCellViewModel::Name() const
{
    // Both indexes start at 0: row 0, column 2 gives "C2".
    return Formula::ColumnName(_column + 1) + QString::number(_row + 2);
}

bool TableCellViewModel::IsFormula() const
{
    return !IsBlank(_cell->Formula);
}

QString TableCellViewModel::ShownText() const
{
    // Read by the same English rules as the worksheet, so that "12,5" shows as the text it is.
    if (_cell->CellText.isEmpty())
        return Converters::TextCellToFormat(_cell->CellText);
    // Only a text that parses as a number is rewritten, first by the worksheet's formatter and
    // then by the converter.
    const auto number = Formula::ParseNumber(_cell->CellText);
    return number ? Converters::TextCellToFormat(Formula::FormatNumber(*number)) : _cell->CellText;
}

void TableCellViewModel::edit()
{
    if (_canEdit && CellKind() == Kind::Text)
        _table->EditCell(this);
}

void TableCellViewModel::toggle()
{
    // The record is left as it is here; the table receives the wanted state.
    if (_canEdit && CellKind() == Kind::Checkbox)
        _table->SaveCheckbox(this, !_cell->CheckboxValue);
}

} // namespace Vontarel::ViewModels
