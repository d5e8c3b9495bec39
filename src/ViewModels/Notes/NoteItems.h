#pragma once
// The rows of a note list, for a list view. Rows come and go one by one, each note once; a row whose note changed
// shows it anew.
#include "ViewModels/Notes/NoteListItemViewModel.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace Vontarel::ViewModels {

class NoteItems : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows come with their list's view model")

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        EnteredByRole,
        EnteredDateRole,
        LastEditRole,
        LastEditByRole,
        HasFilesRole
    };

    explicit NoteItems(QObject* parent = nullptr);

    const QList<NoteRow>& Rows() const { return _rows; }
    NoteRow At(int row) const { return _rows.value(row); }
    /// The row of that record, or of a record with its id; -1 when none.
    int IndexOf(const Models::Note& note) const;
    void Append(NoteRow row);
    void RemoveAt(int row);
    void Refresh(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<NoteRow> _rows;
};

} // namespace Vontarel::ViewModels
