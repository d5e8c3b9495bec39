#pragma once
// The header of one issue's tabs: the issue's identifier beside the badge of waiting changes, and what its three
// tabs (details, notes, files) are opened with. The title follows its own issue only: the synchronisation pass
// giving it the server's identifier, or a save that changed it; another issue's update leaves it alone.
#include "App/BaseViewModel.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QtQmlIntegration>

namespace Vontarel::ViewModels {

class ProjectRecords;

class IssueTabViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the issue tab page")

public:
    IssueTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                      std::shared_ptr<Models::Issue> issue, QObject* parent = nullptr);
    ~IssueTabViewModel() override;

    const std::shared_ptr<Models::Issue>& Issue() const { return _issue; }

    /// The details tab's inputs: the records and the issue.
    QVariantMap DetailsInputs() const;
    /// The notes' and the files' tabs: the issue is the parent.
    QVariantMap ChildInputs() const;

private:
    std::shared_ptr<ProjectRecords> _records;
    std::shared_ptr<Models::Issue> _issue;
};

} // namespace Vontarel::ViewModels
