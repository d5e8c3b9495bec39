#pragma once

#include "App/SecretStore.h"

namespace Vontarel::App {

/// The keychain, and where it cannot be used the private file, which the log then mentions. A secret that the
/// keychain took is removed from the file, so no stale copy stays readable on disk.
class FallbackSecretStore : public ISecretStore
{
public:
    /// Without a keychain everything goes to the file.
    FallbackSecretStore(std::unique_ptr<ISecretStore> keychain, std::unique_ptr<ISecretStore> file);

    Async<std::optional<QByteArray>> ReadAsync(QString key) override;
    Async<> WriteAsync(QString key, QByteArray secret) override;
    Async<> RemoveAsync(QString key) override;

private:
    std::unique_ptr<ISecretStore> _keychain;
    std::unique_ptr<ISecretStore> _file;
};

} // namespace Vontarel::App
