#pragma once

#include "App/ILauncher.h"
#include "App/INavigator.h"
#include "App/ObservableObject.h"
#include "App/SignInState.h"

#include <QQmlEngine>
#include <QVariantList>

/// The main menu: its five entries, and what each does. An entry is told by its place in the list, so that two
/// entries whose texts happen to be equal still do their own work. What needs a dialog comes back as an outcome
/// for the page to show.
namespace Vontarel::ViewModels::Shell {

struct MenuEntry
{
    Q_GADGET
    Q_PROPERTY(QString Name MEMBER Name CONSTANT)
    Q_PROPERTY(QString Icon MEMBER Icon CONSTANT)
    Q_PROPERTY(bool IsModal MEMBER IsModal CONSTANT)

public:
    QString Name;
    QString Icon; ///< one glyph of the icon font
    bool IsModal = false;
};

class MainMenuViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page.")
    Q_PROPERTY(QVariantList MainMenuEntries READ MainMenuEntries CONSTANT)

public:
    enum class Entry { LoadProjects, About, Logout, EmailLogs, VisitWebsite };
    Q_ENUM(Entry)

    /// What the page shows after an entry did its work.
    enum class Outcome { Done, LogoutRefused, PortalNotOpened, AskForLogExplanation };

    MainMenuViewModel(App::SignInState& signIn, Client::IVontarelClient& client, App::INavigator& navigator,
                      App::ILauncher& launcher, QObject* parent = nullptr);

    QVariantList MainMenuEntries() const;
    const QList<MenuEntry>& Entries() const { return _entries; }

    /// Runs the entry at `index` of the list; an index outside it does nothing.
    Async<Outcome> SelectAsync(int index);
    /// Whether a log-out now would first wait for writes on their way, which may take as long as a request may.
    bool LogoutWaitsForWrites() const;

    /// The web portal's sign-in page.
    static QUrl WebPortalLogin();

private:
    Async<Outcome> LogoutAsync();

    App::SignInState& _signIn;
    Client::IVontarelClient& _client;
    App::INavigator& _navigator;
    App::ILauncher& _launcher;
    QList<MenuEntry> _entries;
};

} // namespace Vontarel::ViewModels::Shell
