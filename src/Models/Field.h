#pragma once

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <tuple>

/// A record's fields are listed once, in its VONTAREL_FIELDS line. The JSON of the wire and the columns of the
/// database are both derived from that list, so a field cannot be added to one and forgotten in the other.
namespace Vontarel::Models {

/// One member of a record: the name it travels and is stored under, and where it lives.
template <typename Record, typename Member>
struct Field
{
    using RecordType = Record;
    using MemberType = Member;

    const char* Name;
    Member Record::* Pointer;
};

/// A list of child records. Absent is not empty: the server leaves a list out when it did not send it, and a
/// screen treats an absent list as an empty one. The children are shared, so that every screen that holds a
/// record sees the others' edits.
template <typename Record>
using ChildList = std::optional<QList<std::shared_ptr<Record>>>;

/// A list of texts that may be absent, as the project's issue priorities.
using TextList = std::optional<QStringList>;

/// A record is a plain struct that lists its fields.
template <typename Record>
concept IsRecord = requires { Record::Fields(); };

/// Calls `visit(field)` for each field of the record, in the order listed.
template <IsRecord Record, typename Visitor>
constexpr void ForEachField(Visitor&& visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, Record::Fields());
}

} // namespace Vontarel::Models

// VONTAREL_FIELDS(Type, A, B, C) declares `static constexpr auto Fields()`, the fields A, B and C of Type under
// their own names. Names that differ from the member's are written out with Field{} instead.
#define VONTAREL_PARENS ()
#define VONTAREL_EXPAND(...) VONTAREL_EXPAND3(VONTAREL_EXPAND3(VONTAREL_EXPAND3(VONTAREL_EXPAND3(__VA_ARGS__))))
#define VONTAREL_EXPAND3(...) VONTAREL_EXPAND2(VONTAREL_EXPAND2(VONTAREL_EXPAND2(VONTAREL_EXPAND2(__VA_ARGS__))))
#define VONTAREL_EXPAND2(...) VONTAREL_EXPAND1(VONTAREL_EXPAND1(VONTAREL_EXPAND1(VONTAREL_EXPAND1(__VA_ARGS__))))
#define VONTAREL_EXPAND1(...) __VA_ARGS__
#define VONTAREL_FIELD(Type, member)                                                                                   \
    ::Vontarel::Models::Field                                                                                          \
    {                                                                                                                  \
        #member, &Type::member                                                                                         \
    }
#define VONTAREL_FOR_EACH_FIELD(Type, ...) __VA_OPT__(VONTAREL_EXPAND(VONTAREL_FIELD_STEP(Type, __VA_ARGS__)))
#define VONTAREL_FIELD_STEP(Type, member, ...)                                                                         \
    VONTAREL_FIELD(Type, member) __VA_OPT__(, VONTAREL_FIELD_AGAIN VONTAREL_PARENS(Type, __VA_ARGS__))
#define VONTAREL_FIELD_AGAIN() VONTAREL_FIELD_STEP
#define VONTAREL_FIELDS(Type, ...)                                                                                     \
    static constexpr auto Fields()                                                                                     \
    {                                                                                                                  \
        return std::tuple{VONTAREL_FOR_EACH_FIELD(Type, __VA_ARGS__)};                                                 \
    }
