#pragma once

#include "App/ILauncher.h"
#include "App/ObservableObject.h"

#include <QQmlEngine>

/// The about page: the version it shows and the maker's links. A link that no program takes comes back as the
/// message to show.
namespace Vontarel::ViewModels::Shell {

class AboutViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page.")
    Q_PROPERTY(QString ApplicationVersion READ ApplicationVersion CONSTANT)

public:
    enum class Link { Email, Homepage, LinkedIn, Twitter, Facebook };
    Q_ENUM(Link)

    /// `version` is the app's own, of which the first three numbers show.
    AboutViewModel(App::ILauncher& launcher, const QString& version, QObject* parent = nullptr);

    QString ApplicationVersion() const { return _applicationVersion; }

    static QUrl Address(Link link);
    /// None when the link opened; else the error to show.
    std::optional<QString> Open(Link link) const;

private:
    App::ILauncher& _launcher;
    QString _applicationVersion;
};

} // namespace Vontarel::ViewModels::Shell
