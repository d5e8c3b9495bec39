#pragma once

#include "App/BaseViewModel.h"

#include <QQmlEngine>

/// The page that a sign-in leads to, where the list of projects goes. For now it carries the navigation bar: the
/// title and the count of changes that wait for the server.
namespace Vontarel::ViewModels::Shell {

class ProjectsListViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page.")

public:
    ProjectsListViewModel(const App::SignInState& signIn, Messaging::MessageHub& hub, QObject* parent = nullptr);
};

} // namespace Vontarel::ViewModels::Shell
