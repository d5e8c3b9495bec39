#pragma once
// The rows of a details page, top to bottom: each a caption and the record's value as the page shows it. An
// editable row opens its field's editor when tapped, while the user may edit that field (mayEdit); a read-only row
// never does. A row that ends a group of fields leaves space below it.
#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <functional>

namespace Vontarel::ViewModels {

struct DetailsRow
{
    /// The field's key in the view model's field table; also the row's accessible name.
    QString Key;
    std::function<QString()> Caption;
    std::function<QString()> Value;
    bool Editable = false;
    bool EndsGroup = false;
    /// Whether the signed-in user may edit the field now; asked again whenever the rights may have changed.
    std::function<bool()> MayEdit = {};
};

class DetailsRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows come with their details view model")

public:
    enum Role { KeyRole = Qt::UserRole + 1, CaptionRole, ValueRole, EditableRole, EndsGroupRole, MayEditRole };

    explicit DetailsRows(QObject* parent = nullptr);

    void SetRows(QList<DetailsRow> rows);
    /// The record has changed: every row shows it anew.
    void Refresh();
    /// Who may edit what may have changed: every row asks anew.
    void RefreshRights();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<DetailsRow> _rows;
};

} // namespace Vontarel::ViewModels
