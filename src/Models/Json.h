#pragma once

#include "Core/Errors.h"
#include "Models/Field.h"

#include <QByteArray>
#include <QByteArrayView>

/// JSON of the records, both ways, derived from their field lists.
///
/// Reading goes from the UTF-8 bytes straight into the records. It matches member names without regard to letter
/// case, passes over members the record lacks whatever they hold, and leaves the defaults of members the text
/// lacks, so an absent text stays null and an absent list stays none. An enumeration is read from its number or
/// from a member's name in any case; an int takes only a whole number in its range. A null element of a list of
/// records is dropped. Writing gives every field under its listed name and in its listed order, null for an
/// absent text, date or list; enumerations as numbers, dates as DateTime::ToString, doubles in their shortest
/// exact form.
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
