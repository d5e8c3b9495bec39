#pragma once

#include "Models/DateTime.h"

#include <QString>

#include <optional>
#include <string>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

/// One prepared SQLite statement, with the value encodings of the store: integers, Booleans and enumerations as
/// integers, doubles as floats, texts as UTF-8 with NULL for an absent text, dates as their tick count. Every value
/// is bound, never written into the statement's text.
namespace Vontarel::Store {

class Statement
{
public:
    Statement(sqlite3* database, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Makes it ready to run again, with no value bound.
    void Reset();

    void Bind(int index, int value);
    void Bind(int index, qint64 value);
    void Bind(int index, bool value) { Bind(index, int(value)); }
    void Bind(int index, double value);
    void Bind(int index, const QString& value);
    void Bind(int index, Models::DateTime value) { Bind(index, value.Ticks()); }
    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Bind(int index, Enum value)
    {
        Bind(index, static_cast<int>(value));
    }
    template <typename Value>
    void Bind(int index, const std::optional<Value>& value)
    {
        if (value)
            Bind(index, *value);
        else
            BindNull(index);
    }
    void BindNull(int index);

    /// Binds the values to the places 1, 2...
    template <typename... Values>
    Statement& With(const Values&... values)
    {
        int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }

    /// The next row: false when there is none.
    bool Step();
    /// Runs a statement that gives no rows. The number of rows it changed.
    int Run();

    bool IsNull(int column) const;
    void Read(int column, int& value) const;
    void Read(int column, qint64& value) const;
    void Read(int column, bool& value) const;
    void Read(int column, double& value) const;
    void Read(int column, QString& value) const;
    void Read(int column, Models::DateTime& value) const;
    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Read(int column, Enum& value) const
    {
        int number = 0;
        Read(column, number);
        value = static_cast<Enum>(number);
    }
    template <typename Value>
    void Read(int column, std::optional<Value>& value) const
    {
        if (IsNull(column))
            value.reset();
        else
            Read(column, value.emplace());
    }

    int Int(int column) const
    {
        int value = 0;
        Read(column, value);
        return value;
    }

private:
    [[noreturn]] void Fail(int code) const;

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

} // namespace Vontarel::Store
