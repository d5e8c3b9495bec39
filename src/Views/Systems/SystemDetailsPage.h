#pragma once

// A system's fields, then its custom properties where the project keeps them.

#include "ViewModels/Systems/SystemDetailsViewModel.h"
#include "Views/Systems/RecordDetailsPage.h"

namespace Vontarel::Views::Systems {

class SystemDetailsPage : public RecordDetailsPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::SystemDetailsViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the system's record, one of the project's own.
    Q_PROPERTY(QVariant system READ System WRITE SetSystem)

public:
    explicit SystemDetailsPage(QQuickItem* parent = nullptr);

    ViewModels::SystemDetailsViewModel* ViewModel() const { return _viewModel; }
    QVariant System() const;
    void SetSystem(const QVariant& system);

protected:
    void InputsChanged() override;

private:
    std::shared_ptr<Models::System> _system;
    ViewModels::SystemDetailsViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Systems
