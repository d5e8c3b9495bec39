#include "Platform/Desktop/LogArchive.h"

#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/WholeFile.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <zlib.h>

namespace Vontarel::Desktop {
namespace {

const QString LogFolderName = QStringLiteral("logs");

const QRegularExpression& ArchiveName()
{
    static const QRegularExpression name(QStringLiteral(R"(^\d{8}-\d{6}\.zip$)"));
    return name;
}

void AddEntry(QuaZip& zip, const QString& name, const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw Error(Format("Cannot read {0}: {1}", path, source.errorString()));
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, path), nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION))
        throw Error(Format("Cannot add {0} to the zip: error {1}", name, entry.getZipError()));
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() && source.error() != QFile::NoError)
            throw Error(Format("Cannot read {0}: {1}", path, source.errorString()));
        if (entry.write(chunk) != chunk.size())
            throw Error(Format("Cannot add {0} to the zip: error {1}", name, entry.getZipError()));
    }
    entry.close();
    if (entry.getZipError() != UNZ_OK)
        throw Error(Format("Cannot add {0} to the zip: error {1}", name, entry.getZipError()));
}

void AddFolder(QuaZip& zip, const QString& name)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name + '/')))
        throw Error(Format("Cannot add {0} to the zip: error {1}", name, entry.getZipError()));
    entry.close();
}

/// The whole folder, each entry's name starting with the folder's own.
void Zip(const QDir& folder, const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        throw Error(Format("Cannot create {0}: error {1}", path, zip.getZipError()));
    QDirIterator entries(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = LogFolderName + '/' + folder.relativeFilePath(entry.filePath());
        if (entry.isDir() && QDir(entry.filePath()).isEmpty())
            AddFolder(zip, name);
        else if (entry.isFile())
            AddEntry(zip, name, entry.filePath());
    }
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        throw Error(Format("Cannot finish {0}: error {1}", path, zip.getZipError()));
}

std::optional<QByteArray> Pack(const QDir& dataFolder)
{
    const QDir logFolder(dataFolder.filePath(LogFolderName));
    if (!logFolder.exists() || logFolder.entryList({"*.log"}, QDir::Files | QDir::Hidden).isEmpty())
        return std::nullopt;

    const QString path = dataFolder.filePath(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss") + ".zip");
    // A zip of that name belongs to a run of the same second, which has yet to send it.
    if (QFileInfo::exists(path)) {
        Logger::Error(Error(Format("The zip {0} exists already.", path)), "Error creating zip file of logs.");
        return std::nullopt;
    }
    try {
        Zip(logFolder, path);
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error creating zip file of logs.");
        QFile::remove(path);
        return std::nullopt;
    }
    try {
        return ReadWholeFile(path);
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error reading the zip file of logs.");
        return std::nullopt;
    }
}

} // namespace

LogArchive::LogArchive(QString dataFolder)
    : _dataFolder(std::move(dataFolder))
{
}

Async<std::optional<QByteArray>> LogArchive::PackAsync()
{
    co_return co_await RunOnWorker([folder = QDir(_dataFolder)] { return Pack(folder); });
}

Async<> LogArchive::DeleteArchivesAsync()
{
    co_await RunOnWorker([folder = QDir(_dataFolder)] {
        for (const QString& name : folder.entryList({"*.zip"}, QDir::Files | QDir::Hidden)) {
            if (!ArchiveName().match(name).hasMatch())
                continue;
            QFile zip(folder.filePath(name));
            if (!zip.remove()) {
                Logger::Error(Error(Format("Cannot delete {0}: {1}", zip.fileName(), zip.errorString())),
                              "Error deleting log zip files.");
                return;
            }
        }
    });
}

} // namespace Vontarel::Desktop
