#pragma once

#include <QString>
#include <QUrl>

#include <memory>

/// Where the client finds the service: the REST API and the identity server, and the secret the identity server
/// expects of this program. A configuration is built once and keeps its values for the life of the process.
namespace Vontarel::Client {

class IClientConfiguration
{
public:
    virtual ~IClientConfiguration() = default;

    virtual QUrl ApiEndpoint() const = 0;
    virtual QUrl IdentityEndpoint() const = 0;
    /// Sent at sign-in only; never shown or logged.
    virtual QString ClientSecret() const = 0;
};

/// A configuration with no endpoints of its own; Create() gives one that can be used.
class ClientConfiguration : public IClientConfiguration
{
public:
    ClientConfiguration() = default;

    static std::unique_ptr<IClientConfiguration> Create();

    QUrl ApiEndpoint() const override { return _apiEndpoint; }
    QUrl IdentityEndpoint() const override { return _identityEndpoint; }
    QString ClientSecret() const override { return _clientSecret; }

protected:
    QUrl _apiEndpoint;
    QUrl _identityEndpoint;
    QString _clientSecret;
};

/// The development hosts, and whatever a caller sets.
class DebugClientConfiguration : public IClientConfiguration
{
public:
    DebugClientConfiguration();

    QUrl ApiEndpoint() const override { return _apiEndpoint; }
    QUrl IdentityEndpoint() const override { return _identityEndpoint; }
    QString ClientSecret() const override { return _clientSecret; }

    void SetApiEndpoint(QUrl endpoint) { _apiEndpoint = std::move(endpoint); }
    void SetIdentityEndpoint(QUrl endpoint) { _identityEndpoint = std::move(endpoint); }
    void SetClientSecret(QString secret) { _clientSecret = std::move(secret); }

private:
    QUrl _apiEndpoint;
    QUrl _identityEndpoint;
    QString _clientSecret;
};

/// The endpoints and the secret this build was configured with, each overridden by the environment variable of
/// the same name when that is set.
class BuildClientConfiguration : public ClientConfiguration
{
public:
    BuildClientConfiguration();
};

} // namespace Vontarel::Client
