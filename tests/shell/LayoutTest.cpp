/*
 * Walks one running app through its login, project list, menu and about screens, taking a picture
 * of each at four window sizes, and checks the message shown when there is no camera. Each screen
 * starts from the state the one before left.
 */
#include "App/ICameraService.h"
#include "ShellFixture.h"

namespace Vontarel::Testing {
namespace {

using Layout = ShellTest;

TEST_F(Layout, EveryScreenFitsFromSmallToLargeAndPortrait)
{
    Start();
    const QList<QSize> sizes{{800, 600}, {1280, 800}, {1920, 1200}, {600, 960}};
    const auto shoot = [&](const QString& screen) {
        for (const QSize size : sizes) {
            app->Ui().Resize(size);
            const QString name = QStringLiteral("shell-%1-%2x%3").arg(screen).arg(size.width()).arg(size.height());
            if (screen != "about")
                ExpectSound(app->Ui(), name);
            app->Ui().Screenshot(name);
        }
    };
    // Markup as name and password fails the sign-in, so the login screen is checked with its
    // notice showing.
    app->Enter(AppResources::LabelUserName(), "<img src=x>");
    app->Enter(AppResources::LabelPassword(), "<b>x</b>");
    app->Tap(AppResources::ButtonLogin());
    app->Ui().Get(AppResources::LabelLoginFailed());
    shoot("login");
    for (const QString& entry : {AppResources::LabelUserName(), AppResources::LabelPassword()})
        app->Ui().Get(entry).setProperty("text", QString());
    SignIn();
    // The one change left waiting gives the badge of 1 looked for next; the server stays offline
    // from here on.
    ChangeTaskOffline(*OpenProject());
    app->Ui().Get(Badge(1));
    shoot("projects");
    app->Tap(AppResources::TitleMainMenu());
    shoot("menu");
    app->Ui().Press(Qt::Key_Escape);
    ChooseFromMenu(AppResources::MenuItemAbout());
    app->Ui().Get(AppResources::ButtonDone());
    shoot("about");
}

TEST_F(Layout, WithoutACameraThePhotoIsRefusedWithTheMessage)
{
    Start();
    SignIn();
    EXPECT_FALSE(Await(app->Context().Camera().TakePhotoAsync()));
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return app->Shows(AppResources::LabelCameraNotAvailable()); }));
    app->Ui().Screenshot("shell-no-camera");
    app->Dismiss(AppResources::LabelCameraNotAvailable());
}

} // namespace
} // namespace Vontarel::Testing
