#pragma once

#include "Core/Errors.h"

#include <any>
#include <memory>

namespace Vontarel::Client {

/// The server refused the token: the screens show the not-authorised message and then the login page.
///
/// A write that meets it has, as a rule, already stored its change as unsynced; a create then carries the record
/// as the store keeps it, so that a screen can still attach photos to it. When the write stopped before anything
/// was stored (no user was signed in to stamp it), the screen restores its field or keeps its form instead.
class ApiNotAuthorizedException : public Error
{
public:
    /// Nothing was stored.
    ApiNotAuthorizedException();

    /// The change was stored as unsynced first; `stored` is the stored record's shared_ptr, or empty for an update.
    static ApiNotAuthorizedException AfterStoring(std::any stored);

    bool StoredNothing() const { return _storedNothing; }

    /// The record the store kept, when a create of that type was queued; none otherwise.
    template <typename Record>
    std::shared_ptr<Record> StoredRecord() const
    {
        const auto* record = std::any_cast<std::shared_ptr<Record>>(&_stored);
        return record ? *record : nullptr;
    }

private:
    std::any _stored;
    bool _storedNothing = true;
};

} // namespace Vontarel::Client
