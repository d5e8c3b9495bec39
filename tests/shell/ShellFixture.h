#pragma once

#include "Client/ProjectsClient.h"
#include "Resx/AppResources.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/ui/AppDriver.h"

#include <gmock/gmock.h>

namespace Vontarel::Testing {

using Resx::AppResources;

inline const QString Alex = QStringLiteral("alex.morgan@northbridge.example");

/// One device with the app on it, and the development server it talks to.
class ShellTest : public testing::Test
{
protected:
    ShellTest() = default;

    void Start(AppSettings settings = {});
    /// Ends the app and starts it again on the same device.
    void Restart(AppSettings settings = {});
    void SignIn() { app->SignIn(Alex, server.Password()); }
    /// Opens the menu with its button and taps the entry.
    void ChooseFromMenu(const QString& entry);
    /// Downloads the first demo project into the store and opens it, as the project list does.
    std::shared_ptr<Models::Project> OpenProject();
    /// Changes a task while the server cannot be reached, and answers the offline prompt.
    void ChangeTaskOffline(const Models::Project& project);
    /// The name of the badge that shows `count` waiting changes.
    static QString Badge(int count);
    /// Whether a badge of waiting changes shows.
    bool BadgeShown() const;

    Device device;
    DevServer server;
    std::unique_ptr<AppDriver> app;
};

} // namespace Vontarel::Testing
