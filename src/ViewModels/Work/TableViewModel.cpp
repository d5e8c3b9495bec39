#include "ViewModels/Work/TableViewModel.h"

#include "Resx/AppResources.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

TableViewModel::TableViewModel(ScreenContext screen, std::shared_ptr<Models::Table> table, bool canEdit,
                               QObject* parent)
    : QObject(parent)
    , _screen(screen)
    , _table(std::move(table))
    , _canEdit(canEdit)
{
}

TableViewModel::~TableViewModel() = default;

QString TableViewModel::Description() const
{
    if (_table->TableDescription.trimmed().isEmpty())
        return AppResources::LabelNoTableDescription();
    return _table->TableDescription;
}

} // namespace Vontarel::ViewModels
