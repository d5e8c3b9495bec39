#include "ScreensFixture.h"

#include "Client/ProjectsClient.h"
#include "Controls/Popups/PopupStack.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QDir>
#include <QFile>

#include <algorithm>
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

void ScreensTest::OpenHospital(const QString& email)
{
    Start();
    SignIn(email);
    app->OpenProject(Hospital);
}

std::shared_ptr<ViewModels::ProjectRecords> ScreensTest::Records()
{
    return app->OpenedProject().value<std::shared_ptr<ViewModels::ProjectRecords>>();
}

QQuickItem& ScreensTest::Control(const QString& name)
{
    QQuickItem* found = nullptr;
    if (!Ui().WaitUntil([&] {
            const auto all = Ui().FindAll([&](QQuickItem& item) {
                return item.inherits("QQuickAbstractButton") && UiDriver::IsShown(item)
                       && UiDriver::AccessibleName(item) == name;
            });
            found = all.isEmpty() ? nullptr : all.last();
            return found != nullptr;
        }))
        throw Error("No control " + name + " shows.");
    return *found;
}

QString ScreensTest::PictureFolder()
{
    const QString folder = device.Home() + "/Pictures";
    QDir().mkpath(folder);
    QDir().mkpath(device.Home() + "/config");
    QFile dirs(device.Home() + "/config/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write(QString("XDG_PICTURES_DIR=\"%1\"\n").arg(folder).toUtf8());
    return folder;
}

void ScreensTest::Pick(const QString& name)
{
    app->PickPicture(name);
}

void ScreensTest::ChooseTab(const QString& title)
{
    QQuickItem* tab = nullptr;
    if (!Ui().WaitUntil([&] {
            const auto tabs = Ui().FindAll([&](QQuickItem& item) {
                return item.inherits("QQuickTabButton") && UiDriver::AccessibleName(item) == title;
            });
            tab = tabs.isEmpty() ? nullptr : tabs.last();
            return tab != nullptr;
        }))
        throw Error("No tab " + title + " shows.");
    Ui().Tap(*tab);
}

QStringList ScreensTest::ShownRows(const QString& type)
{
    QList<QQuickItem*> rows = Ui().FindAll([&](QQuickItem& item) {
        return QString(item.metaObject()->className()).startsWith(type) && UiDriver::IsShown(item);
    });
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
    QStringList names;
    for (auto* row : rows)
        names.append(UiDriver::AccessibleName(*row));
    return names;
}

} // namespace Vontarel::Testing
