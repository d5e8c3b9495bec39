#pragma once
// One row of the project list: what the list shows of a project, its count of changes that wait to reach the
// server, and, once opened, the project's records, which later taps hand on for as long as the store holds that
// project.
#include "App/ObservableObject.h"
#include "App/ProjectState.h"
#include "Messaging/MessageHub.h"
#include "Models/Records.h"

#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class ProjectRecords;

class ProjectSummaryViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows come from the project list")
    Q_PROPERTY(int id READ Id CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString status READ Status CONSTANT)
    Q_PROPERTY(QString lastActivity READ LastActivity CONSTANT)
    Q_PROPERTY(QString workItemsCountString READ WorkItemsCountString CONSTANT)
    Q_PROPERTY(QString openIssuesCountString READ OpenIssuesCountString CONSTANT)
    Q_PROPERTY(int unsyncedCount READ UnsyncedCount NOTIFY UnsyncedCountChanged)
    /// Whether the row shows its sync button: while any change waits.
    Q_PROPERTY(bool syncShown READ SyncShown NOTIFY UnsyncedCountChanged)
    /// "Unsynced Change" or "Unsynced Changes", as the count asks.
    Q_PROPERTY(QString unsyncedCaption READ UnsyncedCaption NOTIFY UnsyncedCountChanged)

public:
    /// `lastActivity` is the summary's date as the list writes it.
    ProjectSummaryViewModel(const Models::ProjectSummary& summary, QString lastActivity, int unsyncedCount,
                            const App::ProjectState& openProject, Messaging::MessageHub& hub,
                            QObject* parent = nullptr);
    ~ProjectSummaryViewModel() override;

    int Id() const { return _summary.Id; }
    QString Name() const { return _summary.Name; }
    int WorkItemCount() const { return _summary.WorkItemCount; }
    int OpenIssueCount() const { return _summary.OpenIssueCount; }
    QString Status() const;
    QString LastActivity() const { return _lastActivity; }
    QString WorkItemsCountString() const;
    QString OpenIssuesCountString() const;

    int UnsyncedCount() const { return _unsyncedCount; }
    bool SyncShown() const;
    QString UnsyncedCaption() const;
    void SetUnsyncedCount(int count);

    /// The records opened from this row, none before the first opening.
    const std::shared_ptr<ProjectRecords>& Project() const { return _project; }
    void SetProject(std::shared_ptr<ProjectRecords> project) { _project = std::move(project); }

signals:
    void UnsyncedCountChanged();

private:
    Models::ProjectSummary _summary;
    QString _lastActivity;
    int _unsyncedCount = 0;
    std::shared_ptr<ProjectRecords> _project;
};

} // namespace Vontarel::ViewModels
