#pragma once

#include "Core/Async.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

/// One folder as the picture picker shows it: its sub-folders first, then the pictures it holds, each in the
/// user's collation with numbers in order (IMG_9 before IMG_10). A picture is a file with one of the offered
/// extensions, in any case: cameras name their files ".JPG". Hidden entries are left out.
///
/// A folder is listed on a worker, so that a slow card or a folder of thousands never holds the window; until
/// the list arrives the model shows the folder it had, and a folder asked for later wins over an earlier one.
namespace Vontarel::Desktop {

class PictureFolder final : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The picture picker makes its folder.")
    Q_PROPERTY(QString path READ Path NOTIFY pathChanged)
    Q_PROPERTY(bool canGoUp READ CanGoUp NOTIFY pathChanged)
    Q_PROPERTY(bool listing READ IsListing NOTIFY listingChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, IsFolderRole, ThumbnailRole };

    struct Entry
    {
        QString Name;
        QString Path;
        bool IsFolder = false;
    };

    explicit PictureFolder(QStringList extensions, QObject* parent = nullptr);

    /// What `folder` holds as the picker shows it; runs where it is called.
    static QList<Entry> List(const QString& folder, const QStringList& extensions);

    /// Lists `folder` and then shows it.
    void Open(const QString& folder);
    /// The folder above the one shown, or nothing at the top.
    void GoUp();

    const QString& Path() const { return _path; }
    bool CanGoUp() const;
    bool IsListing() const { return _listing; }
    /// The entry of `row`, or none outside the list.
    const Entry* At(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pathChanged();
    void listingChanged();
    /// The rows now stand for another folder.
    void reset();

private:
    static Async<> ListAsync(QPointer<PictureFolder> model, quint64 generation, QString folder, QStringList extensions);
    void Show(quint64 generation, QString path, QList<Entry> entries);
    void SetListing(bool listing);

    QStringList _extensions;
    QString _path;
    QList<Entry> _entries;
    bool _listing = false;
    quint64 _generation = 0;
};

} // namespace Vontarel::Desktop
