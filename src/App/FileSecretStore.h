#pragma once

#include "App/SecretStore.h"

namespace Vontarel::App {

/// Secrets as files that only this user can read, in a folder that only this user can enter: the last resort of
/// a machine without a keychain service, where the app must still restart offline. One file per key.
class FileSecretStore : public ISecretStore
{
public:
    explicit FileSecretStore(QString folder);

    Async<std::optional<QByteArray>> ReadAsync(QString key) override;
    Async<> WriteAsync(QString key, QByteArray secret) override;
    Async<> RemoveAsync(QString key) override;

    QString PathOf(const QString& key) const;

private:
    QString _folder;
};

} // namespace Vontarel::App
