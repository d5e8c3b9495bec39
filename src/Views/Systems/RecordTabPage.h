#pragma once

// The tabs of one system or sub-system, opened from the tree over the whole project's tab page: its details as
// "Overview", then its work and its issues. The header shows the record's name and the badge of waiting changes.

#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/TabbedPage.h"

namespace Vontarel::Views::Systems {

class RecordTabPage : public Shell::TabbedPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each record's tab page has a class of its own.")
    /// The input: the project's records.
    Q_PROPERTY(QVariant project READ Project WRITE SetProject)

public:
    explicit RecordTabPage(QQuickItem* parent = nullptr);

    QVariant Project() const;
    void SetProject(const QVariant& project);

protected:
    const std::shared_ptr<ViewModels::ProjectRecords>& Records() const { return _records; }
    /// The inputs may come in any order: the view model is made once both the project and the record are in.
    virtual void InputsChanged() = 0;
    /// Adds the details page `details` with `inputs`, then the work and the issues.
    void AddRecordTabs(const QString& details, const QVariantMap& inputs);

private:
    std::shared_ptr<ViewModels::ProjectRecords> _records;
};

} // namespace Vontarel::Views::Systems
