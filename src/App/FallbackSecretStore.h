#pragma once

#include "App/SecretStore.h"

namespace Vontarel::App {

/// The keychain, and where it cannot be used the private file, which the log then mentions.
///
/// The file holds a secret only while the keychain could not take it: a write that the keychain took removes the
/// file's copy, and one that it refused or left unanswered goes to the file. So a copy in the file is always the
/// later one, and outranks whatever the keychain holds under that key; a read that finds one removes the
/// keychain's copy, at every read until the keychain lets it go, so that no older secret waits there for a day
/// when the file is gone.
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
