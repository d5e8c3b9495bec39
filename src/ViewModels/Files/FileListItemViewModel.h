#pragma once
// One attachment row: a file the server or the store holds, or a new local copy that has not been uploaded. A
// row of a held file reads its name and path from the shared record, so that once the synchronisation pass has
// uploaded it the row names the blob and no longer the local copy that the pass deleted.
#include "Models/Records.h"

#include <memory>

namespace Vontarel::ViewModels {

class FileListItemViewModel
{
public:
    explicit FileListItemViewModel(std::shared_ptr<Models::File> file);
    /// A new local copy.
    FileListItemViewModel(QString name, QString path);

    /// None while the row is new.
    const std::shared_ptr<Models::File>& File() const { return _file; }
    QString Name() const;
    QString Path() const;
    /// By the name's ending, decided once: "jpg", "jpeg", "png", "gif" or "bmp" in any case, dot or not.
    bool IsImage() const { return _isImage; }
    bool IsNew() const { return !_file; }

    /// The upload's record: the row is new no longer. Fails for no record, and for a row that is not new.
    void SetFile(std::shared_ptr<Models::File> file);

    static bool IsImageName(const QString& name);

private:
    std::shared_ptr<Models::File> _file;
    QString _name;
    QString _path;
    bool _isImage = false;
};

using FileRow = std::shared_ptr<FileListItemViewModel>;

} // namespace Vontarel::ViewModels
