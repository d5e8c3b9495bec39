/*
 * Holds one issue with its project's records, titles the tab header with the issue's identifier
 * and hands both objects to the tabs as input maps. The constructor refuses a missing one, so the
 * other methods use them unchecked.
 */
#include "ViewModels/Issues/IssueTabViewModel.h"

#include "Converters/RoleConverters.h"
#include "Core/Errors.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

IssueTabViewModel::IssueTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                     std::shared_ptr<Models::Issue> issue, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _issue(std::move(issue))
{
    if (!_records)
        throw ArgumentError("project", "The issue tabs need the project.");
    if (!_issue)
        throw ArgumentError("issue", "Issue may not be null.");
    SetNavBarTitle(_issue->IssueIdentifier);
    // Compares record objects, not ids, so a different object with the same id leaves the title
    // alone. Naming this as the context ends the connection together with the view model.
    connect(_records.get(), &ProjectRecords::issueChanged, this, [this](const std::shared_ptr<Models::Issue>& changed) {
        if (changed == _issue)
            SetNavBarTitle(_issue->IssueIdentifier);
    });
}

IssueTabViewModel::~IssueTabViewModel() = default;

QVariantMap IssueTabViewModel::DetailsInputs() const
{
    return {{"project", QVariant::fromValue(_records)}, {"issue", QVariant::fromValue(_issue)}};
}

QVariantMap IssueTabViewModel::ChildInputs() const
{
    return {{"project", QVariant::fromValue(_records)},
            {"parentType", int(Converters::ParentEntityType::Issue)},
            {"issue", QVariant::fromValue(_issue)}};
}

} // namespace Vontarel::ViewModels
