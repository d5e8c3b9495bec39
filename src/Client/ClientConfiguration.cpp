#include "Client/ClientConfiguration.h"

#include "Client/Constants.h"

#include <QtGlobal>

namespace Vontarel::Client {
namespace {

// The build's values, as CMake passes them; the environment wins, so that one build can be pointed anywhere.
QString Setting(const char* name, const char* built)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString::fromUtf8(built);
}

// The address parser drops blanks around the text, as a hand-edited setting often has them.
QUrl Endpoint(const QString& text)
{
    return QUrl(text.trimmed());
}

} // namespace

std::unique_ptr<IClientConfiguration> ClientConfiguration::Create()
{
    return std::make_unique<DebugClientConfiguration>();
}

DebugClientConfiguration::DebugClientConfiguration()
    : _apiEndpoint(Endpoint(Constants::DevApiEndpoint))
    , _identityEndpoint(Endpoint(Constants::DevIdentityEndpoint))
    , _clientSecret(Setting("VONTAREL_CLIENT_SECRET", VONTAREL_CLIENT_SECRET))
{
}

BuildClientConfiguration::BuildClientConfiguration()
{
    _apiEndpoint = Endpoint(Setting("VONTAREL_API_ENDPOINT", VONTAREL_API_ENDPOINT));
    _identityEndpoint = Endpoint(Setting("VONTAREL_IDENTITY_ENDPOINT", VONTAREL_IDENTITY_ENDPOINT));
    _clientSecret = Setting("VONTAREL_CLIENT_SECRET", VONTAREL_CLIENT_SECRET);
}

} // namespace Vontarel::Client
