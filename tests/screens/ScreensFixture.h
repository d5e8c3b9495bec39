#pragma once

#include "Resx/AppResources.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/ui/AppDriver.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

using Resx::AppResources;

/// The project screens through the real app in a real window, on a device of its own, against the development
/// server with the demo projects.
class ScreensTest : public testing::Test
{
protected:
    ~ScreensTest() override;

    void Start();
    void Restart();
    /// Signs in through the login page, or waits for the project list where the sign-in was kept.
    void SignIn(const QString& email = QStringLiteral("alex.morgan@northbridge.example"));
    /// Taps the project's row and waits for its tab page.
    void OpenProject(const QString& name);
    /// The name of the demo project the list shows first.
    QString FirstProject() const;

    Device device;
    DevServer server;
    std::unique_ptr<AppDriver> app;
};

} // namespace Vontarel::Testing
