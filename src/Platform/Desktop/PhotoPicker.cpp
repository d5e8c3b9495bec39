#include "Platform/Desktop/PhotoPicker.h"

#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/Settlement.h"
#include "Platform/Desktop/WholeFile.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QStandardPaths>

namespace Vontarel::Desktop {
namespace {

const QUrl DialogSource(QStringLiteral("qrc:/vontarel/platform/PhotoDialog.qml"));

QString NameFilter()
{
    QStringList globs;
    for (const QString& extension : PhotoPicker::Extensions)
        globs << '*' + extension << '*' + extension.toUpper();
    return "Images (" + globs.join(' ') + ')';
}

} // namespace

const QStringList PhotoPicker::Extensions{".jpg", ".jpeg", ".png"};

PhotoPicker::PhotoPicker(QQmlEngine& engine, QQuickWindow& window, QString startFolder)
    : _engine(&engine)
    , _window(&window)
    , _startFolder(startFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                         : std::move(startFolder))
{
}

Async<std::optional<App::SelectedImage>> PhotoPicker::SelectImageAsync()
{
    if (!_engine || !_window)
        throw Error("The picture picker has no window to show its dialog on.");
    QQmlComponent component(_engine, DialogSource);
    const std::unique_ptr<QObject> dialog(component.createWithInitialProperties({
        {"parentWindow", QVariant::fromValue(_window.data())},
        {"currentFolder", QUrl::fromLocalFile(_startFolder)},
        {"nameFilters", QStringList{NameFilter()}},
    }));
    if (!dialog)
        throw Error("Cannot make the picture picker: " + component.errorString());

    Settlement settlement;
    QObject::connect(dialog.get(), SIGNAL(accepted()), &settlement, SLOT(Accept()));
    QObject::connect(dialog.get(), SIGNAL(rejected()), &settlement, SLOT(Reject()));
    QObject::connect(_window, &QObject::destroyed, &settlement, &Settlement::Reject);
    QMetaObject::invokeMethod(dialog.get(), "open");
    co_await settlement.Wait();

    const QUrl file = dialog->property("selectedFile").toUrl();
    if (!settlement.IsAccepted() || file.isEmpty())
        co_return std::nullopt;
    const QString path = file.toLocalFile();
    Logger::Info("Picture picked: {0}.", QFileInfo(path).fileName());
    QByteArray data = co_await RunOnWorker([path] { return ReadWholeFile(path); });
    co_return App::SelectedImage{std::move(data), QFileInfo(path).fileName()};
}

} // namespace Vontarel::Desktop
