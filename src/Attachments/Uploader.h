#pragma once
// Sends one local file as an attachment of a project, an issue, a task or a note: for a large picture its
// low-resolution copy first, then the file itself linked to the copy, one after the other. The files client
// sends what the server can take and queues the rest for the synchronisation pass, so "uploaded" below means
// that the server or the device's store holds the record.
#include "Attachments/LocalCopies.h"
#include "Client/IVontarelClient.h"
#include "Converters/RoleConverters.h"
#include "Core/Errors.h"

#include <memory>
#include <optional>

namespace Vontarel::Attachments {

struct UploadTarget
{
    Converters::ParentEntityType Kind = Converters::ParentEntityType::Project; ///< Project, Issue, Task or Note
    int ParentId = 0;
    int ProjectCompanyId = 0;
};

struct UploadResult
{
    /// The file as the server or the store holds it; none when neither took it, which has been logged.
    std::shared_ptr<Models::File> File;
    /// The copy's name when a copy was made but neither uploaded nor queued; the file then went up unlinked.
    QString FailedThumbnail;
    /// The server refused the sign-in on the way. What it refused was queued unless File is none.
    bool NotAuthorized = false;
    /// How the device's storage failed, when it refused to keep a record that the server did not take.
    std::optional<StorageFault> Storage;
};

class Uploader
{
public:
    /// `folder` is where the low-resolution copies are written.
    Uploader(Client::IVontarelClient& client, QString folder);

    /// Uploads the local file `path` under the name `name`. A copy that could not be made is neither sent nor
    /// queued, and the file goes up unlinked. Fails only for a target kind the files client has no route for.
    Async<UploadResult> UploadAsync(UploadTarget target, QString name, QString path, bool isImage);

private:
    Client::IVontarelClient& _client;
    QString _folder;
};

} // namespace Vontarel::Attachments
