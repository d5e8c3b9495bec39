#include "Core/Text.h"
#include "ShellFixture.h"
#include "ViewModels/Shell/MainMenuViewModel.h"

namespace Vontarel::Testing {
namespace {

class Menu : public ShellTest
{
protected:
    /// The name of what has the keyboard: the control that Return or Space would press.
    QString Focused() const
    {
        const QQuickItem* item = app->Ui().Window().activeFocusItem();
        return item ? UiDriver::AccessibleName(*item) : QString();
    }
    /// The entry that shows the keyboard's frame; none when no entry does.
    QString Framed() const
    {
        for (const QString& entry : Entries()) {
            const QQuickItem* row = app->Ui().Find(entry);
            if (row && row->property("visualFocus").toBool())
                return entry;
        }
        return {};
    }
    bool MenuOpen() const { return app->Ui().Find(AppResources::MenuItemLogout()) != nullptr; }
    /// Tabs to the menu button, as a user without a mouse does, and presses it with Space.
    void OpenMenuByKeyboard()
    {
        for (int tab = 0; tab < 40 && Focused() != AppResources::TitleMainMenu(); ++tab)
            app->Ui().Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), AppResources::TitleMainMenu());
        app->Ui().Press(Qt::Key_Space);
        ASSERT_TRUE(MenuOpen());
    }
    static QStringList Entries()
    {
        return {AppResources::MenuItemLoadProjects(), AppResources::MenuItemAbout(), AppResources::MenuItemLogout(),
                AppResources::MenuItemEmailLogs(), AppResources::MenuItemVisitWebsite()};
    }
};

TEST_F(Menu, AboutShowsTheVersionOpensLinksThroughTheLauncherAndCloses)
{
    Start();
    SignIn();
    ChooseFromMenu(AppResources::MenuItemAbout());
    app->Ui().Get(Format(AppResources::LabelAppVersion(), "1.0.0"));

    app->Tap(AppResources::LinkedIn());
    ASSERT_EQ(app->Launcher().Opened.size(), 1);
    EXPECT_EQ(app->Launcher().Opened.last().host(), "www.linkedin.com");
    EXPECT_FALSE(app->Shows(AppResources::TitleError()));

    app->Launcher().Answer = false;
    const struct
    {
        QString Control;
        QString Message;
        QString Scheme;
    } refused[] = {
        {AppResources::ButtonEmailSupport(), AppResources::LabelErrorOpeningEmail(), "mailto"},
        {AppResources::Facebook(), Format(AppResources::LabelErrorOpeningUrl(), "Facebook"), "https"},
        {AppResources::TextWebAddress(), Format(AppResources::LabelErrorOpeningUrl(), "Vontarel"), "https"},
    };
    for (const auto& each : refused) {
        app->Tap(each.Control);
        app->Dismiss(each.Message);
        EXPECT_EQ(app->Launcher().Opened.last().scheme(), each.Scheme) << each.Control.toStdString();
    }

    app->Tap(AppResources::ButtonDone());
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(AppResources::ButtonEmailSupport()); }));
    app->WaitForProjectList();
}

TEST_F(Menu, WorksByKeyboard)
{
    Start();
    SignIn();
    app->Tap(AppResources::TitleMainMenu());
    // A tap frames no entry; the first Tab frames the first, the next Tab the second, and Enter runs it.
    app->Ui().Press(Qt::Key_Tab);
    app->Ui().Press(Qt::Key_Tab);
    app->Ui().Press(Qt::Key_Return);
    app->Ui().Get(AppResources::ButtonEmailSupport());
    // The page's focus is on "Done", which Space presses, as any button.
    app->Ui().Press(Qt::Key_Space);
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(AppResources::ButtonEmailSupport()); }));

    app->Tap(AppResources::TitleMainMenu());
    app->Ui().Press(Qt::Key_Escape);
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(AppResources::MenuItemLogout()); }));
}

// The entry that had the keyboard at one opening is not armed at the next: Return runs only a framed entry, and
// after a tap none is framed until the first Tab.
TEST_F(Menu, EveryOpeningByTapStartsWithNothingChosen)
{
    Start();
    SignIn();
    for (const QString& earlier : {AppResources::MenuItemLogout(), AppResources::MenuItemVisitWebsite()}) {
        SCOPED_TRACE(earlier.toStdString());
        app->Tap(AppResources::TitleMainMenu());
        for (int tab = 0; tab < 5 && Framed() != earlier; ++tab)
            app->Ui().Press(Qt::Key_Tab);
        ASSERT_EQ(Framed(), earlier);
        app->Ui().Press(Qt::Key_Escape);
        ASSERT_FALSE(MenuOpen());

        app->Tap(AppResources::TitleMainMenu());
        EXPECT_EQ(Framed(), QString());
        EXPECT_FALSE(Entries().contains(Focused())) << Focused().toStdString();
        if (earlier == AppResources::MenuItemLogout())
            app->Ui().Screenshot("menu-opened-by-tap");
        app->Ui().Press(Qt::Key_Return);
        app->Ui().Press(Qt::Key_Space);
        EXPECT_TRUE(MenuOpen());
        EXPECT_EQ(app->Ui().Find(AppResources::ButtonLogin()), nullptr);
        EXPECT_TRUE(app->Context().SignIn().GetAuthToken());
        EXPECT_TRUE(app->Launcher().Opened.isEmpty());

        app->Ui().Press(Qt::Key_Tab);
        EXPECT_EQ(Framed(), AppResources::MenuItemLoadProjects());
        app->Ui().Press(Qt::Key_Escape);
        ASSERT_FALSE(MenuOpen());
    }
}

