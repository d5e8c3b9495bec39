#include "Attachments/LocalCopies.h"

#include "Core/Errors.h"
#include "Core/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace Vontarel::Attachments {
namespace {

constexpr qint64 ChunkSize = 1 << 20;

/// The name without its extension, and the extension with its dot: the last dot divides them, as the folders of
/// every platform the app ran on always had it.
std::pair<QString, QString> SplitExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? std::pair(name, QString()) : std::pair(name.left(dot), name.mid(dot));
}

QString Candidate(const QString& name, qint64 counter)
{
    if (counter == 0)
        return name;
    const auto [base, extension] = SplitExtension(name);
    return Format("{0}-{1}{2}", base, counter, extension);
}

/// Something, even a link to nothing, already holds that name.
bool Taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

/// The failure of a write into `folder`: a failure of the device's storage names how it failed, so that the user
/// reads about the storage and not about the file.
[[noreturn]] void WriteFailed(const QString& folder, const QString& path, const QFileDevice& file)
{
    const QString message = Format("Cannot write {0}: {1}", path, file.errorString());
    if (file.error() == QFileDevice::ResourceError || QStorageInfo(folder).bytesAvailable() == 0)
        throw StorageError(StorageFault::Full, message);
    if (!QFileInfo(folder).isWritable())
        throw StorageError(StorageFault::ReadOnly, message);
    throw Error(message);
}

/// Creates an empty file under the first free name, in one step that fails when the name is taken meanwhile, so
/// that two writers never end up with the same file.
LocalCopy Claim(const QString& folder, const QString& name)
{
    // The folder is never made here: one that has gone was the app's data folder, removed under it, and a copy
    // made into a new one would lie where no database knows it.
    const QDir dir(folder);
    if (!dir.exists())
        throw StorageError(StorageFault::Removed, Format("The folder {0} is missing.", folder));
    for (qint64 counter = 0;; ++counter) {
        const QString candidate = Candidate(name, counter);
        const QString path = dir.filePath(candidate);
        if (Taken(path))
            continue;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {candidate, path};
        if (!Taken(path))
            WriteFailed(folder, path, file);
    }
}

/// Fills the claimed file through a file of its own beside it, so that the name shows only the whole content,
/// flushed to the disk: after a crash a copy is whole or empty, never cut. The claim goes when the write fails.
void Fill(const LocalCopy& claimed, const std::function<void(QSaveFile&)>& write)
{
    try {
        QSaveFile file(claimed.Path);
        file.setDirectWriteFallback(false);
        const QString folder = QFileInfo(claimed.Path).path();
        if (!file.open(QIODevice::WriteOnly))
            WriteFailed(folder, claimed.Path, file);
        write(file);
        if (!file.commit())
            WriteFailed(folder, claimed.Path, file);
    } catch (...) {
        QFile::remove(claimed.Path);
        throw;
    }
}

void WriteAll(QSaveFile& file, const char* data, qint64 size)
{
    // Flushed at once: a buffered write that the disk refuses fails only at the flush, and a commit after it would
    // still put an empty copy under the name.
    if (file.write(data, size) != size || !file.flush())
        WriteFailed(QFileInfo(file.fileName()).path(), file.fileName(), file);
}

QString CheckedName(const QString& name)
{
    QString plain = PlainName(name);
    if (plain.isEmpty())
        throw ArgumentError("name", Format("\"{0}\" names no file.", name));
    return plain;
}

} // namespace

QString PlainName(const QString& name)
{
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString plain = name.mid(separator + 1);
    if (plain == u"." || plain == u"..")
        return {};
    return plain;
}

QString FreeName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (qint64 counter = 0;; ++counter)
        if (const QString candidate = Candidate(name, counter); !Taken(dir.filePath(candidate)))
            return candidate;
}

LocalCopy WriteCopy(const QString& folder, const QString& name, const QByteArray& data)
{
    const LocalCopy copy = Claim(folder, CheckedName(name));
    Fill(copy, [&](QSaveFile& file) { WriteAll(file, data.constData(), data.size()); });
    return copy;
}

Async<LocalCopy> WriteCopyAsync(QString folder, QString name, QByteArray data)
{
    co_return co_await RunOnWorker([folder = std::move(folder), name = std::move(name), data = std::move(data)] {
        return WriteCopy(folder, name, data);
    });
}

Async<LocalCopy> CopyFileAsync(QString folder, QString name, QString source)
{
    co_return co_await RunOnWorker([folder = std::move(folder), name = std::move(name), source = std::move(source)] {
        QFile input(source);
        if (!input.open(QIODevice::ReadOnly))
            throw Error(Format("Cannot read {0}: {1}", source, input.errorString()));
        const LocalCopy copy = Claim(folder, CheckedName(name));
        Fill(copy, [&](QSaveFile& file) {
            QByteArray chunk;
            while (!(chunk = input.read(ChunkSize)).isEmpty())
                WriteAll(file, chunk.constData(), chunk.size());
            if (input.error() != QFileDevice::NoError)
                throw Error(Format("Cannot read {0}: {1}", source, input.errorString()));
        });
        return copy;
    });
}

void RemoveCopy(const QString& path)
{
    QFile file(path);
    if (!Taken(path) || file.remove())
        return;
    throw Error(Format("Cannot delete {0}: {1}", path, file.errorString()));
}

} // namespace Vontarel::Attachments
