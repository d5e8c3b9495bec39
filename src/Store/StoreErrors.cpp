#include "Store/StoreErrors.h"

#include "Core/Text.h"

namespace Vontarel::Store {

DatabaseError::DatabaseError(int code, const QString& message)
    : Error(Format("Database error {0}: {1}", code, message))
    , _code(code)
{
}

} // namespace Vontarel::Store
