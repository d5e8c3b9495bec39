#pragma once
// The base of the new-note, new-issue and new-task forms: their attachments, and the one save that creates the
// record and then uploads what is attached. The forms differ only in their checks, the create call, the stamp
// of the parent and their texts.
//
// The save:
//  1. ignores Save and Cancel while it runs; the busy dialog it shows always closes;
//  2. creates the record. One that neither the server nor the store took leaves the form open with its input
//     and stamps nothing; a record that received a server id exists, whatever went wrong after;
//  3. once the record exists nothing reports its creation as failed: it stamps the parent (a failure is only
//     logged), and between "CompoundCreateStart" and "CompoundCreateEnd", which always follows, uploads the
//     attachments one after another, a large picture's low-resolution copy first;
//  4. tells the user, in one message of the form's own, of the attachments that were neither uploaded nor
//     queued, announces the record with its files, and asks for the form to close once the store's offline
//     prompt is gone;
//  5. when the server refuses the sign-in, at the create or between uploads, the record and the rest of its
//     attachments are queued all the same, and the refusal is reported once, with the login page.
#include "App/BaseViewModel.h"
#include "Attachments/Uploader.h"
#include "ViewModels/Files/AttachmentDrafts.h"
#include "ViewModels/Shared/FieldEdit.h"

namespace Vontarel::ViewModels {

template <typename Record>
struct CreateSteps
{
    /// What the busy dialog says is being created: "Note".
    QString EntityWord;
    /// The record as built from the form, which the create call sends and which is announced.
    std::shared_ptr<Record> Item;
    /// Creates Item under its parent; none when neither the server nor the store took it.
    std::function<Async<std::shared_ptr<Record>>(std::shared_ptr<Record>)> Create;
    /// Stamps and saves the parent once the record exists, and announces the parent; how its save ended.
    std::function<Async<SaveVerdict>()> StampParent;
    /// Where the attachments of the created record go.
    std::function<Attachments::UploadTarget(const Record&)> AttachTo;
    /// Where the announced record carries its files.
    Models::ChildList<Models::File> Record::* Files = nullptr;
    /// The message that announces the record: "NoteAdded".
    QString Added;
    /// The log line and the user's message when the create failed.
    QString CreateFailureLog;
    QString CreateError;
    /// The user's message when attachments were neither uploaded nor queued; {0}, where it stands, lists them.
    QString UploadFailure;
};

class CreateFormViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each form has a view model of its own")
    Q_PROPERTY(Vontarel::ViewModels::AttachmentDrafts* attachments READ Attachments CONSTANT)
    Q_PROPERTY(bool saving READ Saving NOTIFY savingChanged)

public:
    CreateFormViewModel(ScreenContext screen, AttachmentOwner owner, QObject* parent = nullptr);
    /// A form left without a record made, by its back arrow as by Cancel, takes its copies with it; a save still
    /// running, or one that made its record, needs them.
    ~CreateFormViewModel() override;

    AttachmentDrafts* Attachments() { return &_attachments; }
    bool Saving() const { return _saving; }

    /// Both do nothing while a save runs.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Async<> SaveAsync();
    void Cancel();

signals:
    void savingChanged();
    /// The form is done: the page closes itself. Sent once.
    void closeRequested();

protected:
    /// The form's own save: its checks, then CreateAsync with its steps. True when the form is done.
    virtual Async<bool> SaveFormAsync() = 0;
    /// The log line of a cancel: "Cancel new note clicked on Issue 12."
    virtual QString CancelLog() const = 0;

    /// Steps 2 to 5 above. True when the record exists, false when the form stays open.
    template <typename Record>
    Async<bool> CreateAsync(CreateSteps<Record> steps);

    ScreenContext _screen;
    AttachmentOwner _owner;

private:
    void SetSaving(bool saving);
    /// At once, or once the store's offline prompt has been answered.
    void CloseWhenPromptIsGone();
    void Close();

    AttachmentDrafts _attachments;
    bool _saving = false;
    bool _closed = false;
    bool _made = false;
};

} // namespace Vontarel::ViewModels
