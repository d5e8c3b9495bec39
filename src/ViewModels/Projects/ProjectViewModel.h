#pragma once
// The opened project's tab page: its header and which tabs it has. Building it makes the project's zone the one
// every screen shows dates in, before the tabs' own view models format any. The role is read once: the tabs
// never change while the page lives.
#include "App/BaseViewModel.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class ProjectRecords;

class ProjectViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the project tab page")
    Q_PROPERTY(bool showsSystems READ ShowsSystems CONSTANT)

public:
    ProjectViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records, QObject* parent = nullptr);
    ~ProjectViewModel() override;

    const std::shared_ptr<ProjectRecords>& Records() const { return _records; }
    /// Everyone but a guest has the systems tree; a privileged guest browses it without editing.
    bool ShowsSystems() const { return _showsSystems; }

private:
    std::shared_ptr<ProjectRecords> _records;
    bool _showsSystems = false;
};

} // namespace Vontarel::ViewModels
