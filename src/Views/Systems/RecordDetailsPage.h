#pragma once

// The Overview tab of a system or sub-system: its fields as rows, each editable one opening its editor when
// tapped by a user who may edit.

#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Systems {

class RecordDetailsPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each record's details page has a class of its own.")
    /// The input: the project's records.
    Q_PROPERTY(QVariant project READ Project WRITE SetProject)

public:
    explicit RecordDetailsPage(QQuickItem* parent = nullptr);

    QVariant Project() const;
    void SetProject(const QVariant& project);

protected:
    const std::shared_ptr<ViewModels::ProjectRecords>& Records() const { return _records; }
    /// The inputs may come in any order: the view model is made once both the project and the record are in.
    virtual void InputsChanged() = 0;

private:
    std::shared_ptr<ViewModels::ProjectRecords> _records;
};

} // namespace Vontarel::Views::Systems
