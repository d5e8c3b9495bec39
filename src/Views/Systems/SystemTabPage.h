#pragma once

// A system's tabs under its name.

#include "ViewModels/Systems/SystemTabViewModel.h"
#include "Views/Systems/RecordTabPage.h"

namespace Vontarel::Views::Systems {

class SystemTabPage : public RecordTabPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::SystemTabViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the system's record, one of the project's own.
    Q_PROPERTY(QVariant system READ System WRITE SetSystem)

public:
    explicit SystemTabPage(QQuickItem* parent = nullptr);

    ViewModels::SystemTabViewModel* ViewModel() const { return _viewModel; }
    QVariant System() const;
    void SetSystem(const QVariant& system);

protected:
    void InputsChanged() override;
    void componentComplete() override;

private:
    std::shared_ptr<Models::System> _system;
    ViewModels::SystemTabViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Systems
