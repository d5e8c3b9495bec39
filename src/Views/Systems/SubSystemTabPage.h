#pragma once

// A sub-system's tabs under its name.

#include "ViewModels/Systems/SubSystemTabViewModel.h"
#include "Views/Systems/RecordTabPage.h"

namespace Vontarel::Views::Systems {

class SubSystemTabPage : public RecordTabPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::SubSystemTabViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the sub-system's record, one of the project's own.
    Q_PROPERTY(QVariant subSystem READ SubSystem WRITE SetSubSystem)

public:
    explicit SubSystemTabPage(QQuickItem* parent = nullptr);

    ViewModels::SubSystemTabViewModel* ViewModel() const { return _viewModel; }
    QVariant SubSystem() const;
    void SetSubSystem(const QVariant& subSystem);

protected:
    void InputsChanged() override;
    void componentComplete() override;

private:
    std::shared_ptr<Models::SubSystem> _subSystem;
    ViewModels::SubSystemTabViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Systems
