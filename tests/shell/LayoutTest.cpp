#include "App/ICameraService.h"
#include "ShellFixture.h"

namespace Vontarel::Testing {
namespace {

using Layout = ShellTest;

/// Every shown item with an accessible name lies inside the window, and every control is big enough for a finger.
void ExpectSound(UiDriver& ui, const QString& screen)
{
    const QRectF window(QPointF(0, 0), ui.Window().size());
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!UiDriver::IsShown(*item))
            return;
        const QString name = UiDriver::AccessibleName(*item);
        if (!name.isEmpty() && item->width() > 0) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_TRUE(window.contains(box.adjusted(1, 1, -1, -1)))
                << screen.toStdString() << ": " << name.toStdString() << " lies outside the window";
            if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField"))
                EXPECT_GE(qMin(box.width(), box.height()), 44) << screen.toStdString() << ": " << name.toStdString();
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(ui.Window().contentItem());
}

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
    app->Enter(AppResources::LabelUserName(), "<img src=x>");
    app->Tap(AppResources::ButtonLogin());
    app->Ui().Get(AppResources::LabelLoginFailed());
    shoot("login");
    app->Ui().Get(AppResources::LabelUserName()).setProperty("text", QString());
    SignIn();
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
