#include "Store/Database.h"

#include "Logging/Logger.h"

namespace Vontarel::Store {

Database::Database(QString path, std::function<void(Connection&)> opening)
    : _path(std::move(path))
    , _opening(std::move(opening))
{
    _worker.setMaxThreadCount(1);
    _worker.setExpiryTimeout(-1);
    _worker.setObjectName("Store");
}

Database::~Database()
{
    _worker.start([this] { _connection.reset(); });
    _worker.waitForDone();
}

Connection& Database::Open()
{
    if (!_connection) {
        try {
            auto connection = std::make_unique<Connection>(_path);
            if (_opening) {
                connection->Begin();
                try {
                    _opening(*connection);
                    connection->Commit();
                } catch (...) {
                    connection->Rollback();
                    throw;
                }
            }
            _connection = std::move(connection);
        } catch (const std::exception& error) {
            Logger::Error(error, "Error creating the tables of the local database {0}.", _path);
            throw;
        }
    }
    return *_connection;
}

} // namespace Vontarel::Store
