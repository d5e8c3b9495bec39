/*
 * Hands the view each cell as a pointer under a single role. The lists are fixed at construction
 * and the model announces no changes of its own; an edit shows through the signals of the cell
 * itself.
 */
#include "ViewModels/Work/TableCellsModel.h"

#include "ViewModels/Work/TableCellViewModel.h"

namespace Vontarel::ViewModels {

TableCellsModel::TableCellsModel(QList<QList<TableCellViewModel*>> rows, int columns, QObject* parent)
    : QAbstractTableModel(parent)
    , _rows(std::move(rows))
    , _columns(columns)
{
}

int TableCellsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

int TableCellsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : _columns;
}

TableCellViewModel* TableCellsModel::At(int row, int column) const
{
    // The column is checked against the row's own length, so a row shorter than `_columns` gives
    // null instead of reading past its end.
    if (row < 0 || row >= _rows.size() || column < 0 || column >= _rows[row].size())
        return nullptr;
    return _rows[row][column];
}

QVariant TableCellsModel::data(const QModelIndex& index, int role) const
{
    if (role != CellRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(At(index.row(), index.column()));
}

QHash<int, QByteArray> TableCellsModel::roleNames() const
{
    return {{CellRole, "cell"}};
}

} // namespace Vontarel::ViewModels
