#pragma once

#include "App/SecretStore.h"

namespace Vontarel::App {

/// Secrets in the system keychain (the secret service on a desktop), under one service name. The keychain's own
/// plain-text fallback stays off: where there is no keychain, this fails and the caller decides.
class KeychainSecretStore : public ISecretStore
{
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("vontarel-mirel"));

    Async<std::optional<QByteArray>> ReadAsync(QString key) override;
    Async<> WriteAsync(QString key, QByteArray secret) override;
    Async<> RemoveAsync(QString key) override;

private:
    QString _service;
};

} // namespace Vontarel::App
