/*
 * Builds the version text once, at construction, and maps each link to its address and to the
 * message shown when the launcher cannot open it.
 */
#include "ViewModels/Shell/AboutViewModel.h"

#include "Core/Text.h"
#include "Resx/AppResources.h"

namespace Vontarel::ViewModels::Shell {

using Resx::AppResources;

AboutViewModel::AboutViewModel(App::ILauncher& launcher, const QString& version, QObject* parent)
    : ObservableObject(parent)
    , _launcher(launcher)
    // A package revision, the fourth number, means nothing to a user.
    , _applicationVersion(
          Format(AppResources::LabelAppVersion(), version.split('.', Qt::SkipEmptyParts).mid(0, 3).join('.')))
{
}

QUrl AboutViewModel::Address(Link link)
{
    // Neither switch has a default, so a compiler that warns about unhandled enum values points at
    // both when a Link is added.
    switch (link) {
    case Link::Email:
        // The two literals are joined at compile time, so the macro must expand to a string
        // literal.
        return QUrl(QStringLiteral("mailto:" VONTAREL_SUPPORT_EMAIL));
    case Link::Homepage:
        return QUrl(AppResources::TextWebAddress());
    case Link::LinkedIn:
        return QUrl(QStringLiteral(VONTAREL_LINKEDIN_PAGE));
    case Link::Twitter:
        return QUrl(QStringLiteral(VONTAREL_TWITTER_PAGE));
    case Link::Facebook:
        return QUrl(QStringLiteral(VONTAREL_FACEBOOK_PAGE));
    }
    return {};
}

std::optional<QString> AboutViewModel::Open(Link link) const
{
    if (_launcher.TryOpen(Address(link)))
        return std::nullopt;
    switch (link) {
    case Link::Email:
        // The mail message stands by itself; the other links share one text, into which the site's
        // name is put.
        return AppResources::LabelErrorOpeningEmail();
    case Link::Homepage:
        return Format(AppResources::LabelErrorOpeningUrl(), AppResources::Vontarel());
    case Link::LinkedIn:
        return Format(AppResources::LabelErrorOpeningUrl(), AppResources::LinkedIn());
    case Link::Twitter:
        return Format(AppResources::LabelErrorOpeningUrl(), AppResources::Twitter());
    case Link::Facebook:
        return Format(AppResources::LabelErrorOpeningUrl(), AppResources::Facebook());
    }
    return std::nullopt;
}

} // namespace Vontarel::ViewModels::Shell
