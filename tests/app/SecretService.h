#pragma once

#include "SessionBus.h"

#include <QTemporaryDir>

namespace Vontarel::Testing {

/// A secret service of its own for this test process: a private session bus and an unlocked keyring on it, in a
/// temporary home. Nothing reaches the keychain of the person who runs the tests. Make it before the first use of
/// the session bus, which reads its address once.
class SecretService
{
public:
    SecretService();
    ~SecretService();

    SecretService(const SecretService&) = delete;
    SecretService& operator=(const SecretService&) = delete;

private:
    QTemporaryDir _home;
    std::optional<SessionBus> _bus;
    QProcess _keyring;
};

/// Leaves this process without a session bus, so that no keychain can be reached.
void ForgetSessionBus();

} // namespace Vontarel::Testing
