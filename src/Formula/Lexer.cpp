/*
 * Cuts a formula into tokens in one pass from left to right, choosing the kind by the first
 * character. Each reader takes the position where its token starts, fills the token and returns
 * the position just after it, from which the loop goes on. Whitespace between tokens is dropped,
 * and what fits no kind throws Unevaluable.
 */
#include "Formula/Lexer.h"

#include "Formula/Unevaluable.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace Vontarel::Formula {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'$' || c == u'_' || c == u'.';
}

[[noreturn]] void Refuse(qsizetype position)
{
    throw Unevaluable(Gap::Syntax, QStringLiteral("Unexpected character at %1.").arg(position + 1));
}

qsizetype ReadNumber(QStringView formula, qsizetype at, Token& token)
{
    const qsizetype start = at;
    while (at < formula.size() && IsDigit(formula[at]))
        ++at;
    if (at < formula.size() && formula[at] == u'.')
        for (++at; at < formula.size() && IsDigit(formula[at]);)
            ++at;
    // The exponent is taken only if a digit follows the "e" and its optional sign. In "2e+" the
    // number ends after the 2, and the "e" starts a name.
    if (at < formula.size() && (formula[at] == u'e' || formula[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < formula.size() && (formula[exponent] == u'+' || formula[exponent] == u'-'))
            ++exponent;
        if (exponent < formula.size() && IsDigit(formula[exponent])) {
            while (exponent < formula.size() && IsDigit(formula[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    bool ok = false;
    token.text = formula.mid(start, at - start).toString();
    // The C locale keeps "." as the decimal point whatever the user's settings are.
    token.number = QLocale::c().toDouble(token.text, &ok);
    // A number too large for a double, such as 1e999, is refused at its first digit rather than
    // passed on as infinity.
    if (!ok || !std::isfinite(token.number))
        Refuse(start);
    return at;
}

qsizetype ReadText(QStringView formula, qsizetype at, Token& token)
{
    // The first step skips the opening quote. A doubled quote inside stands for one, so "a""b"
    // yields a"b, and a single one ends the text.
    for (++at;; ++at) {
        if (at >= formula.size())
            throw Unevaluable(Gap::Syntax, QStringLiteral("A text is not closed."));
        if (formula[at] == u'"') {
            if (at + 1 < formula.size() && formula[at + 1] == u'"')
                ++at;
            else
                return at + 1;
        }
        token.text += formula[at];
    }
}

qsizetype ReadError(QStringView formula, qsizetype at, Token& token)
{
    static const std::array codes = {u"#NULL!", u"#DIV/0!", u"#VALUE!", u"#REF!", u"#NAME?", u"#NUM!", u"#N/A"};
    for (const char16_t* code : codes) {
        const QStringView view(code);
        if (formula.mid(at).startsWith(view, Qt::CaseInsensitive)) {
            // Stores the spelling of the list, so "#n/a" becomes "#N/A" and later code can compare
            // exactly.
            token.text = view.toString();
            return at + view.size();
        }
    }
    Refuse(at);
}

} // namespace

std::vector<Token> Tokenize(QStringView formula)
{
    std::vector<Token> tokens;
    qsizetype at = 0;
    while (true) {
        while (at < formula.size() && formula[at].isSpace())
            ++at;
        Token token;
        token.position = at;
        // The list always closes with a token of kind End, the default, placed at the formula's
        // length. Even an empty formula gives this one token.
        if (at >= formula.size()) {
            tokens.push_back(token);
            return tokens;
        }
        const QChar c = formula[at];
        // A sign is never part of a number: "-3" gives an operator and a number.
        if (IsDigit(c) || (c == u'.' && at + 1 < formula.size() && IsDigit(formula[at + 1]))) {
            token.kind = Token::Kind::Number;
            at = ReadNumber(formula, at, token);
        } else if (c == u'"') {
            token.kind = Token::Kind::Text;
            at = ReadText(formula, at, token);
        } else if (c == u'#') {
            token.kind = Token::Kind::Error;
            at = ReadError(formula, at, token);
        } else if (c.isLetter() || c == u'$' || c == u'_') {
            token.kind = Token::Kind::Name;
            const qsizetype start = at;
            // Digits, "$" and "." continue a name, so "$A$1" is one token, while "A1:B2" splits at
            // the colon into three.
            while (at < formula.size() && IsNameChar(formula[at]))
                ++at;
            token.text = formula.mid(start, at - start).toString();
        } else {
            token.kind = Token::Kind::Operator;
            // Pairs are tried before single characters, or "<=" would come out as "<" and "=".
            const QStringView two = formula.mid(at, 2);
            if (two == u"<=" || two == u">=" || two == u"<>") {
                token.text = two.toString();
                at += 2;
            } else if (QStringView(u"+-*/^&=<>%:,()").contains(c)) {
                token.text = c;
                ++at;
            } else {
                Refuse(at);
            }
        }
        tokens.push_back(std::move(token));
    }
}

} // namespace Vontarel::Formula
