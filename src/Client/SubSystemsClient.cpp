/*
 * Updates sub systems through WriteAsync and reads their hierarchy text from the local service.
 * There is no way to add one here.
 */
#include "Client/SubSystemsClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::SubSystem;

} // namespace

SubSystemsClient::SubSystemsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                                   ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::SubSystemsApi, localService, http)
{
}

// StampCompletion watches SubItemStatus: a part that turns Complete is stamped, and one already
// stored as Complete keeps its completion. The null check must stay ahead of the write, because
// the failure text reads the Id while the write is being described.
Async<bool> SubSystemsClient::UpdateAsync(std::shared_ptr<SubSystem> editSubSystem, bool syncing)
{
    if (!editSubSystem)
        throw ArgumentError("editSubSystem", "Cannot edit a null sub system.");
    co_return co_await WriteAsync<SubSystem, bool>({
        .Items = {editSubSystem},
        .Syncing = syncing,
        .Own = IdLink<SubSystem>{RecordKind::SubSystem, &SubSystem::Id},
        .Stamp = &StampCompletion<SubSystem, &SubSystem::SubItemStatus>,
        .Send = PutRecord<SubSystem>("{0}/{1}"),
        .Store = StoreWith(&ILocalService::UpdateSubSystemAsync),
        .FailureText = Format("Error updating sub system {0}.", editSubSystem->Id),
    });
}

Async<QString> SubSystemsClient::GetSubSystemHierarchyAsync(int subSystemId)
{
    return LocalService().GetSubSystemHierarchyAsync(subSystemId);
}

} // namespace Vontarel::Client
