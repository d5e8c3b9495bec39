#pragma once
// The files tab of a project, an issue, a task or a note: its rows, who may attach, and what the page's icons
// and buttons do. The rows follow the project's records, so that a file the synchronisation pass uploaded names
// its blob, and one that another screen attached shows here too, once.
//
// An uploaded picture is viewed from a copy in the data folder, named by a digest of its blob path, so that no
// two blobs share a copy; a copy appears only once the whole content has arrived, and a later view opens it
// offline.
#include "Attachments/LocalCopies.h"
#include "Converters/RoleConverters.h"
#include "ViewModels/Files/Staging.h"

#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class ProjectRecords;

/// The parent of a file list: its kind, and the record of that kind.
struct FileParent
{
    Converters::ParentEntityType Kind = Converters::ParentEntityType::Project;
    std::shared_ptr<Models::Issue> Issue;
    std::shared_ptr<Models::Task> Task;
    std::shared_ptr<Models::Note> Note;
};

class FileListViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the file list page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Vontarel::ViewModels::FileItems* items READ Items CONSTANT)
    Q_PROPERTY(bool canAddFile READ CanAddFile NOTIFY rightsChanged)
    Q_PROPERTY(bool addButtonsVisible READ AddButtonsVisible NOTIFY rightsChanged)

public:
    /// Fails when the record of the parent's kind is missing, or for a kind that has no files tab. `records`
    /// may be none only for a kind other than Project; the rows then do not follow the project.
    FileListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records, FileParent of,
                      QObject* parent = nullptr);
    ~FileListViewModel() override;

    QString Title() const { return _title; }
    Converters::ParentEntityType ParentType() const { return _parent.Kind; }
    int ParentId() const { return _parentId; }
    FileItems* Items() { return &_items; }
    /// Whether the signed-in user may attach files to this parent, read anew each time.
    bool CanAddFile() const;
    /// The buttons show only where the user may attach, and never to either guest role.
    bool AddButtonsVisible() const;

    /// Shows a picture row in the viewer, downloading an uploaded one first when no copy of it is here.
    Async<> ViewAsync(FileRow row);
    /// Takes back a file that is not uploaded, and its local copy; refuses one that the server or the store holds.
    Async<> RemoveAsync(FileRow row);
    Async<> TakePictureAsync();
    Async<> SelectFileAsync();
    /// Uploads a staged copy, lists its row and announces it; the user is told when it went nowhere.
    Async<> AddAsync(Attachments::LocalCopy copy);

    /// Where the viewer's copy of the uploaded file `path` lies in `folder`.
    static QString CachePath(const QString& folder, const QString& path);
    /// Whether `path` is a file of the app's own in `folder`: absolute, and inside it once cleaned.
    static bool IsInside(const QString& folder, const QString& path);

    Q_INVOKABLE void view(int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void takePicture();
    Q_INVOKABLE void selectFile();

signals:
    void rightsChanged();

private:
    bool Lists(const Models::File& file) const;
    void Follow();
    AttachmentOwner Owner() const;
    int ProjectCompanyId() const;
    void Run(Async<> task);

    ScreenContext _screen;
    std::shared_ptr<ProjectRecords> _records;
    FileParent _parent;
    QString _folder;
    QString _title;
    int _parentId = 0;
    FileItems _items;
    /// Rows of files announced as deleted in this turn: the synchronisation pass adds them back at once.
    QList<std::shared_ptr<Models::File>> _leaving;
};

} // namespace Vontarel::ViewModels
