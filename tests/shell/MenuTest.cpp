#include "Core/Text.h"
#include "ShellFixture.h"
#include "ViewModels/Shell/MainMenuViewModel.h"

namespace Vontarel::Testing {
namespace {

using Menu = ShellTest;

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
    // The first entry has the focus; Tab goes to the next, Enter runs it.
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
