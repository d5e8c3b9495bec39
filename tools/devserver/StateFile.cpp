/*
 * Keeps a store on disk as one JSON file plus a file for each blob's bytes. Save writes only the
 * JSON, so a blob's content has to go through SaveBlob; Load joins the two again by hashing each
 * name listed in the JSON.
 */
#include "StateFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace Vontarel::DevServer::StateFile {

namespace {

// Blob names hold "/" and any character; the files are named by a digest of the name instead.
QString BlobPath(const QString& folder, const QString& name)
{
    // The digest is always 64 hex digits, so neither a slash nor a very long name reaches the file
    // system. Changing the hash would leave existing blobs unfound.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(folder).filePath("blobs/" + QString::fromLatin1(digest));
}

void WriteAtomically(const QString& path, const QByteArray& data)
{
    // The temporary file lies beside its target, hence on the same file system, which the one-step
    // rename needs.
    const QString temporary = path + ".tmp";
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size() || !file.flush())
        throw std::runtime_error("Cannot write " + temporary.toStdString());
    file.close();
    // std::rename replaces the target in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error("Cannot replace " + path.toStdString());
}

} // namespace

std::optional<Store> Load(const QString& folder)
{
    // A file that cannot be opened counts as no state, and main then seeds one. A file that opens
    // but is not understood throws instead, so that it is not overwritten by a seed.
    QFile file(QDir(folder).filePath("state.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto store = Store::Deserialize(file.readAll(), [&](const QString& name) {
        // A blob whose file cannot be opened loads as empty content and does not fail the whole
        // state.
        QFile blob(BlobPath(folder, name));
        return blob.open(QIODevice::ReadOnly) ? blob.readAll() : QByteArray();
    });
    if (!store)
        throw std::runtime_error("The state in " + folder.toStdString() + " is not one this server wrote.");
    return store;
}

void Save(const QString& folder, const Store& store)
{
    // The folder must exist already; main creates it before the first save.
    WriteAtomically(QDir(folder).filePath("state.json"), store.Serialize());
}

void SaveBlob(const QString& folder, const QString& name, const QByteArray& data)
{
    QDir(folder).mkpath("blobs");
    WriteAtomically(BlobPath(folder, name), data);
}

} // namespace Vontarel::DevServer::StateFile
