#include "ScreensFixture.h"

#include "Client/ProjectsClient.h"

#include <iostream>

namespace Vontarel::Testing {

ScreensTest::~ScreensTest()
{
    app.reset();
    if (HasFailure())
        std::cerr << "The app's log:\n" << device.Log().toStdString() << '\n';
}

void ScreensTest::Start()
{
    app = std::make_unique<AppDriver>(device, server);
}

void ScreensTest::Restart()
{
    app.reset();
    Start();
}

void ScreensTest::SignIn(const QString& email)
{
    app->SignIn(email, server.Password());
}

void ScreensTest::OpenProject(const QString& name)
{
    app->Tap(name);
    app->Ui().Get(AppResources::TitleSystems());
}

QString ScreensTest::FirstProject() const
{
    return {};
}

} // namespace Vontarel::Testing
