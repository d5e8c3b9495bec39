#include "App/ProjectState.h"

#include <QMutexLocker>

namespace Vontarel::App {

QString ProjectState::ProjectTimeZone() const
{
    const QMutexLocker locker(&_lock);
    return _projectTimeZone;
}

void ProjectState::SetProjectTimeZone(QString name)
{
    const QMutexLocker locker(&_lock);
    _projectTimeZone = std::move(name);
}

} // namespace Vontarel::App
