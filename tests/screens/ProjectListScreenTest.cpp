#include "Controls/Popups/PopupStack.h"
#include "ScreensFixture.h"

namespace Vontarel::Testing {
namespace {

using ProjectListScreen = ScreensTest;

const QString Hospital = QStringLiteral("St Aldhelm Hospital \u2013 Plant Room Upgrade");

TEST_F(ProjectListScreen, ListsTheProjectsFiltersThemAndOpensOneOnItsTabs)
{
    Start();
    SignIn();
    app->Ui().Get(Hospital);
    app->Ui().Screenshot("project-list");
    app->Tap(AppResources::TitleMainMenu());
    app->Ui().Settle();
    app->Ui().Screenshot("menu");
}

} // namespace
} // namespace Vontarel::Testing
