/*
 * Expands the one table of texts twice: into a list of key and text pairs, and into an accessor
 * for each key. `Keys` walks the list in table order, while `Text` looks up a hash built from it,
 * so the ways to reach a text cannot drift apart.
 */
#include "Resx/AppResources.h"

#include "ResxSettings.h"

#include <QHash>

namespace Vontarel::Resx {

namespace {

struct Entry
{
    QString Key;
    QString Text;
};

const QList<Entry>& Entries()
{
// `#key` makes the key's own spelling a string, while `text` is expanded first, so a build setting
// such as the support telephone line arrives as its value.
#define VONTAREL_RESX_ENTRY(key, name, text) Entry{QStringLiteral(#key), QStringLiteral(text)},
    static const QList<Entry> entries{VONTAREL_APP_RESOURCES(VONTAREL_RESX_ENTRY)};
#undef VONTAREL_RESX_ENTRY
    return entries;
}

} // namespace

#define VONTAREL_RESX_ACCESSOR(key, name, text)                                                                        \
    QString AppResources::key()                                                                                        \
    {                                                                                                                  \
        return QStringLiteral(text);                                                                                   \
    }
VONTAREL_APP_RESOURCES(VONTAREL_RESX_ACCESSOR)
#undef VONTAREL_RESX_ACCESSOR

QString AppResources::Text(QStringView key)
{
    // Built on the first call and kept; C++ makes this initialization happen once even when
    // threads race to it.
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> map;
        for (const auto& entry : Entries())
            map.insert(entry.Key, entry.Text);
        return map;
    }();
    const auto found = byKey.constFind(key.toString());
    return found == byKey.cend() ? QString() : *found;
}

QStringList AppResources::Keys()
{
    QStringList keys;
    for (const auto& entry : Entries())
        keys << entry.Key;
    return keys;
}

QString StorageFaultText(StorageFault fault)
{
    // `Failed` leaves the switch for the general message below, as would a value outside the enum.
    switch (fault) {
    case StorageFault::Full:
        return AppResources::StorageFullMessage();
    case StorageFault::ReadOnly:
        return AppResources::StorageReadOnlyMessage();
    case StorageFault::Removed:
        return AppResources::StorageRemovedMessage();
    case StorageFault::Unreadable:
        return AppResources::StorageUnreadableMessage();
    case StorageFault::Failed:
        break;
    }
    return AppResources::StorageFailedMessage();
}

} // namespace Vontarel::Resx
