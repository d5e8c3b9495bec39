#pragma once
// The attachments of a record that does not exist yet: the new-note, new-issue and new-task forms list local
// copies here, which their save uploads once the record is created. The list owns its copies: removing a row
// deletes its copy, and so does discarding the form.
#include "ViewModels/Files/Staging.h"

namespace Vontarel::ViewModels {

class AttachmentDrafts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by each form")
    Q_PROPERTY(Vontarel::ViewModels::FileItems* items READ Items CONSTANT)

public:
    AttachmentDrafts(ScreenContext screen, QString folder, AttachmentOwner owner, QObject* parent = nullptr);

    FileItems* Items() { return &_items; }
    const QList<FileRow>& Rows() const { return _items.Rows(); }

    Async<> TakePictureAsync();
    Async<> SelectFileAsync();
    Async<> ViewAsync(FileRow row);
    /// Only a new row goes: one that the server or the store holds stays.
    void Remove(const FileRow& row);
    /// Deletes every new row's copy: the form is cancelled. The rows stay listed.
    void DiscardAll();
    /// While the save uploads the rows, nothing is added or removed.
    void SetLocked(bool locked) { _locked = locked; }

    Q_INVOKABLE void takePicture();
    Q_INVOKABLE void selectFile();
    Q_INVOKABLE void view(int row);
    Q_INVOKABLE void remove(int row);

private:
    /// Lists a copy that was made, or deletes it and tells the user when the form has gone or is saving meanwhile.
    static void List(const QPointer<AttachmentDrafts>& self, ScreenContext screen,
                     const std::optional<Attachments::LocalCopy>& copy);

    ScreenContext _screen;
    QString _folder;
    AttachmentOwner _owner;
    FileItems _items;
    bool _locked = false;
};

} // namespace Vontarel::ViewModels
