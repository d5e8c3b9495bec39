/*
 * Backs one attachment row in either of two states: new, with a name and path of its own, or tied
 * to a shared record that Name and Path read afresh on each call. SetFile leads from the first
 * state to the second, once and never back.
 */
#include "ViewModels/Files/FileListItemViewModel.h"

#include "Core/Errors.h"

namespace Vontarel::ViewModels {

FileListItemViewModel::FileListItemViewModel(std::shared_ptr<Models::File> file)
    : _file(std::move(file))
    , _isImage(_file && IsImageName(_file->FileName))
{
    // The initialiser list has run by now, which is why it tests _file itself before it reads the
    // name.
    if (!_file)
        throw ArgumentError("file", "A row of an uploaded file needs its record.");
}

// _name is declared before _isImage, so the ending is read from the filled member and not from the
// moved-out parameter.
FileListItemViewModel::FileListItemViewModel(QString name, QString path)
    : _name(std::move(name))
    , _path(std::move(path))
    , _isImage(IsImageName(_name))
{
}

QString FileListItemViewModel::Name() const
{
    return _file ? _file->FileName : _name;
}

QString FileListItemViewModel::Path() const
{
    return _file ? _file->FilePath : _path;
}

void FileListItemViewModel::SetFile(std::shared_ptr<Models::File> file)
{
    if (!file)
        throw ArgumentError("file", "Can't set new file to a null object.");
    if (_file)
        throw Error("Can't set the file when the file isn't new.");
    // _isImage stays as decided from the local name, even if the record's name ends otherwise.
    _file = std::move(file);
}

bool FileListItemViewModel::IsImageName(const QString& name)
{
    // Without the dot: a name that merely ends in those letters counts, as it always has.
    static const QStringList endings{"jpg", "jpeg", "png", "gif", "bmp"};
    return std::ranges::any_of(endings,
                               [&](const QString& ending) { return name.endsWith(ending, Qt::CaseInsensitive); });
}

} // namespace Vontarel::ViewModels
