/*
 * Links sign-ins and record changes to the rows by signals: recordChanged has values read again,
 * rightsChanged the edit rights.
 */
#include "ViewModels/Shared/DetailsViewModel.h"

#include "Converters/RoleConverters.h"

namespace Vontarel::ViewModels {

DetailsViewModel::DetailsViewModel(ScreenContext screen, QObject* parent)
    : ObservableObject(parent)
    , _screen(screen)
{
    connect(&_screen.Prompt, &SignInPrompt::signedIn, this, &DetailsViewModel::rightsChanged);
    connect(this, &DetailsViewModel::recordChanged, &_rows, &DetailsRows::Refresh);
    connect(this, &DetailsViewModel::rightsChanged, &_rows, &DetailsRows::RefreshRights);
}

bool DetailsViewModel::CanEdit() const
{
    // The user is tested first, so the role is not asked for when nobody is signed in.
    return _screen.SignIn.GetUserInfo() && Converters::GuestRolesToVisibility(_screen.Role());
}

bool DetailsViewModel::CanEditField(const QString&) const
{
    return CanEdit();
}

void DetailsViewModel::edit(const QString& key)
{
    // Captures nothing: the coroutine keeps its own copies of the parameters, while captures would
    // die with this temporary lambda at the first suspension.
    SafeFireAndForget([](QPointer<DetailsViewModel> self, QString key) -> Async<> {
        if (self)
            co_await self->EditAsync(std::move(key));
    }(this, key));
}

void DetailsViewModel::Announce()
{
    emit recordChanged();
    emit rightsChanged();
}

std::function<void()> DetailsViewModel::Announcer()
{
    return [self = QPointer<DetailsViewModel>(this)] {
        if (self)
            self->Announce();
    };
}

} // namespace Vontarel::ViewModels
