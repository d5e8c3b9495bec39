#pragma once

// The string table. Code reads a text through its typed accessor (AppResources::TitleError()), QML through the
// singleton's property of the same name in lower camel case (AppResources.titleError), and a caller that holds a
// key as data through Text(). There is one language: whatever the device's, the English texts are shown.

#include "Core/Errors.h"
#include "Resx/AppResourcesTable.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace Vontarel::Resx {

class AppResources : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define VONTAREL_RESX_PROPERTY(key, name, text) Q_PROPERTY(QString name READ key CONSTANT)
    VONTAREL_APP_RESOURCES(VONTAREL_RESX_PROPERTY)
#undef VONTAREL_RESX_PROPERTY

public:
    using QObject::QObject;

#define VONTAREL_RESX_ACCESSOR(key, name, text) static QString key();
    VONTAREL_APP_RESOURCES(VONTAREL_RESX_ACCESSOR)
#undef VONTAREL_RESX_ACCESSOR

    /// The text of `key`; absent (a null text) when the table has no such key.
    static QString Text(QStringView key);
    /// Every key, in the table's order.
    static QStringList Keys();
};

/// What the user reads when the device's own storage failed in this way.
QString StorageFaultText(StorageFault fault);

} // namespace Vontarel::Resx
