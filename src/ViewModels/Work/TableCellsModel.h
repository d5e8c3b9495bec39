#pragma once
// The data rows of a task table as the grid shows them: one row per data row, one column per header text or, in
// a row longer than its header, per cell. Every row is as long as the grid: the table fills short rows with empty
// places.
#include <QAbstractTableModel>
#include <QtQmlIntegration>

namespace Vontarel::ViewModels {

class TableCellViewModel;

class TableCellsModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the cells' table")

public:
    enum Role { CellRole = Qt::UserRole + 1 };

    TableCellsModel(QList<QList<TableCellViewModel*>> rows, int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QList<TableCellViewModel*>>& Rows() const { return _rows; }
    /// The cell at that place; null beyond the grid.
    TableCellViewModel* At(int row, int column) const;

private:
    QList<QList<TableCellViewModel*>> _rows;
    int _columns = 0;
};

} // namespace Vontarel::ViewModels
