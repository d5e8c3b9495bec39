/*
 * Sends edits of a system, or of a single property of one, through WriteAsync, and reads a
 * system's hierarchy text from the local service. Each update refuses a null record, then
 * describes its write: the record, the key that names it, the route and the store method to use.
 */
#include "Client/SystemsClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::System;
using Models::SystemProperty;

} // namespace

SystemsClient::SystemsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                             ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::SystemsApi, localService, http)
{
}

Async<bool> SystemsClient::UpdateAsync(std::shared_ptr<System> editSystem, bool syncing)
{
    // The check must stay ahead of the write description, whose failure text already reads
    // editSystem->Id.
    if (!editSystem)
        throw ArgumentError("editSystem", "Cannot edit a null system.");
    // Own pairs the record kind with the Id member, so system 7 and system property 7 stay
    // different keys.
    co_return co_await WriteAsync<System, bool>({
        .Items = {editSystem},
        .Syncing = syncing,
        .Own = IdLink<System>{RecordKind::System, &System::Id},
        .Stamp = &StampCompletion<System, &System::SystemStatus>,
        .Send = PutRecord<System>("{0}/{1}"),
        .Store = StoreWith(&ILocalService::UpdateSystemAsync),
        .FailureText = Format("Error updating a system {0}.", editSystem->Id),
    });
}

Async<bool> SystemsClient::UpdatePropertyAsync(std::shared_ptr<SystemProperty> editProperty, bool syncing)
{
    if (!editProperty)
        throw ArgumentError("editProperty", "Cannot edit a null system property.");
    // Unlike UpdateAsync, this write sets no Stamp, so it names no completion fields to fill in.
    co_return co_await WriteAsync<SystemProperty, bool>({
        .Items = {editProperty},
        .Syncing = syncing,
        .Own = IdLink<SystemProperty>{RecordKind::SystemProperty, &SystemProperty::Id},
        .Send = PutRecord<SystemProperty>("{0}/UpdateProperty/{1}"),
        .Store = StoreWith(&ILocalService::UpdateSystemPropertyAsync),
        .FailureText = Format("Error updating system property {0}.", editProperty->Id),
    });
}

Async<QString> SystemsClient::GetSystemHierarchyAsync(int systemId)
{
    // Passes on the local service's own Async without awaiting it, and makes no HTTP request here.
    return LocalService().GetSystemHierarchyAsync(systemId);
}

} // namespace Vontarel::Client
