/*
 * Spells out the error codes with a plain switch, one fixed text per code.
 */
#include "Formula/Value.h"

namespace Vontarel::Formula {

QString ErrorText(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Null:
        return QStringLiteral("#NULL!");
    case ErrorCode::Div0:
        return QStringLiteral("#DIV/0!");
    case ErrorCode::Value:
        return QStringLiteral("#VALUE!");
    case ErrorCode::Ref:
        return QStringLiteral("#REF!");
    case ErrorCode::Name:
        return QStringLiteral("#NAME?");
    case ErrorCode::Num:
        return QStringLiteral("#NUM!");
    case ErrorCode::NA:
        return QStringLiteral("#N/A");
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above; it
    // then reads as #VALUE!.
    return QStringLiteral("#VALUE!");
}

} // namespace Vontarel::Formula
