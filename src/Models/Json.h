#pragma once

#include "Core/Errors.h"
#include "Models/Field.h"

#include <QByteArray>
#include <QByteArrayView>

/// JSON of the records, both ways, derived from their field lists.
///
/// Reading matches member names without regard to letter case, ignores members the record lacks, and leaves the
/// defaults of members the text lacks. Writing gives every field under its listed name, null for an absent text,
/// date or list. Enumerations travel as numbers, dates as ISO 8601 text.
namespace Vontarel::Json {

/// The text is not JSON, holds a value of the wrong kind for a field, or nests deeper than any record does.
class JsonError : public Error
{
public:
    using Error::Error;
};

/// The record in `json`; none when the text is the JSON null literal.
template <Models::IsRecord Record>
std::shared_ptr<Record> Read(QByteArrayView json);

/// The records of a JSON array; none when the text is the JSON null literal.
template <Models::IsRecord Record>
std::optional<QList<std::shared_ptr<Record>>> ReadList(QByteArrayView json);

template <Models::IsRecord Record>
QByteArray Write(const Record& record);

template <Models::IsRecord Record>
QByteArray WriteList(const QList<std::shared_ptr<Record>>& records);

} // namespace Vontarel::Json

#include "Models/JsonDetail.h"
