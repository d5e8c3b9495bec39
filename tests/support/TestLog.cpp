/*
 * Points the log service at a temporary folder and reads its file back, beside helpers for whole
 * files.
 */
#include "support/TestLog.h"

#include "Core/Errors.h"
#include "Logging/LogService.h"

namespace Vontarel::Testing {

TestLog::TestLog()
{
    LogService::Initialize(_folder.path());
}

QString TestLog::Text() const
{
    return QString::fromUtf8(ReadFile(_folder.filePath("nlog.log")));
}

QByteArray ReadFile(const QString& path)
{
    // A file that cannot be opened and an empty one both give an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("Cannot write " + path);
}

} // namespace Vontarel::Testing
