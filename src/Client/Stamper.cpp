#include "Client/Stamper.h"

#include "Client/ApiNotAuthorizedException.h"

namespace Vontarel::Client {

Stamper::Stamper(UserSource user, bool onlyEmpty)
    : _userSource(std::move(user))
    , _onlyEmpty(onlyEmpty)
{
}

void Stamper::Stamp(Models::DateTime& when, QString& byId, QString& byEmail, bool keepWhatIsSet)
{
    const bool onlyEmpty = _onlyEmpty || keepWhatIsSet;
    if (!onlyEmpty || when == Models::DateTime()) {
        User();
        when = Models::DateTime::UtcNow();
    }
    Who(byId, byEmail, onlyEmpty);
}

void Stamper::Stamp(std::optional<Models::DateTime>& when, QString& byId, QString& byEmail, bool keepWhatIsSet)
{
    const bool onlyEmpty = _onlyEmpty || keepWhatIsSet;
    if (!onlyEmpty || !when) {
        User();
        when = Models::DateTime::UtcNow();
    }
    Who(byId, byEmail, onlyEmpty);
}

void Stamper::Who(QString& byId, QString& byEmail, bool onlyEmpty)
{
    if (!onlyEmpty || byId.isEmpty())
        byId = User().Id;
    if (!onlyEmpty || byEmail.isEmpty())
        byEmail = User().Email;
}

const Models::ApplicationUser& Stamper::User()
{
    if (!_user)
        _user = _userSource();
    if (!_user)
        throw ApiNotAuthorizedException();
    return *_user;
}

} // namespace Vontarel::Client
