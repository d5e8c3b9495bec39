#include "ViewModels/Shared/SearchableList.h"

#include <QLocale>
#include <QSet>

namespace Vontarel::ViewModels {

SearchableList::SearchableList(Matcher matcher, QObject* parent)
    : QAbstractListModel(parent)
    , _matcher(std::move(matcher))
{
}

void SearchableList::SetItems(QList<QObject*> items)
{
    const int before = Count();
    if (!_shown.isEmpty()) {
        beginRemoveRows({}, 0, int(_shown.size()) - 1);
        _shown.clear();
        endRemoveRows();
    }
    const auto old = std::exchange(_items, std::move(items));
    for (auto* row : _items)
        row->setParent(this);
    // A view lets go of its delegates when it next lays out, and they read their row until then; a tap on an old
    // row may still be at work too. So the old rows stand down until the load after this one.
    for (auto* row : std::exchange(_retired, {}))
        row->deleteLater();
    for (auto* row : old)
        if (!_items.contains(row))
            _retired.append(row);
    const auto wanted = Matching();
    if (!wanted.isEmpty()) {
        beginInsertRows({}, 0, int(wanted.size()) - 1);
        _shown = wanted;
        endInsertRows();
    }
    if (Count() != before)
        emit countChanged();
}

void SearchableList::SetSearchText(const QString& text)
{
    if (text == _searchText && text.isNull() == _searchText.isNull())
        return;
    _searchText = text;
    emit searchTextChanged();
    Show(Matching());
}

QList<QObject*> SearchableList::Matching() const
{
    if (_searchText.isEmpty())
        return _items;
    const QString lowerSearch = QLocale().toLower(_searchText);
    QList<QObject*> matching;
    for (auto* row : _items)
        if (_matcher(*row, lowerSearch))
            matching.append(row);
    return matching;
}

void SearchableList::Show(const QList<QObject*>& wanted)
{
    const int before = Count();
    // Both lists are subsequences of the items in their order: first drop the rows no longer wanted, runs from
    // the end, then what is left is a subsequence of the wanted rows, and the missing runs go in front to back.
    const QSet<QObject*> keep(wanted.begin(), wanted.end());
    for (int last = int(_shown.size()) - 1; last >= 0;) {
        if (keep.contains(_shown[last])) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !keep.contains(_shown[first - 1]))
            --first;
        beginRemoveRows({}, first, last);
        _shown.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    for (int at = 0; at < wanted.size();) {
        if (at < _shown.size() && _shown[at] == wanted[at]) {
            ++at;
            continue;
        }
        int end = at;
        while (end < wanted.size() && (at >= _shown.size() || _shown[at] != wanted[end]))
            ++end;
        beginInsertRows({}, at, end - 1);
        for (int index = at; index < end; ++index)
            _shown.insert(index, wanted[index]);
        endInsertRows();
        at = end;
    }
    if (Count() != before)
        emit countChanged();
}

int SearchableList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant SearchableList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != RowRole)
        return {};
    return QVariant::fromValue(_shown[index.row()]);
}

QHash<int, QByteArray> SearchableList::roleNames() const
{
    return {{RowRole, "row"}};
}

bool Contains(const QString& text, const QString& lowerSearch)
{
    return QLocale().toLower(text).contains(lowerSearch);
}

} // namespace Vontarel::ViewModels
