#pragma once

#include "App/ObservableObject.h"

#include <QQmlEngine>

/// The user name on the password recovery page. The service offers no route to reset a password, so nothing
/// reads it: the page only closes.
namespace Vontarel::ViewModels::Shell {

class PasswordRecoveryViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page.")
    Q_PROPERTY(QString UserName READ UserName WRITE SetUserName NOTIFY UserNameChanged)

public:
    explicit PasswordRecoveryViewModel(QString userName, QObject* parent = nullptr);

    QString UserName() const { return _userName; }
    bool SetUserName(QString userName);

signals:
    void UserNameChanged();

private:
    QString _userName;
};

} // namespace Vontarel::ViewModels::Shell
