/*
 * Turns one shared task record into the texts, colours and flags of a list row. Each getter reads
 * the record when called, so a changed record needs only a refresh signal, not a new row.
 */
#include "ViewModels/Work/WorkListItem.h"

#include "Converters/StatusConverters.h"
#include "Core/Text.h"

namespace Vontarel::ViewModels {

namespace {

// The list is reached through a pointer that may be null, so it is tested before it is opened;
// null and empty both count as none.
template <typename Record>
bool HasAny(const Models::ChildList<Record>& list)
{
    return list && !list->isEmpty();
}

} // namespace

// The formatter is kept by reference and must outlive the row.
WorkListItem::WorkListItem(std::shared_ptr<Models::Task> task, const App::DateFormatter& dates, QObject* parent)
    : QObject(parent)
    , _task(std::move(task))
    , _dates(dates)
{
}

QString WorkListItem::Description() const
{
    return FlattenText(_task->TaskDescription);
}

QString WorkListItem::Status() const
{
    return Converters::TaskStatusToText(GetDescription(_task->TaskStatus));
}

QColor WorkListItem::StatusColor() const
{
    return Converters::TaskStatusToColor(GetDescription(_task->TaskStatus));
}

QColor WorkListItem::StatusTextColor() const
{
    return Converters::TaskStatusToTextColor(GetDescription(_task->TaskStatus));
}

QString WorkListItem::DueDate() const
{
    return _dates.ShortFormatedDateTime(_task->DueDate);
}

bool WorkListItem::HasTables() const
{
    return HasAny(_task->Tables);
}

bool WorkListItem::HasFiles() const
{
    return HasAny(_task->Files);
}

bool WorkListItem::HasNotes() const
{
    return HasAny(_task->Notes);
}

} // namespace Vontarel::ViewModels
