/*
 * Lists a folder off the model's own path of control and swaps the result in as one reset. `Open`
 * raises `_generation` and starts `ListAsync`, which runs the static `List` on a worker with
 * copies of its inputs, so the worker touches no member. `Show` then takes the result only if its
 * generation is still the current one.
 */
#include "Platform/Desktop/PictureFolder.h"

#include "Converters/ValueConverters.h"
#include "Core/Async.h"
#include "Core/Text.h"

#include <QDir>
#include <QFileInfo>

namespace Vontarel::Desktop {

// The coroutine can outlive the model, so it is static, takes its arguments by value and reaches
// the model only through a QPointer.
Async<> PictureFolder::ListAsync(QPointer<PictureFolder> model, quint64 generation, QString folder,
                                 QStringList extensions)
{
    QList<Entry> entries = co_await RunOnWorker([folder, extensions] { return List(folder, extensions); });
    if (model)
        model->Show(generation, std::move(folder), std::move(entries));
}

PictureFolder::PictureFolder(QStringList extensions, QObject* parent)
    : QAbstractListModel(parent)
    , _extensions(std::move(extensions))
{
}

QList<PictureFolder::Entry> PictureFolder::List(const QString& folder, const QStringList& extensions)
{
    QList<Entry> folders;
    QList<Entry> pictures;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString name = info.fileName();
        if (info.isDir())
            folders.append({name, info.absoluteFilePath(), true});
        else if (std::ranges::any_of(extensions, [&name](const QString& extension) {
                     // A plain suffix test: an extension given as "jpg" without its dot would also
                     // match a file named "myjpg".
                     return name.endsWith(extension, Qt::CaseInsensitive);
                 }))
            pictures.append({name, info.absoluteFilePath(), false});
    }
    QCollator collator = TextCollator();
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&collator](const Entry& a, const Entry& b) {
        const int order = collator.compare(a.Name, b.Name);
        // "a.jpg" and "A.jpg" compare equal in the collator; the plain comparison then puts
        // "A.jpg" first, whatever order the disk gave.
        return order != 0 ? order < 0 : a.Name < b.Name;
    };
    std::ranges::sort(folders, byName);
    std::ranges::sort(pictures, byName);
    return folders + pictures;
}

void PictureFolder::Open(const QString& folder)
{
    SetListing(true);
    SafeFireAndForget(ListAsync(this, ++_generation, QDir(folder).absolutePath(), _extensions));
}

void PictureFolder::Show(quint64 generation, QString path, QList<Entry> entries)
{
    // After two quick calls of `Open`, generations 1 and 2, the result of 1 is dropped here and
    // `listing` stays true until 2 arrives.
    if (generation != _generation)
        return;
    beginResetModel();
    _entries = std::move(entries);
    // Set before the reset ends, so a slot on modelReset finds the new path with the new rows.
    _path = std::move(path);
    endResetModel();
    emit pathChanged();
    emit reset();
    SetListing(false);
}

void PictureFolder::GoUp()
{
    if (CanGoUp())
        Open(QFileInfo(_path).absolutePath());
}

bool PictureFolder::CanGoUp() const
{
    // The path is empty until a first listing is shown, and QDir would take an empty path for the
    // current directory.
    return !_path.isEmpty() && !QDir(_path).isRoot();
}

const PictureFolder::Entry* PictureFolder::At(int row) const
{
    // The pointer lasts only until `Show` replaces the entries.
    return row >= 0 && row < _entries.size() ? &_entries[row] : nullptr;
}

int PictureFolder::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_entries.size());
}

QVariant PictureFolder::data(const QModelIndex& index, int role) const
{
    const Entry* entry = At(index.row());
    if (!entry || index.parent().isValid())
        return {};
    switch (role) {
    case NameRole:
        return entry->Name;
    case PathRole:
        return entry->Path;
    case IsFolderRole:
        return entry->IsFolder;
    case ThumbnailRole:
        return entry->IsFolder ? QUrl() : Converters::ImagePathToImageSource(entry->Path);
    default:
        return {};
    }
}

QHash<int, QByteArray> PictureFolder::roleNames() const
{
    return {{NameRole, "name"}, {PathRole, "path"}, {IsFolderRole, "isFolder"}, {ThumbnailRole, "thumbnail"}};
}

void PictureFolder::SetListing(bool listing)
{
    if (listing == _listing)
        return;
    _listing = listing;
    emit listingChanged();
}

} // namespace Vontarel::Desktop
