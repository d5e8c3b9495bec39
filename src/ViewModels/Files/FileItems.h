#pragma once
// The rows of an attachment list, for a list view: name, path and whether the row shows the view and the remove
// icons. Rows come and go one by one; a row whose record changed shows it anew.
#include "ViewModels/Files/FileListItemViewModel.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace Vontarel::ViewModels {

class FileItems : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows come with their list's view model")

public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, IsImageRole, IsNewRole };

    explicit FileItems(QObject* parent = nullptr);

    const QList<FileRow>& Rows() const { return _rows; }
    FileRow At(int row) const { return _rows.value(row); }
    void Append(FileRow row);
    /// Takes that row object out, wherever it stands; false when it is not listed.
    bool Remove(const FileRow& row);
    /// The first row of that name, compared exactly.
    FileRow FindByName(const QString& name) const;
    /// The row holding `file`, or a row whose record has its id.
    FileRow FindByFile(const Models::File& file) const;
    /// Rows holding `file` show it anew.
    void Refresh(const std::shared_ptr<Models::File>& file);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<FileRow> _rows;
};

} // namespace Vontarel::ViewModels
