/*
 * Reads a device or a file to its end and throws when it cannot be opened or comes up short.
 */
#include "Platform/Desktop/WholeFile.h"

#include "Core/Errors.h"
#include "Core/Text.h"

#include <QFile>

namespace Vontarel::Desktop {

QByteArray ReadWhole(QIODevice& device, const QString& name)
{
    const qint64 size = device.size();
    QByteArray bytes = device.readAll();
    // `readAll` cannot signal an error itself: 600 bytes of an announced 1000 would otherwise pass
    // as the whole.
    if (bytes.size() < size)
        throw Error(Format("Read only {0} of the {1} bytes of {2}.", bytes.size(), size, name));
    return bytes;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Format("Cannot read {0}: {1}", path, file.errorString()));
    return ReadWhole(file, path);
}

} // namespace Vontarel::Desktop
