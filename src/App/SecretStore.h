#pragma once

#include "Core/Async.h"
#include "Core/Errors.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Where the app keeps what must survive a restart but no one else may read: the bearer token, which lets the app
/// start offline on site. The system keychain when there is one; the platform head chooses and builds it.
namespace Vontarel::App {

/// The store cannot be used: no keychain service, a locked keychain, a file that cannot be written.
class SecretStoreError : public Error
{
public:
    using Error::Error;
};

class ISecretStore
{
public:
    virtual ~ISecretStore() = default;

    /// The secret kept under `key`; none when nothing is.
    virtual Async<std::optional<QByteArray>> ReadAsync(QString key) = 0;
    virtual Async<> WriteAsync(QString key, QByteArray secret) = 0;
    /// Nothing kept under the key is no failure.
    virtual Async<> RemoveAsync(QString key) = 0;
};

} // namespace Vontarel::App
