/*
 * Keeps note rows in the order they were appended and exposes them to QML as a flat list model. A
 * caller finds a note's position with IndexOf and passes it to Refresh or RemoveAt, both of which
 * ignore the -1 of a note that is not listed.
 */
#include "ViewModels/Notes/NoteItems.h"

namespace Vontarel::ViewModels {

NoteItems::NoteItems(QObject* parent)
    : QAbstractListModel(parent)
{
}

int NoteItems::IndexOf(const Models::Note& note) const
{
    // The whole list is searched for the object itself before ids are compared. If two rows share
    // an id, asking for the second one's note gives 1, where an id search alone would give 0.
    for (int index = 0; index < _rows.size(); ++index)
        if (_rows[index]->Note().get() == &note)
            return index;
    for (int index = 0; index < _rows.size(); ++index)
        if (_rows[index]->Note()->Id == note.Id)
            return index;
    return -1;
}

void NoteItems::Append(NoteRow row)
{
    // Views must hear of the position before the list grows: with three rows, the new one is
    // announced as 3 to 3.
    beginInsertRows({}, int(_rows.size()), int(_rows.size()));
    _rows.append(std::move(row));
    endInsertRows();
}

void NoteItems::RemoveAt(int row)
{
    if (row < 0 || row >= _rows.size())
        return;
    beginRemoveRows({}, row, row);
    _rows.removeAt(row);
    endRemoveRows();
}

void NoteItems::Refresh(int row)
{
    if (row < 0 || row >= _rows.size())
        return;
    // Naming no roles tells views to read each of them again.
    emit dataChanged(index(row), index(row));
}

int NoteItems::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant NoteItems::data(const QModelIndex& index, int role) const
{
    // Rejects an index that is out of range or from another model, which keeps the lookup below in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& row = *_rows[index.row()];
    switch (role) {
    case TextRole:
        return row.Text();
    case EnteredByRole:
        return row.EnteredBy();
    case EnteredDateRole:
        return row.EnteredDate();
    case LastEditRole:
        return row.LastEdit();
    case LastEditByRole:
        return row.LastEditBy();
    case HasFilesRole:
        return row.HasFiles();
    default:
        return {};
    }
}

QHash<int, QByteArray> NoteItems::roleNames() const
{
    return {{TextRole, "noteText"},     {EnteredByRole, "enteredBy"},   {EnteredDateRole, "enteredDate"},
            {LastEditRole, "lastEdit"}, {LastEditByRole, "lastEditBy"}, {HasFilesRole, "hasFiles"}};
}

} // namespace Vontarel::ViewModels
