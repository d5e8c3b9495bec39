#pragma once

#include <QString>

#include <vector>

namespace Vontarel::Formula {

struct Token
{
    enum class Kind { Number, Text, Name, Error, Operator, End };

    Kind kind = Kind::End;
    QString text; // the name or number as written, the unquoted text, the operator or the error code
    double number = 0;
    qsizetype position = 0;
};

/// Splits a formula into tokens. Throws `Unevaluable` on a character no formula of ours holds.
std::vector<Token> Tokenize(QStringView formula);

} // namespace Vontarel::Formula
