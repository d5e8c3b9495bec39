#pragma once

#include "Models/Field.h"

#include <memory>
#include <type_traits>

/// A record made on the device takes a temporary id until the synchronisation pass has created it on the server.
/// Such an id means nothing to the server, where it may even be a stranger's record, so it never reaches the wire:
/// not in a URL, and not in a body, where a parent's child lists may still hold the records that wait.
namespace Vontarel::Client {

/// Temporary ids of records created on the device start here, clear of the server's ids.
inline constexpr int FirstTemporaryId = 1'000'000'000;

inline bool IsTemporaryId(int id)
{
    return id >= FirstTemporaryId;
}

namespace Detail {
template <typename T>
struct ChildOf
{
    using Type = void;
};
template <typename Child>
struct ChildOf<Models::ChildList<Child>>
{
    using Type = Child;
};
} // namespace Detail

/// A copy of the record whose child lists, all the way down, leave out the records that wait to be created. The
/// records themselves are copied, not shared, so the open project's lists are left as they are.
template <Models::IsRecord Record>
Record WithoutQueued(const Record& record)
{
    Record copy = record;
    Models::ForEachField<Record>([&](const auto& field) {
        using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
        using Child = typename Detail::ChildOf<Member>::Type;
        if constexpr (!std::is_void_v<Child>) {
            Member& children = copy.*field.Pointer;
            if (!children)
                return;
            QList<std::shared_ptr<Child>> kept;
            for (const std::shared_ptr<Child>& child : *children) {
                if constexpr (std::is_same_v<decltype(Child::Id), int>)
                    if (child && IsTemporaryId(child->Id))
                        continue;
                if constexpr (Models::IsRecord<Child>)
                    kept.append(child ? std::make_shared<Child>(WithoutQueued(*child)) : child);
                else
                    kept.append(child);
            }
            children = std::move(kept);
        }
    });
    return copy;
}

} // namespace Vontarel::Client
