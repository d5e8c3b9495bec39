#pragma once
// A record's own values are its fields less its child lists: what a write sends of it, what a refused write puts
// back, and what two copies of it are compared by. The child lists are shared with the rest of the open project
// and are never copied with them. Texts compare absent apart from empty.
#include "Core/Text.h"
#include "Models/Field.h"

#include <cstddef>
#include <type_traits>

namespace Vontarel::Models {

namespace Detail {
template <typename T>
struct IsChildList : std::false_type
{};
template <typename Record>
struct IsChildList<ChildList<Record>> : std::true_type
{};

template <typename T>
bool Same(const T& a, const T& b)
{
    return a == b;
}
inline bool Same(const QString& a, const QString& b)
{
    return IsSameText(a, b);
}

/// Calls `visit(pointer)` for each own value of the record.
template <IsRecord Record, typename Visit>
void ForEachOwnValue(Visit&& visit)
{
    ForEachField<Record>([&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        if constexpr (!IsChildList<Member>::value)
            visit(field.Pointer);
    });
}
} // namespace Detail

/// Calls `visit(index, member)` for each own value of the record, numbered from 0 in the order of its fields.
template <IsRecord Record, typename Visit>
void ForEachOwnValue(Visit&& visit)
{
    std::size_t index = 0;
    Detail::ForEachOwnValue<Record>([&](auto member) { visit(index++, member); });
}

/// How many own values the record has.
template <IsRecord Record>
std::size_t OwnValueCount()
{
    std::size_t count = 0;
    Detail::ForEachOwnValue<Record>([&](auto) { ++count; });
    return count;
}

/// Whether two own values are the same.
template <typename T>
bool SameValue(const T& a, const T& b)
{
    return Detail::Same(a, b);
}

/// Whether the two hold the same own values.
template <IsRecord Record>
bool SameOwnValues(const Record& a, const Record& b)
{
    bool same = true;
    Detail::ForEachOwnValue<Record>([&](auto member) { same = same && Detail::Same(a.*member, b.*member); });
    return same;
}

/// Copies every own value of `from` into `to`.
template <IsRecord Record>
void CopyOwnValues(Record& to, const Record& from)
{
    Detail::ForEachOwnValue<Record>([&](auto member) { to.*member = from.*member; });
}

/// Takes back what one write changed from `before` to `wrote`, and only where the record still holds what that write
/// put there: a value another write has put there since is newer, and stays.
template <IsRecord Record>
void PutBack(Record& record, const Record& wrote, const Record& before)
{
    Detail::ForEachOwnValue<Record>([&](auto member) {
        if (!Detail::Same(wrote.*member, before.*member) && Detail::Same(record.*member, wrote.*member))
            record.*member = before.*member;
    });
}

/// Brings `ours` up to `theirs` where `ours` still holds what `base` held, the copy both started from: a value that
/// changed here since `base` is newer than theirs, and stays.
template <IsRecord Record>
void MergeOwnValues(Record& ours, const Record& base, const Record& theirs)
{
    Detail::ForEachOwnValue<Record>([&](auto member) {
        if (Detail::Same(ours.*member, base.*member))
            ours.*member = theirs.*member;
    });
}

} // namespace Vontarel::Models
