/*
 * Keeps the rows but none of their values: data() runs a row's functions at each read, so a
 * refresh only names the role that views must read again.
 */
#include "ViewModels/Shared/DetailsRows.h"

namespace Vontarel::ViewModels {

DetailsRows::DetailsRows(QObject* parent)
    : QAbstractListModel(parent)
{
}

void DetailsRows::SetRows(QList<DetailsRow> rows)
{
    // Old rows leave before new ones enter, each step announced to the views. An empty list skips
    // its step, since its last index would be -1, before the first.
    if (!_rows.isEmpty()) {
        beginRemoveRows({}, 0, int(_rows.size()) - 1);
        _rows.clear();
        endRemoveRows();
    }
    if (rows.isEmpty())
        return;
    beginInsertRows({}, 0, int(rows.size()) - 1);
    _rows = std::move(rows);
    endInsertRows();
}

void DetailsRows::Refresh()
{
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1), {ValueRole});
}

void DetailsRows::RefreshRights()
{
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1), {MayEditRole});
}

int DetailsRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant DetailsRows::data(const QModelIndex& index, int role) const
{
    // Turns away an invalid index, another model's index or a row past the end before _rows is
    // indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DetailsRow& row = _rows[index.row()];
    switch (role) {
    case KeyRole:
        return row.Key;
    case CaptionRole:
        return row.Caption ? row.Caption() : QString();
    case ValueRole:
        return row.Value ? row.Value() : QString();
    case EditableRole:
        return row.Editable;
    case EndsGroupRole:
        return row.EndsGroup;
    case MayEditRole:
        // Without a MayEdit function, Editable alone decides; a read-only row gives false without
        // asking.
        return row.Editable && (!row.MayEdit || row.MayEdit());
    default:
        return {};
    }
}

QHash<int, QByteArray> DetailsRows::roleNames() const
{
    return {{KeyRole, "key"},           {CaptionRole, "caption"},     {ValueRole, "value"},
            {EditableRole, "editable"}, {EndsGroupRole, "endsGroup"}, {MayEditRole, "mayEdit"}};
}

} // namespace Vontarel::ViewModels
