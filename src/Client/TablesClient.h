/*
 * Declares the client that writes a table as one record and its cells as a list in a single write.
 */
#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Updates task tables and their cells.
class TablesClient : public ClientBase<Models::Table>
{
public:
    TablesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                 HttpClient& http);

    Async<bool> UpdateTableAsync(std::shared_ptr<Models::Table> editTable, bool syncing);
    // The list must hold at least one cell and no nulls.
    Async<bool> UpdateCellsAsync(QList<std::shared_ptr<Models::TableCell>> editCells, bool syncing);
};

} // namespace Vontarel::Client
