#pragma once

// The record side of Json.h: a value reader and a value writer for each kind of field, and the visitor that runs
// them over a record's field list. Included by Json.h only.

#include "Models/DateTime.h"
#include "Models/Field.h"
#include "Models/JsonReader.h"
#include "Models/JsonWriter.h"

#include <QMetaEnum>

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vontarel::Json::Detail {

// All overloads are declared before any template uses them, because a record's lists hold records.

void ReadValue(Reader& reader, int& value);
void ReadValue(Reader& reader, double& value);
void ReadValue(Reader& reader, bool& value);
void ReadValue(Reader& reader, QString& value);
void ReadValue(Reader& reader, Models::DateTime& value);
void ReadValue(Reader& reader, QStringList& value);
template <typename Enum>
    requires std::is_enum_v<Enum>
void ReadValue(Reader& reader, Enum& value);
template <typename Value>
void ReadValue(Reader& reader, std::optional<Value>& value);
template <Models::IsRecord Record>
void ReadValue(Reader& reader, QList<std::shared_ptr<Record>>& records);
template <Models::IsRecord Record>
void ReadRecord(Reader& reader, Record& record);

void WriteValue(Writer& writer, int value);
void WriteValue(Writer& writer, double value);
void WriteValue(Writer& writer, bool value);
void WriteValue(Writer& writer, const QString& value);
void WriteValue(Writer& writer, Models::DateTime value);
void WriteValue(Writer& writer, const QStringList& value);
template <typename Enum>
    requires std::is_enum_v<Enum>
void WriteValue(Writer& writer, Enum value);
template <typename Value>
void WriteValue(Writer& writer, const std::optional<Value>& value);
template <Models::IsRecord Record>
void WriteValue(Writer& writer, const QList<std::shared_ptr<Record>>& records);
template <Models::IsRecord Record>
void WriteRecord(Writer& writer, const Record& record);

/// The member of an enumeration whose name is the next text, in any letter case.
int ReadEnumName(Reader& reader, const QMetaEnum& enumeration);

/// The index of the name among `names` without regard to ASCII letter case, or names.size().
std::size_t FindMember(QByteArrayView name, std::span<const std::string_view> names);

template <typename Enum>
    requires std::is_enum_v<Enum>
void ReadValue(Reader& reader, Enum& value)
{
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>);
    // Any number is taken, also one without a member: a newer server may know more members than this program.
    value = Enum(reader.Peek() == Token::String ? ReadEnumName(reader, QMetaEnum::fromType<Enum>()) : reader.Int());
}

template <typename Value>
void ReadValue(Reader& reader, std::optional<Value>& value)
{
    if (reader.Peek() == Token::Null) {
        reader.Null();
        value.reset();
    } else {
        ReadValue(reader, value.emplace());
    }
}

template <Models::IsRecord Record>
void ReadValue(Reader& reader, QList<std::shared_ptr<Record>>& records)
{
    records.clear();
    if (!reader.BeginArray())
        return;
    do {
        // A null element holds nothing, and would only crash whoever walks the list.
        if (reader.Peek() == Token::Null) {
            reader.Null();
            continue;
        }
        auto record = std::make_shared<Record>();
        ReadRecord(reader, *record);
        records.append(std::move(record));
    } while (reader.NextElement());
}

/// A record's field list as a table of names and readers, so that a member found by name is read by index.
template <Models::IsRecord Record>
class FieldTable
{
    using FieldList = decltype(Record::Fields());
    static constexpr std::size_t Count = std::tuple_size_v<FieldList>;

    template <std::size_t Index>
    static void ReadField(Reader& reader, Record& record)
    {
        constexpr auto pointer = std::get<Index>(Record::Fields()).Pointer;
        ReadValue(reader, record.*pointer);
    }

    template <std::size_t... Index>
    static constexpr auto NamesOf(std::index_sequence<Index...>)
    {
        return std::array<std::string_view, Count>{std::get<Index>(Record::Fields()).Name...};
    }

    template <std::size_t... Index>
    static constexpr auto ReadersOf(std::index_sequence<Index...>)
    {
        return std::array<void (*)(Reader&, Record&), Count>{&ReadField<Index>...};
    }

public:
    static constexpr auto Names = NamesOf(std::make_index_sequence<Count>{});
    static constexpr auto Readers = ReadersOf(std::make_index_sequence<Count>{});
};

template <Models::IsRecord Record>
void ReadRecord(Reader& reader, Record& record)
{
    using Table = FieldTable<Record>;
    if (!reader.BeginObject())
        return;
    // Texts list the members in the order of the field list, so the next field is tried first, by its exact name.
    std::size_t next = 0;
    do {
        const QByteArrayView name = reader.Name();
        const std::size_t index = next < Table::Names.size() && name == QByteArrayView(Table::Names[next])
                                      ? next
                                      : FindMember(name, Table::Names);
        if (index == Table::Names.size()) {
            reader.Skip();
        } else {
            Table::Readers[index](reader, record);
            next = index + 1;
        }
    } while (reader.NextMember());
}

template <typename Enum>
    requires std::is_enum_v<Enum>
void WriteValue(Writer& writer, Enum value)
{
    writer.Int(static_cast<int>(value));
}

template <typename Value>
void WriteValue(Writer& writer, const std::optional<Value>& value)
{
    if (value)
        WriteValue(writer, *value);
    else
        writer.Null();
}

template <Models::IsRecord Record>
void WriteValue(Writer& writer, const QList<std::shared_ptr<Record>>& records)
{
    writer.BeginArray();
    for (const auto& record : records) {
        if (record)
            WriteRecord(writer, *record);
        else
            writer.Null();
    }
    writer.EndArray();
}

template <Models::IsRecord Record>
void WriteRecord(Writer& writer, const Record& record)
{
    writer.BeginObject();
    Models::ForEachField<Record>([&](const auto& field) {
        writer.Name(field.Name);
        WriteValue(writer, record.*field.Pointer);
    });
    writer.EndObject();
}

} // namespace Vontarel::Json::Detail

namespace Vontarel::Json {

template <Models::IsRecord Record>
std::shared_ptr<Record> Read(QByteArrayView json)
{
    Detail::Reader reader(json);
    std::shared_ptr<Record> record;
    if (reader.Peek() == Detail::Token::Null) {
        reader.Null();
    } else {
        record = std::make_shared<Record>();
        Detail::ReadRecord(reader, *record);
    }
    reader.End();
    return record;
}

template <Models::IsRecord Record>
std::optional<QList<std::shared_ptr<Record>>> ReadList(QByteArrayView json)
{
    Detail::Reader reader(json);
    std::optional<QList<std::shared_ptr<Record>>> records;
    Detail::ReadValue(reader, records);
    reader.End();
    return records;
}

template <Models::IsRecord Record>
QByteArray Write(const Record& record)
{
    Detail::Writer writer;
    Detail::WriteRecord(writer, record);
    return writer.Take();
}

template <Models::IsRecord Record>
QByteArray WriteList(const QList<std::shared_ptr<Record>>& records)
{
    Detail::Writer writer;
    Detail::WriteValue(writer, records);
    return writer.Take();
}

} // namespace Vontarel::Json
