/*
 * Combines two secret stores: a read asks the file first, while a write or a removal starts with
 * the keychain. A SecretStoreError from the keychain is logged and goes no further; one from the
 * file reaches the caller, since no other store stands behind it.
 */
#include "App/FallbackSecretStore.h"

#include "Logging/Logger.h"

namespace Vontarel::App {

FallbackSecretStore::FallbackSecretStore(std::unique_ptr<ISecretStore> keychain, std::unique_ptr<ISecretStore> file)
    : _keychain(std::move(keychain))
    , _file(std::move(file))
{
}

Async<std::optional<QByteArray>> FallbackSecretStore::ReadAsync(QString key)
{
    if (auto later = co_await _file->ReadAsync(key)) {
        if (_keychain) {
            try {
                co_await _keychain->RemoveAsync(key);
            } catch (const SecretStoreError& error) {
                Logger::Info("The keychain's older copy of {0} stays until it can be removed: {1}", key,
                             error.Message());
            }
        }
        co_return later;
    }
    if (_keychain) {
        try {
            // A keychain that fails here gives the same empty result as one without the key; only
            // the log tells them apart.
            co_return co_await _keychain->ReadAsync(key);
        } catch (const SecretStoreError& error) {
            Logger::Error(error, "Error reading {0} from the keychain.", key);
        }
    }
    co_return std::nullopt;
}

Async<> FallbackSecretStore::WriteAsync(QString key, QByteArray secret)
{
    // Carries the outcome out of the try block, since a handler cannot co_await the write to the
    // file.
    bool kept = false;
    if (_keychain) {
        try {
            co_await _keychain->WriteAsync(key, secret);
            kept = true;
        } catch (const SecretStoreError& error) {
            Logger::Error(error, "Error writing {0} to the keychain.", key);
        }
    }
    if (kept) {
        // Without this an older copy in the file would outrank the secret just written, as reads
        // look there first.
        co_await _file->RemoveAsync(key);
        co_return;
    }
    Logger::Info("No keychain can be used: {0} is kept in a file that only this user can read.", key);
    co_await _file->WriteAsync(key, std::move(secret));
}

Async<> FallbackSecretStore::RemoveAsync(QString key)
{
    if (_keychain) {
        try {
            co_await _keychain->RemoveAsync(key);
        } catch (const SecretStoreError& error) {
            Logger::Error(error, "Error removing {0} from the keychain.", key);
        }
    }
    co_await _file->RemoveAsync(key);
}

} // namespace Vontarel::App
