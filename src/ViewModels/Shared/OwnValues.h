#pragma once
// A record's own values are its fields less its child lists: what a save sends of it and what a refused save
// puts back. The child lists are shared with the rest of the open project and are never copied back.
#include "Core/Text.h"
#include "Models/Field.h"

#include <type_traits>

namespace Vontarel::ViewModels {

namespace Detail {
template <typename T>
struct IsChildList : std::false_type
{};
template <typename Record>
struct IsChildList<Models::ChildList<Record>> : std::true_type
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
} // namespace Detail

/// Whether the two hold the same own values; an absent text differs from an empty one.
template <Models::IsRecord Record>
bool SameOwnValues(const Record& a, const Record& b)
{
    bool same = true;
    Models::ForEachField<Record>([&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        if constexpr (!Detail::IsChildList<Member>::value)
            same = same && Detail::Same(a.*field.Pointer, b.*field.Pointer);
    });
    return same;
}

/// Copies every own value of `from` into `to`, the child lists excepted.
template <Models::IsRecord Record>
void CopyOwnValues(Record& to, const Record& from)
{
    Models::ForEachField<Record>([&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        if constexpr (!Detail::IsChildList<Member>::value)
            to.*field.Pointer = from.*field.Pointer;
    });
}

} // namespace Vontarel::ViewModels
