#pragma once
// Attaching a file, as every list and form does it: the camera's photo or the picker's picture is copied into
// the app's data folder under a free name. What goes wrong is told to the user here; the caller only learns
// what was copied.
#include "Attachments/LocalCopies.h"
#include "Converters/RoleConverters.h"
#include "ViewModels/Files/FileItems.h"
#include "ViewModels/Shared/ScreenContext.h"

namespace Vontarel::ViewModels {

/// What the log lines of an attachment name: "Issue 12".
struct AttachmentOwner
{
    Converters::ParentEntityType Kind = Converters::ParentEntityType::Project;
    int Id = 0;
};

/// The kind as the log lines name it: "Issue".
QString KindName(Converters::ParentEntityType kind);

/// Takes a photo and copies it. None when the user took none, or the copy failed, which the user has been told
/// ("LabelErrorPickingFile"); a camera that fails is told the same way.
Async<std::optional<Attachments::LocalCopy>> StagePhotoAsync(ScreenContext screen, QString folder,
                                                             AttachmentOwner owner);

/// Lets the user pick a picture and copies it. None when the user picked nothing, picked a name `listed` holds
/// already ("LabelFileExists"), or the pick or the copy failed ("LabelErrorPickingFile").
Async<std::optional<Attachments::LocalCopy>> StagePickedAsync(ScreenContext screen, QString folder,
                                                              QPointer<FileItems> listed, AttachmentOwner owner);

/// Deletes a copy, and logs `failure` where it cannot.
void RemoveLogged(const QString& path, const char* failure);

/// Deletes the copy of a photo or a picture made for a page that went meanwhile, since no list would ever hold it,
/// and tells the user that it was not added.
void DropNotAdded(ScreenContext screen, const Attachments::LocalCopy& copy);

} // namespace Vontarel::ViewModels
