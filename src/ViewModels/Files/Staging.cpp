/*
 * Turns a photo or a picked picture into a copy in the given folder, for a caller that decides
 * what becomes of it. Both staging coroutines work alike: they wait for the device or picker,
 * write the copy, collect a message if something fails and show it at the end. An empty result
 * therefore needs no further message from the caller. DropNotAdded is the counterpart for a copy
 * whose page closed before it could take it.
 */
#include "ViewModels/Files/Staging.h"

#include "Logging/Logger.h"
#include "Resx/AppResources.h"

#include <QFileInfo>

namespace Vontarel::ViewModels {

using Attachments::LocalCopy;
using Converters::ParentEntityType;
using Resx::AppResources;

QString KindName(ParentEntityType kind)
{
    switch (kind) {
    case ParentEntityType::Project:
        return QStringLiteral("Project");
    case ParentEntityType::Issue:
        return QStringLiteral("Issue");
    case ParentEntityType::Task:
        return QStringLiteral("Task");
    case ParentEntityType::Note:
        return QStringLiteral("Note");
    case ParentEntityType::SubSystem:
        return QStringLiteral("SubSystem");
    case ParentEntityType::System:
        return QStringLiteral("System");
    }
    // A value outside the named kinds is logged as its number, so the log line still tells which
    // it was.
    return QString::number(int(kind));
}

// A failure is only noted in its handler and told after it, since nothing can be awaited inside a handler.

namespace {

/// What the user reads when the app's copy of a file could not be written: about the storage when it failed.
QString CopyFailure(const std::exception& error)
{
    // Only a storage error carries a fault that can be put into words; for anything else the
    // general text is used.
    if (const auto* storage = dynamic_cast<const StorageError*>(&error))
        return Resx::StorageFaultText(storage->Fault());
    return AppResources::LabelErrorPickingFile();
}

} // namespace

Async<std::optional<LocalCopy>> StagePhotoAsync(ScreenContext screen, QString folder, AttachmentOwner owner)
{
    IDialogs* dialogs = &screen.Dialogs;
    std::optional<LocalCopy> copy;
    QString message;
    try {
        const std::optional<App::CapturedPhoto> photo = co_await screen.Camera.TakePhotoAsync();
        // Backing out of the camera isn't a failure, so no message is shown.
        if (!photo)
            co_return std::nullopt;
        Logger::Info("Took photo file for {0} {1}.", KindName(owner.Kind), owner.Id);
        // The inner try keeps a failed copy apart from a failed camera: it has its own log line,
        // and its message can name a storage fault.
        try {
            copy = co_await Attachments::CopyFileAsync(folder, QFileInfo(photo->Path).fileName(), photo->Path);
        } catch (const std::exception& error) {
            Logger::Error(error, "Error copying file.");
            message = CopyFailure(error);
        }
    } catch (const std::exception& error) {
        Logger::Error(error, "Error taking photo.");
        message = AppResources::LabelErrorPickingFile();
    }
    // The message doubles as the failure flag. It is set only on paths that leave the copy empty.
    if (!message.isEmpty())
        co_await dialogs->ShowMessageAsync(message, AppResources::TitleError());
    co_return copy;
}

Async<std::optional<LocalCopy>> StagePickedAsync(ScreenContext screen, QString folder, QPointer<FileItems> listed,
                                                 AttachmentOwner owner)
{
    IDialogs* dialogs = &screen.Dialogs;
    // Noted before the first wait, because a null pointer afterwards could mean either that the
    // caller gave no list or that the list has gone. Only the second stops the copy; a caller
    // without a list just gets no check for duplicate names.
    const bool forAList = !listed.isNull();
    std::optional<LocalCopy> copy;
    QString message;
    try {
        std::optional<App::SelectedImage> picked = co_await screen.Picker.SelectImageAsync();
        if (!picked)
            co_return std::nullopt;
        Logger::Info("Selected file {0} to be added to {1} {2}.", picked->Name, KindName(owner.Kind), owner.Id);
        // The same plain name serves for the search in the list and for the copy, so the two can't
        // differ.
        const QString name = Attachments::PlainName(picked->Name);
        // A form that has gone while the picker was open wants nothing copied.
        if (forAList && !listed) {
            message = AppResources::LabelPictureNotAdded();
        } else if (listed && listed->FindByName(name)) {
            message = Format(AppResources::LabelFileExists(), name);
        } else {
            try {
                // The picture's bytes are moved into the call rather than copied; nothing below
                // reads them again.
                copy = co_await Attachments::WriteCopyAsync(folder, name, std::move(picked->Data));
            } catch (const std::exception& error) {
                Logger::Error(error, "Error copying file.");
                message = CopyFailure(error);
            }
        }
    } catch (const std::exception& error) {
        Logger::Error(error, "Exception choosing file.");
        message = AppResources::LabelErrorPickingFile();
    }
    if (!message.isEmpty())
        co_await dialogs->ShowMessageAsync(message, AppResources::TitleError());
    co_return copy;
}

void RemoveLogged(const QString& path, const char* failure)
{
    // The failure stops here, so a caller such as DropNotAdded goes on to its next step.
    try {
        Attachments::RemoveCopy(path);
    } catch (const std::exception& error) {
        Logger::Error(error, QString::fromLatin1(failure));
    }
}

void DropNotAdded(ScreenContext screen, const LocalCopy& copy)
{
    Logger::Info("The picture chosen was not added: its page has closed.");
    RemoveLogged(copy.Path, "Error deleting a copy that no page takes.");
    // This function is no coroutine and can't await the message, so the dialog is left to run by
    // itself.
    SafeFireAndForget(
        screen.Dialogs.ShowMessageAsync(AppResources::LabelPictureNotAdded(), AppResources::TitleError()));
}

} // namespace Vontarel::ViewModels
