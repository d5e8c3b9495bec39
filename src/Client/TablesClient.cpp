/*
 * Writes edits of a table, or of a batch of its cells, through WriteAsync. A table edit uses the
 * ready-made PutRecord and StoreWith helpers, while a cell edit supplies its own lambdas, because
 * a whole list travels in one request and one store call.
 */
#include "Client/TablesClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {

using Models::Table;
using Models::TableCell;

TablesClient::TablesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                           ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::tablesApi, localService, http)
{
}

Async<bool> TablesClient::UpdateTableAsync(std::shared_ptr<Table> editTable, bool syncing)
{
    if (!editTable)
        throw ArgumentError("editTable", "Cannot edit a null table.");
    co_return co_await WriteAsync<Table, bool>({
        .Items = {editTable},
        .Syncing = syncing,
        .Own = IdLink<Table>{RecordKind::Table, &Table::Id},
        .Send = PutRecord<Table>("{0}/UpdateTable/{1}"),
        .Store = StoreWith(&ILocalService::UpdateTableAsync),
        .FailureText = "Error updating a table.",
    });
}

Async<bool> TablesClient::UpdateCellsAsync(QList<std::shared_ptr<TableCell>> editCells, bool syncing)
{
    // An empty list is refused as well as a list with a null in it. One null among three cells
    // rejects all three before anything is sent or stored.
    if (editCells.isEmpty() || std::ranges::find(editCells, nullptr) != editCells.end())
        throw ArgumentError("editCells", "Cannot edit a null table cell.");
    co_return co_await WriteAsync<TableCell, bool>({
        .Items = editCells,
        .Syncing = syncing,
        .Own = IdLink<TableCell>{RecordKind::TableCell, &TableCell::Id},
        // The route keeps its trailing slash: the server has always been called so.
        .Send =
            [this](QList<std::shared_ptr<TableCell>> sent) {
                return PutAsync(api + "/UpdateCells/", Json::WriteList(sent));
            },
        .Store =
            [&store = LocalService()](QList<std::shared_ptr<TableCell>> sent, StoreAs as) {
                // Sending has a store call of its own, because the flag passed below can only tell
                // Queued from everything else.
                if (as == StoreAs::Sending)
                    return store.StoreSendingAsync(std::move(sent));
                // The flag is true for Queued alone; the remaining states pass false.
                return store.UpdateCellsAsync(std::move(sent), as == StoreAs::Queued);
            },
        .FailureText = "Error updating table cell(s).",
    });
}

} // namespace Vontarel::Client
