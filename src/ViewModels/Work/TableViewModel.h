#pragma once
// One table of a task, as its details page shows and edits it: the description, the header and the data rows,
// each cell with its own right. Where the table uses formulas, a saved number recalculates the formula cells,
// which are saved with it. Every kept save is announced by `edited`, after which the task's page stamps the task.
#include "Models/Records.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class TableViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the task's details")
    Q_PROPERTY(QString description READ Description NOTIFY descriptionChanged)

public:
    /// `canEdit` is the user's right over the task's tables, worked out once for all of them.
    TableViewModel(ScreenContext screen, std::shared_ptr<Models::Table> table, bool canEdit, QObject* parent = nullptr);
    ~TableViewModel() override;

    const std::shared_ptr<Models::Table>& Table() const { return _table; }
    bool CanEdit() const { return _canEdit; }
    /// The table's description, or "[No Table Description]" when it has none.
    QString Description() const;

signals:
    void descriptionChanged();
    /// A save of the description, a cell or a check box was kept.
    void edited();

private:
    ScreenContext _screen;
    std::shared_ptr<Models::Table> _table;
    bool _canEdit = false;
};

} // namespace Vontarel::ViewModels
