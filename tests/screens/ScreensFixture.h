#pragma once

#include "Resx/AppResources.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/ui/AppDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Vontarel::ViewModels {
class ProjectRecords;
}

namespace Vontarel::Testing {

using Resx::AppResources;

/// The demo project with issues, notes and photos on its systems.
inline const QString Hospital = QStringLiteral("St Aldhelm Hospital \u2013 Plant Room Upgrade");

/// A text typed into a search bar and the rows that it leaves on show.
struct SearchCase
{
    QString Typed;
    QStringList Shown;
};

/// The project screens through the real app in a real window, on a device of its own, against the development
/// server with the demo projects.
class ScreensTest : public testing::Test
{
protected:
    /// On the development server with that project set: the demo, or the demo with hard texts.
    explicit ScreensTest(const QString& projectSet = QStringLiteral("demo"))
        : server(projectSet)
    {
    }
    ~ScreensTest() override;

    void Start();
    void Restart();
    /// Signs in through the login page, or waits for the project list where the sign-in was kept.
    void SignIn(const QString& email = QStringLiteral("alex.morgan@northbridge.example"));
    /// Taps the project's row and waits for its tab page.
    void OpenProject(const QString& name);
    /// The name of the demo project the list shows first.
    QString FirstProject() const;

    UiDriver& Ui() { return app->Ui(); }
    /// Starts the app, signs in and opens the hospital, and waits until the download's busy dialog has gone: it
    /// takes every tap while it stands.
    void OpenHospital(const QString& email = QStringLiteral("alex.morgan@northbridge.example"));
    /// The open project's records, as its tab page holds them.
    std::shared_ptr<ViewModels::ProjectRecords> Records();
    /// The shown button named so, of the pages or the popups: a form's button, say, where a title shares its text.
    QQuickItem& Control(const QString& name);
    /// Where the file picker opens: the device's picture folder, as the desktop's user folders name it.
    QString PictureFolder();
    /// Picks the file in the picker's dialog, as a user does.
    void Pick(const QString& name);
    /// Chooses the shown tab of that title.
    void ChooseTab(const QString& title);
    /// The accessible names of the shown rows of that QML type ("IssueRow"), top to bottom.
    QStringList ShownRows(const QString& type);
    /// Types each case's text into the search bar with that placeholder, key by key into the emptied bar, and
    /// expects `rows` to read the case's rows. The bar is emptied again at the end.
    void ExpectSearches(const QString& placeholder, const std::function<QStringList()>& rows,
                        const QList<SearchCase>& cases);
    /// On the details page on show, through its Hours row's editor typed into key by key: "3,75" is saved as 3.75
    /// where the desktop's language writes a decimal comma, and elsewhere stays as typed while Save is refused and
    /// the hours are left alone; "2.5" is saved in every language. A save goes in one PUT whose path holds `route`,
    /// shows in the row, and reaches the device's row of `table` that `where` selects.
    void ExpectHoursEditedInTheUsersDecimalMark(const QString& route, const QString& table, const QString& where);
    /// The JSON bodies of the requests with that method whose path holds `route`, oldest first.
    QList<QJsonObject> Bodies(const QString& method, const QString& route) const;

    Device device;
    DevServer server;
    std::unique_ptr<AppDriver> app;
};

} // namespace Vontarel::Testing
