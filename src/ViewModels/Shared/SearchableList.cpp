#include "ViewModels/Shared/SearchableList.h"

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
    auto old = std::exchange(_items, std::move(items));
    for (auto* row : _items)
        row->setParent(this);
    const QSet<QObject*> kept(_items.begin(), _items.end());
    old.removeIf([&](QObject* row) { return kept.contains(row); });
    Retire(std::move(old));
    const auto wanted = Matching();
    if (!wanted.isEmpty()) {
        beginInsertRows({}, 0, int(wanted.size()) - 1);
        _shown = wanted;
        endInsertRows();
    }
    if (Count() != before)
        emit countChanged();
}

void SearchableList::Append(QObject* row)
{
    if (!row || _items.contains(row))
        return;
    row->setParent(this);
    _items.append(row);
    if (!Matches(*row))
        return;
    beginInsertRows({}, int(_shown.size()), int(_shown.size()));
    _shown.append(row);
    endInsertRows();
    emit countChanged();
}

void SearchableList::Refresh(QObject* row)
{
    const auto at = _items.indexOf(row);
    if (at < 0)
        return;
    const bool shown = _shown.contains(row);
    if (shown == Matches(*row))
        return;
    if (shown) {
        const int index = int(_shown.indexOf(row));
        beginRemoveRows({}, index, index);
        _shown.removeAt(index);
        endRemoveRows();
    } else {
        // Its place among the rows on show: after every shown row that comes before it in the list.
        int index = 0;
        for (int before = 0; before < at; ++before)
            if (index < _shown.size() && _shown[index] == _items[before])
                ++index;
        beginInsertRows({}, index, index);
        _shown.insert(index, row);
        endInsertRows();
    }
    emit countChanged();
}

void SearchableList::Remove(QObject* row)
{
    if (!_items.removeOne(row))
        return;
    if (const auto index = _shown.indexOf(row); index >= 0) {
        beginRemoveRows({}, int(index), int(index));
        _shown.removeAt(index);
        endRemoveRows();
        emit countChanged();
    }
    Retire({row});
}

void SearchableList::Retire(QList<QObject*> rows)
{
    // A view lets go of its delegates when it next lays out, and they read their row until then; a tap on an old
    // row may still be at work too. So a dropped row stands down until the next change that drops rows.
    for (auto* row : std::exchange(_retired, std::move(rows)))
        row->deleteLater();
}

void SearchableList::SetSearchText(const QString& text)
{
    if (text == _searchText && text.isNull() == _searchText.isNull())
        return;
    _searchText = text;
    _foldedSearch = SearchFold(text);
    emit searchTextChanged();
    Show(Matching());
}

bool SearchableList::Matches(const QObject& row) const
{
    return _searchText.isEmpty() || _matcher(row, _foldedSearch);
}

QList<QObject*> SearchableList::Matching() const
{
    if (_searchText.isEmpty())
        return _items;
    QList<QObject*> matching;
    for (auto* row : _items)
        if (_matcher(*row, _foldedSearch))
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

QString SearchFold(const QString& text)
{
    return text.toCaseFolded();
}

bool Contains(const QString& text, const QString& foldedSearch)
{
    // A folded character folds to itself, so comparing case-blind against the folded search is the same test as
    // finding it in the folded text.
    return text.contains(foldedSearch, Qt::CaseInsensitive);
}

} // namespace Vontarel::ViewModels
