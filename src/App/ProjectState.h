#pragma once

#include <QMutex>
#include <QString>

#include <atomic>

/// What the app knows of the project being worked on, for this run only: its id, the Windows name of its time
/// zone, and whether the store's offline prompt is open. The project pages set them, the store and the
/// synchronisation pass read them from its worker thread, and a new run starts with none.
namespace Vontarel::App {

class ProjectState
{
public:
    /// The project being worked on: while a synchronisation pass runs, the project it syncs, so that its counts
    /// and activity are that project's wherever the user is; else the open one, 0 while none is.
    int ProjectId() const
    {
        const int synced = _syncedProjectId;
        return synced != 0 ? synced : _projectId.load();
    }
    /// The project the user opened; 0 when none is.
    void SetProjectId(int id) { _projectId = id; }
    /// The project a synchronisation pass syncs; 0 when the pass ends. The one the user opened meanwhile stays.
    void SetSyncedProjectId(int id) { _syncedProjectId = id; }

    /// Absent until a project has been opened; dates are then shown in the device's zone.
    QString ProjectTimeZone() const;
    void SetProjectTimeZone(QString name);

    bool IsOfflineShowing() const { return _isOfflineShowing; }
    void SetIsOfflineShowing(bool showing) { _isOfflineShowing = showing; }

private:
    std::atomic<int> _projectId = 0;
    std::atomic<int> _syncedProjectId = 0;
    std::atomic<bool> _isOfflineShowing = false;
    mutable QMutex _lock;
    QString _projectTimeZone;
};

} // namespace Vontarel::App
