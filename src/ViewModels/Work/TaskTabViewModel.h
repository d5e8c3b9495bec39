#pragma once
// The header of one task's tabs: the title of the work list the task was opened from, beside the badge of waiting
// changes, and what its three tabs (details, notes, files) are opened with. The title stays as it opened, whatever
// is saved on the task meanwhile.
#include "App/BaseViewModel.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QtQmlIntegration>

namespace Vontarel::ViewModels {

class ProjectRecords;

class TaskTabViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the task tab page")

public:
    TaskTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                     std::shared_ptr<Models::Task> task, QString title, QObject* parent = nullptr);
    ~TaskTabViewModel() override;

    const std::shared_ptr<Models::Task>& Task() const { return _task; }

    /// The details tab's inputs: the records, the task and the title.
    QVariantMap DetailsInputs() const;
    /// The notes' and the files' tabs: the task is the parent.
    QVariantMap ChildInputs() const;

private:
    std::shared_ptr<ProjectRecords> _records;
    std::shared_ptr<Models::Task> _task;
};

} // namespace Vontarel::ViewModels
