#pragma once

#include "App/IPhotoPickerService.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

/// Picks a JPEG or PNG picture with a file dialog over the app's window, starting in the user's picture folder,
/// and reads it whole.
namespace Vontarel::Desktop {

class PhotoPicker final : public App::IPhotoPickerService
{
public:
    /// The extensions offered, in either case: cameras name their files ".JPG".
    static const QStringList Extensions;

    /// `startFolder` empty: the user's picture folder.
    PhotoPicker(QQmlEngine& engine, QQuickWindow& window, QString startFolder = {});

    Async<std::optional<App::SelectedImage>> SelectImageAsync() override;

private:
    QPointer<QQmlEngine> _engine;
    QPointer<QQuickWindow> _window;
    QString _startFolder;
};

} // namespace Vontarel::Desktop
