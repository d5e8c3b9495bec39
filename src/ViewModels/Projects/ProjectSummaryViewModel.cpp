/*
 * Holds a copy of one project's summary for a list row and formats its texts when they are read.
 * The unsynced count is the part that moves: it arrives through the hub or from SetUnsyncedCount,
 * and the button flag and caption are worked out from it.
 */
#include "ViewModels/Projects/ProjectSummaryViewModel.h"

#include "Converters/ValueConverters.h"
#include "Core/Text.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

// The hub's callback keeps a reference to openProject, not a copy, so that object must live as
// long as messages can reach this row.
ProjectSummaryViewModel::ProjectSummaryViewModel(const Models::ProjectSummary& summary, QString lastActivity,
                                                 int unsyncedCount, const App::ProjectState& openProject,
                                                 Messaging::MessageHub& hub, QObject* parent)
    : ObservableObject(parent)
    , _summary(summary)
    , _lastActivity(std::move(lastActivity))
    , _unsyncedCount(unsyncedCount)
{
    // The store announces the count of the project being worked on, and the pass of each project it syncs.
    hub.Subscribe<Messaging::UnsyncedChangeMessage, int>(this, Messaging::MessageIds::UnsyncedCountChanged,
                                                         [this, &openProject](const int& count) {
                                                             // The message carries a bare number, so each row
                                                             // compares ids itself. With project 7 open, a count
                                                             // of 3 reaches the rows for 7 and 9, and only row 7
                                                             // takes it. The id is read when the message comes,
                                                             // not when the row is built.
                                                             if (openProject.ProjectId() == Id())
                                                                 SetUnsyncedCount(count);
                                                         });
}

ProjectSummaryViewModel::~ProjectSummaryViewModel() = default;

QString ProjectSummaryViewModel::Status() const
{
    return SplitCamelCase(GetDescription(_summary.Status));
}

QString ProjectSummaryViewModel::WorkItemsCountString() const
{
    return Format(AppResources::LabelTextWorkItemsCount(), _summary.WorkItemCount);
}

QString ProjectSummaryViewModel::OpenIssuesCountString() const
{
    return Format(AppResources::LabelTextOpenIssuesCount(), _summary.OpenIssueCount);
}

// The one signal serves as notifier for the count, syncShown and unsyncedCaption, so a view reads
// all three again together.
void ProjectSummaryViewModel::SetUnsyncedCount(int count)
{
    SetProperty(_unsyncedCount, count, &ProjectSummaryViewModel::UnsyncedCountChanged);
}

bool ProjectSummaryViewModel::SyncShown() const
{
    return Converters::UnsyncedCountToBool(_unsyncedCount);
}

QString ProjectSummaryViewModel::UnsyncedCaption() const
{
    return Converters::UnsyncedCountToText(_unsyncedCount);
}

} // namespace Vontarel::ViewModels
