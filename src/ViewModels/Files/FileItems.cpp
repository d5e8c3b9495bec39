#include "ViewModels/Files/FileItems.h"

namespace Vontarel::ViewModels {

FileItems::FileItems(QObject* parent)
    : QAbstractListModel(parent)
{
}

void FileItems::Append(FileRow row)
{
    beginInsertRows({}, static_cast<int>(_rows.size()), static_cast<int>(_rows.size()));
    _rows.append(std::move(row));
    endInsertRows();
}

bool FileItems::Remove(const FileRow& row)
{
    const auto at = static_cast<int>(_rows.indexOf(row));
    if (at < 0)
        return false;
    beginRemoveRows({}, at, at);
    _rows.removeAt(at);
    endRemoveRows();
    return true;
}

FileRow FileItems::FindByName(const QString& name) const
{
    const auto found = std::ranges::find_if(_rows, [&](const FileRow& row) { return row->Name() == name; });
    return found == _rows.end() ? nullptr : *found;
}

FileRow FileItems::FindByFile(const Models::File& file) const
{
    const auto found = std::ranges::find_if(_rows, [&](const FileRow& row) {
        return row->File() && (row->File().get() == &file || row->File()->Id == file.Id);
    });
    return found == _rows.end() ? nullptr : *found;
}

void FileItems::Refresh(const std::shared_ptr<Models::File>& file)
{
    for (int at = 0; at < _rows.size(); ++at)
        if (_rows[at]->File() == file)
            emit dataChanged(index(at), index(at));
}

int FileItems::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant FileItems::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const FileRow& row = _rows[index.row()];
    switch (role) {
    case NameRole:
        return row->Name();
    case PathRole:
        return row->Path();
    case IsImageRole:
        return row->IsImage();
    case IsNewRole:
        return row->IsNew();
    default:
        return {};
    }
}

QHash<int, QByteArray> FileItems::roleNames() const
{
    return {{NameRole, "name"}, {PathRole, "path"}, {IsImageRole, "isImage"}, {IsNewRole, "isNew"}};
}

} // namespace Vontarel::ViewModels
