/*
 * Presents one issue record as the texts, colour and flags of a list row, reading the record in
 * each getter. Only the folded search texts are kept: Matches builds them on first use and Refresh
 * throws them away, so a change to the record needs a call to Refresh before a search can see it.
 */
#include "ViewModels/Issues/IssueListIemViewModel.h"

#include "Converters/StatusConverters.h"
#include "Core/Text.h"
#include "ViewModels/Shared/SearchableList.h"

namespace Vontarel::ViewModels {

// The formatter is held by reference and must outlive the row.
IssueListIemViewModel::IssueListIemViewModel(std::shared_ptr<Models::Issue> issue, const App::DateFormatter& dates,
                                             QObject* parent)
    : QObject(parent)
    , _issue(std::move(issue))
    , _dates(dates)
{
}

QString IssueListIemViewModel::Description() const
{
    return FlattenText(_issue->IssueDescription);
}

QString IssueListIemViewModel::Status() const
{
    return SplitCamelCase(GetDescription(_issue->IssueOwnerStatus));
}

QColor IssueListIemViewModel::StatusColor() const
{
    return Converters::IssueStatusRespondentColor(Status());
}

QString IssueListIemViewModel::DueDate() const
{
    return _dates.ShortFormatedDateTime(_issue->DueBy);
}

bool IssueListIemViewModel::HasFiles() const
{
    return _issue->Files && !_issue->Files->isEmpty();
}

bool IssueListIemViewModel::HasNotes() const
{
    return _issue->Notes && !_issue->Notes->isEmpty();
}

bool IssueListIemViewModel::Matches(const QString& foldedSearch) const
{
    if (!_searchTexts) {
        QStringList texts;
        for (const QString& text :
             {IssueIdentifier(), Description(), AssignedPerson(), AssociatedWith(), Status(), DueDate(), Priority()})
            if (!IsBlank(text))
                texts.append(SearchFold(text));
        _searchTexts = std::move(texts);
    }
    return std::any_of(_searchTexts->begin(), _searchTexts->end(),
                       [&](const QString& text) { return text.contains(foldedSearch); });
}

void IssueListIemViewModel::Refresh()
{
    // Dropped before the signal, so that a handler which searches again does not match against the
    // old texts.
    _searchTexts.reset();
    emit changed();
}

} // namespace Vontarel::ViewModels
