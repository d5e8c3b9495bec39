#include "Platform/Desktop/PhotoPicker.h"

#include "Controls/Popups/AnswerOf.h"
#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Platform/Desktop/PhotoPickerDialog.h"
#include "Platform/Desktop/WholeFile.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Vontarel_PlatformPlugin)

namespace Vontarel::Desktop {

const QStringList PhotoPicker::Extensions{".jpg", ".jpeg", ".png"};

PhotoPicker::PhotoPicker(Controls::PopupStack& popups, QString startFolder)
    : _popups(&popups)
    , _startFolder(startFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                         : std::move(startFolder))
{
}

Async<std::optional<App::SelectedImage>> PhotoPicker::SelectImageAsync()
{
    if (!_popups)
        throw Error("The picture picker has no window to show its dialog on.");
    const std::optional<QString> path
        = co_await Controls::AnswerOf<QString>(_popups, PhotoPickerDialog::Create(*_popups, _startFolder, Extensions));
    if (!path)
        co_return std::nullopt;
    const QString name = QFileInfo(*path).fileName();
    Logger::Info("Picture picked: {0}.", name);
    QByteArray data = co_await RunOnWorker([path = *path] { return ReadWholeFile(path); });
    co_return App::SelectedImage{std::move(data), name};
}

} // namespace Vontarel::Desktop
