/*
 * Fills a time, a user id and an email on a record, overwriting them or only filling gaps. When
 * settles the time and Who the other two, both drawing on User.
 */
#include "Client/Stamper.h"

#include "Client/ApiNotAuthorizedException.h"

namespace Vontarel::Client {

Stamper::Stamper(UserSource user, bool onlyEmpty)
    : _userSource(std::move(user))
    , _onlyEmpty(onlyEmpty)
{
}

std::optional<Models::DateTime> Stamper::Stamp(Models::DateTime& when, QString& byId, QString& byEmail,
                                               bool keepWhatIsSet)
{
    // A default DateTime counts as not set.
    const auto written = When(when != Models::DateTime(), keepWhatIsSet, std::nullopt);
    if (written)
        when = *written;
    Who(byId, byEmail, _onlyEmpty || keepWhatIsSet);
    return written;
}

std::optional<Models::DateTime> Stamper::Stamp(std::optional<Models::DateTime>& when, QString& byId, QString& byEmail,
                                               bool keepWhatIsSet)
{
    const auto written = When(when.has_value(), keepWhatIsSet, std::nullopt);
    if (written)
        when = written;
    Who(byId, byEmail, _onlyEmpty || keepWhatIsSet);
    return written;
}

void Stamper::StampAt(Models::DateTime at, std::optional<Models::DateTime>& when, QString& byId, QString& byEmail)
{
    if (const auto written = When(when.has_value(), false, at))
        when = written;
    Who(byId, byEmail, _onlyEmpty);
}

std::optional<Models::DateTime> Stamper::When(bool isSet, bool keepWhatIsSet, std::optional<Models::DateTime> at)
{
    if ((_onlyEmpty || keepWhatIsSet) && isSet)
        return std::nullopt;
    // Called for its exception: with nobody signed in it throws before the caller's date is
    // changed.
    User();
    return at ? *at : Models::DateTime::UtcNow();
}

// Id and email are judged separately, so when only gaps are filled, a set id with an empty email
// gets just the email.
void Stamper::Who(QString& byId, QString& byEmail, bool onlyEmpty)
{
    if (!onlyEmpty || byId.isEmpty())
        byId = User().Id;
    if (!onlyEmpty || byEmail.isEmpty())
        byEmail = User().Email;
}

const Models::ApplicationUser& Stamper::User()
{
    // Once found, the user is kept, so the stamps of one Stamper name the same person.
    if (!_user)
        _user = _userSource();
    if (!_user)
        throw ApiNotAuthorizedException();
    return *_user;
}

} // namespace Vontarel::Client
