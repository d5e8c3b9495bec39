#pragma once

#include "App/SecretStore.h"

#include <chrono>
#include <memory>

namespace Vontarel::App {

/// Secrets in the system keychain (the secret service on a desktop), under one service name. The keychain's own
/// plain-text fallback stays off: where there is no keychain, this fails and the caller decides.
///
/// A keychain that is locked, or has no keyring yet, asks its user for a password, and the answer may come long
/// after anyone waits for it. After `patience` this stops waiting and fails, and from then on fails at once for the
/// rest of the process: the user is not asked again, and nothing queues behind a job that nobody waits for (the
/// library runs one at a time). A job given up on stays the library's and deletes itself when it ends. Once the
/// keychain answers after all, whatever was written or removed here since it went silent is removed from it, since
/// the caller has kept those secrets elsewhere: a write that lands late leaves no second copy behind.
class KeychainSecretStore : public ISecretStore
{
public:
    static constexpr std::chrono::seconds DefaultPatience{30};

    explicit KeychainSecretStore(QString service = QStringLiteral("vontarel-mirel"),
                                 std::chrono::milliseconds patience = DefaultPatience);

    Async<std::optional<QByteArray>> ReadAsync(QString key) override;
    Async<> WriteAsync(QString key, QByteArray secret) override;
    Async<> RemoveAsync(QString key) override;

    /// What the jobs given up on share with the store; they may end after it has gone.
    struct Silence;

private:
    std::chrono::milliseconds _patience;
    std::shared_ptr<Silence> _silence;
};

} // namespace Vontarel::App
