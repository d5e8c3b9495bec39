/*
 * Keeps each secret in a file named by its key. The methods are coroutines that await nothing
 * themselves, and their failures reach the awaiting caller as SecretStoreError.
 */
#include "App/FileSecretStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Vontarel::App {
namespace {

constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

FileSecretStore::FileSecretStore(QString folder)
    : _folder(std::move(folder))
{
}

QString FileSecretStore::PathOf(const QString& key) const
{
    // The key is used unescaped as the file name, so it must be a plain name: "token" in "/a"
    // gives "/a/token".
    return _folder + '/' + key;
}

Async<std::optional<QByteArray>> FileSecretStore::ReadAsync(QString key)
{
    QFile file(PathOf(key));
    // A missing file means no secret, whereas an empty file gives an empty one.
    if (!file.exists())
        co_return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw SecretStoreError("The secret " + key + " cannot be read: " + file.errorString());
    co_return file.readAll();
}

Async<> FileSecretStore::WriteAsync(QString key, QByteArray secret)
{
    // A folder needs the execute bit to be entered. The permissions are set at every write, which
    // also narrows a folder that already existed.
    if (!QDir().mkpath(_folder) || !QFile::setPermissions(_folder, OwnerOnly | QFileDevice::ExeOwner))
        throw SecretStoreError("The folder of the secrets cannot be made private: " + _folder);
    // The temporary file is made private before it holds anything, and replaces the old one whole.
    QSaveFile file(PathOf(key));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly) || file.write(secret) != secret.size()
        || !file.commit())
        throw SecretStoreError("The secret " + key + " cannot be written: " + file.errorString());
    co_return;
}

Async<> FileSecretStore::RemoveAsync(QString key)
{
    QFile file(PathOf(key));
    // Removing an absent secret succeeds, which FallbackSecretStore relies on after each write the
    // keychain took.
    if (file.exists() && !file.remove())
        throw SecretStoreError("The secret " + key + " cannot be removed: " + file.errorString());
    co_return;
}

} // namespace Vontarel::App
