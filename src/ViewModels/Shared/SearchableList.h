#pragma once
// The searchable list behind every list page: the rows a loader built, and those of them that match the text in
// the page's search bar. The rows are the view models of the list's records, owned here; a search shows a
// subsequence of them, in their order, and a new load applies the text that stands to the new rows. A list that
// follows its records row by row appends, refreshes and removes single rows, and the text that stands decides
// whether each shows. Every change reaches the view as rows removed and inserted, never as a reset, so a list
// keeps its place while one types.
#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <functional>

namespace Vontarel::ViewModels {

class SearchableList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list comes with its page's view model")
    Q_PROPERTY(QString searchText READ SearchText WRITE SetSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    /// Whether a row matches the search text, which is folded already (SearchFold) and never empty.
    using Matcher = std::function<bool(const QObject& row, const QString& foldedSearch)>;
    enum Role { RowRole = Qt::UserRole + 1 };

    explicit SearchableList(Matcher matcher, QObject* parent = nullptr);

    /// Every row of the last load, matching or not.
    const QList<QObject*>& Items() const { return _items; }
    /// Puts these rows in place of the last load's, takes them over and drops the old ones.
    void SetItems(QList<QObject*> items);
    /// Takes the row over and puts it last; it shows when it matches the text that stands.
    void Append(QObject* row);
    /// Tests the row again after its record changed: it shows or hides as it now matches, in its place.
    void Refresh(QObject* row);
    /// Takes the row out and drops it.
    void Remove(QObject* row);

    QString SearchText() const { return _searchText; }
    void SetSearchText(const QString& text);
    int Count() const { return int(_shown.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void searchTextChanged();
    void countChanged();

private:
    QList<QObject*> Matching() const;
    void Show(const QList<QObject*>& wanted);
    bool Matches(const QObject& row) const;
    void Retire(QList<QObject*> rows);

    Matcher _matcher;
    QList<QObject*> _items;
    QList<QObject*> _shown;
    QList<QObject*> _retired;
    QString _searchText;
    QString _foldedSearch;
};

/// A text as every search compares it: out of its case by one fold for all languages, on both sides. A language's
/// own lower case will not do: the Turkish one makes "I" a dotless "ı", so that "info" would never find
/// "Information" on a Turkish desktop, nor "ISO" show for "iso".
QString SearchFold(const QString& text);

/// The row test of most lists: a text of the row holds the folded search text anywhere, whatever its case. It
/// compares by the same fold as SearchFold, character by character, without making a folded copy of the text.
bool Contains(const QString& text, const QString& foldedSearch);

} // namespace Vontarel::ViewModels
