/*
 * Declares the details page that joins two inputs, the records held by its base and a sub-system
 * of its own, into one view model.
 */
#pragma once

// A sub-system's fields.

#include "ViewModels/Systems/SubSystemDetailsViewModel.h"
#include "Views/Systems/RecordDetailsPage.h"

namespace Vontarel::Views::Systems {

class SubSystemDetailsPage : public RecordDetailsPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::SubSystemDetailsViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the sub-system's record, one of the project's own.
    Q_PROPERTY(QVariant subSystem READ SubSystem WRITE SetSubSystem)

public:
    explicit SubSystemDetailsPage(QQuickItem* parent = nullptr);

    ViewModels::SubSystemDetailsViewModel* ViewModel() const { return _viewModel; }
    QVariant SubSystem() const;
    void SetSubSystem(const QVariant& subSystem);

protected:
    // Called from both setters, so it must cope with the other input still being null.
    void InputsChanged() override;

private:
    // Once it holds a record, later writes to the property are ignored.
    std::shared_ptr<Models::SubSystem> _subSystem;
    // Null until both inputs are in, then not replaced.
    ViewModels::SubSystemDetailsViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Systems
