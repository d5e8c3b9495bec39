#include "App/ObservableObject.h"

#include "Logging/Logger.h"

#include <QMetaProperty>
#include <QSet>

namespace Vontarel::App {

ObservableObject::ObservableObject(QObject* parent)
    : QObject(parent)
{
}

void ObservableObject::RaisedOnPropertyChanged(const char* propertyName)
{
    const QMetaObject* type = metaObject();
    const int index = type->indexOfProperty(propertyName);
    if (index < 0 || !type->property(index).hasNotifySignal()) {
        Logger::Error("{0} has no property {1} that announces its changes.", QString(type->className()),
                      QString(propertyName));
        return;
    }
    type->property(index).notifySignal().invoke(this);
}

void ObservableObject::NotifyAllPropertiesChanged()
{
    // QObject's own properties are not a view model's; two properties may share one signal.
    const QMetaObject* type = metaObject();
    QSet<int> emitted;
    for (int index = staticMetaObject.propertyOffset(); index < type->propertyCount(); ++index) {
        const QMetaMethod changed = type->property(index).notifySignal();
        if (changed.isValid() && !emitted.contains(changed.methodIndex())) {
            emitted.insert(changed.methodIndex());
            changed.invoke(this);
        }
    }
}

} // namespace Vontarel::App
