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
    /// 0 while no project is open.
    int ProjectId() const { return _projectId; }
    void SetProjectId(int id) { _projectId = id; }

    /// Absent until a project has been opened; dates are then shown in the device's zone.
    QString ProjectTimeZone() const;
    void SetProjectTimeZone(QString name);

    bool IsOfflineShowing() const { return _isOfflineShowing; }
    void SetIsOfflineShowing(bool showing) { _isOfflineShowing = showing; }

private:
    std::atomic<int> _projectId = 0;
    std::atomic<bool> _isOfflineShowing = false;
    mutable QMutex _lock;
    QString _projectTimeZone;
};

} // namespace Vontarel::App