// Opened from the keyboard the menu frames its first entry, whatever an earlier opening left; the arrows and Tab
// move the frame as in any list, round from the last entry to the first, and Return runs the framed one.
TEST_F(Menu, OpenedByKeyboardFramesTheFirstEntryAndTheArrowsMoveTheFrame)
{
    Start();
    SignIn();
    app->Tap(AppResources::TitleMainMenu());
    app->Ui().Press(Qt::Key_Tab);
    app->Ui().Press(Qt::Key_Tab);
    app->Ui().Press(Qt::Key_Escape);

    OpenMenuByKeyboard();
    EXPECT_EQ(Framed(), AppResources::MenuItemLoadProjects());
    app->Ui().Screenshot("menu-opened-by-keyboard");
    const struct
    {
        Qt::Key Key;
        QString Framed;
    } moves[] = {
        {Qt::Key_Down, AppResources::MenuItemAbout()},      {Qt::Key_Down, AppResources::MenuItemLogout()},
        {Qt::Key_Up, AppResources::MenuItemAbout()},        {Qt::Key_Up, AppResources::MenuItemLoadProjects()},
        {Qt::Key_Up, AppResources::MenuItemVisitWebsite()}, {Qt::Key_Down, AppResources::MenuItemLoadProjects()},
        {Qt::Key_Tab, AppResources::MenuItemAbout()},       {Qt::Key_Backtab, AppResources::MenuItemLoadProjects()},
    };
    for (const auto& move : moves) {
        app->Ui().Press(move.Key);
        EXPECT_EQ(Framed(), move.Framed) << move.Key;
        EXPECT_EQ(Focused(), move.Framed) << move.Key;
    }
    app->Ui().Press(Qt::Key_Return);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(app->Ui().WaitUntil([&] {
        return device.Log().contains(QString("User clicked %1 on the menu.").arg(AppResources::MenuItemLoadProjects()));
    }));
    app->WaitForProjectList();

    // Return runs the entry that the arrows framed, and the next opening from the keyboard starts at the top again.
    OpenMenuByKeyboard();
    app->Ui().Press(Qt::Key_Down);
    app->Ui().Press(Qt::Key_Return);
    app->Ui().Get(AppResources::ButtonEmailSupport());
    app->Tap(AppResources::ButtonDone());
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !app->Ui().Find(AppResources::ButtonEmailSupport()); }));
    OpenMenuByKeyboard();
    EXPECT_EQ(Framed(), AppResources::MenuItemLoadProjects());
}

// The open menu keeps the keyboard as a dialog does: Tab and Shift+Tab go round its entries however often they
// are pressed, and Escape or Back closes it over the project page, which stays.
TEST_F(Menu, KeepsTheKeyboardAndEscapeOrBackClosesItAndNothingElse)
{
    Start();
    SignIn();
    app->OpenProject("St Aldhelm Hospital");
    for (const auto close : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::AltModifier, Qt::Key_Left)}) {
        SCOPED_TRACE(close.toCombined());
        app->Tap(AppResources::TitleMainMenu());
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
            for (int press = 0; press < 12; ++press) {
                app->Ui().Press(key);
                ASSERT_TRUE(Entries().contains(Focused()))
                    << key << " " << press << " left for " << Focused().toStdString();
                EXPECT_EQ(Framed(), Focused());
            }
        app->Ui().Press(close.key(), close.keyboardModifiers());
        EXPECT_FALSE(MenuOpen());
        app->Ui().Settle();
        EXPECT_TRUE(app->Ui().Find(AppResources::TitleWork())) << "the project page has gone";
        EXPECT_TRUE(app->Ui().Find(AppResources::ButtonBack())) << "the project page has gone";
    }
}

TEST_F(Menu, TheWebPortalOpensItsSignInPageOrSaysWhyNot)
{
    Start();
    SignIn();
    ChooseFromMenu(AppResources::MenuItemVisitWebsite());
    ASSERT_EQ(app->Launcher().Opened.size(), 1);
    EXPECT_EQ(app->Launcher().Opened.last().path(), "/Account/Login");

    app->Launcher().Answer = false;
    ChooseFromMenu(AppResources::MenuItemVisitWebsite());
    app->Dismiss(Format(AppResources::LabelErrorOpeningUrl(), AppResources::Vontarel()));
}

TEST_F(Menu, LoadProjectsGoesToTheListWhileSignedInAndToTheLoginPageAfterLogout)
{
    Start();
    SignIn();
    ChooseFromMenu(AppResources::MenuItemLoadProjects());
    app->WaitForProjectList();

    ChooseFromMenu(AppResources::MenuItemLogout());
    app->Ui().Get(AppResources::ButtonLogin());
    EXPECT_FALSE(app->Context().SignIn().GetAuthToken());
    EXPECT_FALSE(app->Context().SignIn().GetUserInfo());
    EXPECT_FALSE(app->Context().Facade().CurrentUser());

    // The login page shows no menu, but nothing else may bring the account back either.
    auto& context = app->Context();
    ViewModels::Shell::MainMenuViewModel menu(context.SignIn(), context.Facade(), context.Navigator(),
                                              context.Launcher());
    Await(menu.SelectAsync(static_cast<int>(ViewModels::Shell::MainMenuViewModel::Entry::LoadProjects)));
    app->Ui().Get(AppResources::ButtonLogin());
    EXPECT_EQ(app->Ui().Find(AppResources::PageTitleProjectsList()), nullptr);

    Restart();
    app->Ui().Get(AppResources::ButtonLogin());
}

} // namespace
} // namespace Vontarel::Testing
