#include "Client/ApiNotAuthorizedException.h"

namespace Vontarel::Client {

ApiNotAuthorizedException::ApiNotAuthorizedException()
    : Error("The server refused the sign-in.")
{
}

ApiNotAuthorizedException ApiNotAuthorizedException::AfterStoring(std::any stored)
{
    ApiNotAuthorizedException error;
    error._stored = std::move(stored);
    error._storedNothing = false;
    return error;
}

} // namespace Vontarel::Client
