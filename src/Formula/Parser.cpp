/*
 * Turns the text of a formula into a tree of Expression nodes by recursive descent, without
 * computing anything. ParseFormula checks and trims the text, has it split into tokens and hands
 * them to a Parser, whose methods call each other from the loosest operator, comparison, down to
 * single values, references and calls. They share one cursor that only moves forward, along with
 * running counts of nesting and of cells referred to. Whatever cannot be parsed, or exceeds a
 * bound, leaves as an Unevaluable whose Gap tells the kind of problem.
 */
#include "Formula/Parser.h"

#include "Formula/Functions.h"
#include "Formula/Lexer.h"
#include "Formula/Unevaluable.h"

#include <algorithm>

namespace Vontarel::Formula {

namespace {

// Goes through the codes and compares their texts, so ErrorText stays the one place that spells
// them. A text that matches none becomes ErrorCode::Value.
ErrorCode ErrorFromText(QStringView code)
{
    for (const ErrorCode error : {ErrorCode::Null, ErrorCode::Div0, ErrorCode::Value, ErrorCode::Ref, ErrorCode::Name,
                                  ErrorCode::Num, ErrorCode::NA})
        if (ErrorText(error) == code)
            return error;
    return ErrorCode::Value;
}

// Serves one formula. The token list must finish with an End token: Current reads without a bounds
// check, and the methods step only over tokens they have recognised, so the cursor stops at End.
class Parser
{
public:
    explicit Parser(std::vector<Token> tokens)
        : _tokens(std::move(tokens))
    {
    }

    // A complete expression must use up all tokens; in "1 2" the 2 is left over and refused.
    Expression Parse()
    {
        Expression expression = Comparison();
        if (Current().kind != Token::Kind::End)
            Refuse(QStringLiteral("Unexpected \"%1\".").arg(Current().text));
        return expression;
    }

private:
    const Token& Current() const { return _tokens[_at]; }

    bool IsOperator(QStringView text) const
    {
        return Current().kind == Token::Kind::Operator && Current().text == text;
    }

    // Moves the cursor only on a match, so callers can try one operator after another.
    bool Accept(QStringView text)
    {
        if (!IsOperator(text))
            return false;
        ++_at;
        return true;
    }

    [[noreturn]] void Refuse(const QString& message) const { throw Unevaluable(Gap::Syntax, message); }

    // Every parenthesis, sign and call passes here once, so "((((..." and "----..." stop at the same bound.
    struct Level
    {
        explicit Level(Parser& parser)
            : _parser(parser)
        {
            // The count falls again when the Level goes out of scope, so it measures what is open
            // at the moment: neighbours such as (1)+(2) do not add up.
            if (++_parser._level > Bounds::MaxDepth)
                throw Unevaluable(Gap::TooComplex, QStringLiteral("The formula is nested too deeply."));
        }
        ~Level() { --_parser._level; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& _parser;
    };

    // A node is one deeper than its deepest operand. A long 1+1+1+... is built in a loop, which
    // Level does not notice, yet each operator puts the tree so far one step lower; the check on
    // depth stops such chains.
    static Expression Operation(Operator op, std::vector<Expression> operands)
    {
        Expression expression;
        expression.kind = Expression::Kind::Operation;
        expression.op = op;
        for (const Expression& operand : operands)
            expression.depth = std::max(expression.depth, operand.depth + 1);
        if (expression.depth > Bounds::MaxDepth)
            throw Unevaluable(Gap::TooComplex, QStringLiteral("The formula is nested too deeply."));
        expression.operands = std::move(operands);
        return expression;
    }

    // Parses one level of operators that group from the left: in 8-3-2 the node for 8-3 becomes
    // the left operand of the second minus, which gives 3. The next parameter is the method for
    // the operators that bind one step tighter.
    template <typename Next>
    Expression Binary(std::initializer_list<std::pair<QStringView, Operator>> operators, Next next)
    {
        Expression left = (this->*next)();
        for (bool found = true; found;) {
            found = false;
            for (const auto& [text, op] : operators) {
                if (Accept(text)) {
                    Expression right = (this->*next)();
                    // Pushed one at a time because a braced list would copy both subtrees instead
                    // of moving them.
                    std::vector<Expression> operands;
                    operands.push_back(std::move(left));
                    operands.push_back(std::move(right));
                    left = Operation(op, std::move(operands));
                    found = true;
                    break;
                }
            }
        }
        return left;
    }

    // The loosest level, and therefore where the whole formula, the inside of a parenthesis and
    // each argument of a call begin.
    Expression Comparison()
    {
        return Binary({{u"=", Operator::Equal},
                       {u"<>", Operator::NotEqual},
                       {u"<=", Operator::LessEqual},
                       {u">=", Operator::GreaterEqual},
                       {u"<", Operator::Less},
                       {u">", Operator::Greater}},
                      &Parser::Concatenation);
    }

    // Binds looser than + and -, so "a"&1+2 joins "a" with 3.
    Expression Concatenation() { return Binary({{u"&", Operator::Concatenate}}, &Parser::Additive); }

    Expression Additive()
    {
        return Binary({{u"+", Operator::Add}, {u"-", Operator::Subtract}}, &Parser::Multiplicative);
    }

    Expression Multiplicative()
    {
        return Binary({{u"*", Operator::Multiply}, {u"/", Operator::Divide}}, &Parser::Power);
    }

    // Groups from the left like the other operators: 2^3^2 is (2^3)^2 = 64, not 2^9.
    Expression Power() { return Binary({{u"^", Operator::Power}}, &Parser::Percent); }

    // The sign follows its operand and may be repeated, each one wrapping the tree so far: 50%% is
    // 0.005. It is applied after a leading minus, so -5% is the percentage of -5.
    Expression Percent()
    {
        Expression expression = Unary();
        while (Accept(u"%")) {
            std::vector<Expression> operands;
            operands.push_back(std::move(expression));
            expression = Operation(Operator::Percent, std::move(operands));
        }
        return expression;
    }

    // Negation binds tighter than "^", so -2^2 is 4 as in every spreadsheet.
    Expression Unary()
    {
        const Level level(*this);
        for (const auto& [text, op] : {std::pair{u"-", Operator::Negate}, std::pair{u"+", Operator::Plus}}) {
            if (Accept(text)) {
                std::vector<Expression> operands;
                // Calls itself so that signs can be stacked, as in --1, each holding a Level of
                // its own.
                operands.push_back(Unary());
                return Operation(op, std::move(operands));
            }
        }
        return Primary();
    }

    Expression Primary()
    {
        const Token token = Current();
        Expression expression;
        switch (token.kind) {
        case Token::Kind::Number:
            ++_at;
            // A number before a colon can only begin whole rows, as in 2:4.
            if (IsOperator(u":"))
                return WholeLines(token);
            expression.literal = token.number;
            return expression;
        case Token::Kind::Text:
            ++_at;
            expression.literal = token.text;
            return expression;
        case Token::Kind::Error:
            ++_at;
            expression.literal = ErrorFromText(token.text);
            return expression;
        case Token::Kind::Name:
            ++_at;
            return Name(token);
        case Token::Kind::Operator:
            if (Accept(u"(")) {
                // Parentheses leave no node behind; they only decide how the tree is grouped.
                expression = Comparison();
                if (!Accept(u")"))
                    Refuse(QStringLiteral("A parenthesis is not closed."));
                return expression;
            }
            break;
        case Token::Kind::End:
            break;
        }
        // Reached by the end of the formula and by an operator that cannot begin a value, such as
        // the * in "1+*2".
        Refuse(token.kind == Token::Kind::End ? QStringLiteral("The formula ends too early.")
                                              : QStringLiteral("Unexpected \"%1\".").arg(token.text));
    }

    // The order of the tests matters. An opening parenthesis makes any name a call, even TRUE; a
    // lone column such as C counts only before a colon; whatever remains must be a cell address,
    // or Address throws.
    Expression Name(const Token& token)
    {
        if (IsOperator(u"("))
            return Call(token.text);
        const QString upper = token.text.toUpper();
        Expression expression;
        if (upper == u"TRUE" || upper == u"FALSE") {
            expression.literal = upper == u"TRUE";
            return expression;
        }
        if (IsOperator(u":") && (ColumnOf(token) != 0 || RowOf(token) != 0))
            return WholeLines(token);
        const CellAddress first = Address(token.text);
        CellAddress last = first;
        expression.kind = Expression::Kind::Range;
        expression.isCell = true;
        if (Accept(u":")) {
            if (Current().kind != Token::Kind::Name)
                Refuse(QStringLiteral("A range needs a cell after \":\"."));
            last = Address(Current().text);
            ++_at;
            // A1:A1 stays a range although it covers one cell; only an address without a colon is
            // marked as a cell.
            expression.isCell = false;
        }
        expression.range = CellRange::Between(first, last);
        // Added up over the whole formula, so a range mentioned twice counts twice.
        _cellsRead += expression.range.Size();
        if (_cellsRead > Bounds::MaxCellsRead)
            throw Unevaluable(Gap::TooComplex, QStringLiteral("The formula reads too many cells."));
        return expression;
    }

    /// The column of "C" or "$C" standing alone, as one end of whole columns; 0 for anything else.
    static int ColumnOf(const Token& token)
    {
        if (token.kind != Token::Kind::Name)
            return 0;
        // The dollar sign is dropped without being recorded, so $C and C give the same column.
        QStringView letters(token.text);
        if (letters.startsWith(u'$'))
            letters = letters.mid(1);
        return ColumnNumber(letters);
    }

    /// The row of "3" or "$3" standing alone, as one end of whole rows; 0 for anything else.
    static int RowOf(const Token& token)
    {
        QStringView digits(token.text);
        if (token.kind == Token::Kind::Name && digits.startsWith(u'$'))
            digits = digits.mid(1);
        else if (token.kind != Token::Kind::Number)
            return 0;
        // Admits plain digits only, which rules out numbers such as 2.5 or 1e3; at most seven of
        // them keep toInt far from overflow.
        if (digits.isEmpty() || digits.size() > 7
            || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return 0;
        const int row = digits.toInt();
        return row <= CellAddress::MaxRow ? row : 0;
    }

    // "A:C" is every cell of columns A to C and "2:4" every cell of rows 2 to 4, both ends of one kind. They
    // read only as far as the sheet holds cells, so they do not count against the cells a formula may read here.
    Expression WholeLines(const Token& from)
    {
        // Both callers have already seen the colon, so this only steps over it.
        Accept(u":");
        const Token to = Current();
        Expression expression;
        expression.kind = Expression::Kind::Range;
        // Both ends are tried as columns first and then as rows; a mixture such as A:3 fits
        // neither and is refused. B:D becomes columns 2 to 4 from row 1 to the last row.
        if (const int first = ColumnOf(from), last = ColumnOf(to); first != 0 && last != 0)
            expression.range = CellRange::Between({1, first}, {CellAddress::MaxRow, last});
        else if (const int first = RowOf(from), last = RowOf(to); first != 0 && last != 0)
            expression.range = CellRange::Between({first, 1}, {last, CellAddress::MaxColumn});
        else
            Refuse(QStringLiteral("A range needs two columns or two rows around \":\"."));
        ++_at;
        return expression;
    }

    static CellAddress Address(const QString& name)
    {
        if (const auto cell = CellAddress::Parse(name))
            return *cell;
        // Letters and digits in the shape of a cell, but beyond the sheet, are a reference we cannot follow;
        // anything else would be a defined name of the workbook, which a task table does not have.
        static const auto looksLikeCell = [](const QString& text) {
            // Walks over an optional $, letters, another optional $ and digits, and must then be
            // at the end. $ABCD$12 has that shape; Total fails for want of digits and Tax_1 at the
            // underscore.
            qsizetype at = text.startsWith(u'$') ? 1 : 0;
            const qsizetype letters = at;
            while (at < text.size() && text[at].isLetter())
                ++at;
            if (at == letters)
                return false;
            if (at < text.size() && text[at] == u'$')
                ++at;
            const qsizetype digits = at;
            while (at < text.size() && text[at].isDigit())
                ++at;
            return at > digits && at == text.size();
        };
        if (looksLikeCell(name))
            throw Unevaluable(Gap::OutOfBounds, QStringLiteral("%1 lies beyond the sheet.").arg(name));
        throw Unevaluable(Gap::UnknownName, QStringLiteral("Unknown name %1.").arg(name));
    }

    // The caller has read the name and the cursor stands on the opening parenthesis. A nested call
    // uses two levels, one here and one in the Unary its argument passes through.
    Expression Call(const QString& name)
    {
        const Level level(*this);
        Expression expression;
        expression.kind = Expression::Kind::Call;
        // Looked up before the arguments are read, so an unknown function is reported as such even
        // if its arguments are malformed.
        expression.function = FindFunction(name.toUpper());
        if (!expression.function)
            throw Unevaluable(Gap::UnknownFunction, QStringLiteral("Unknown function %1.").arg(name));
        Accept(u"(");
        if (!Accept(u")")) {
            do {
                // An omitted argument keeps its place as an empty Expression: INDEX(A1:C9,,2) has
                // three operands, and the 2 is still the third. PI() never gets here and has none.
                if (IsOperator(u",") || IsOperator(u")"))
                    expression.operands.emplace_back(); // an omitted argument
                else
                    expression.operands.push_back(Comparison());
            } while (Accept(u","));
            if (!Accept(u")"))
                Refuse(QStringLiteral("The arguments of %1 are not closed.").arg(name));
        }
        // Omitted arguments count too, so the check is on places, not on values given.
        const auto count = int(expression.operands.size());
        if (count < expression.function->minArguments || count > expression.function->maxArguments)
            Refuse(QStringLiteral("%1 does not take %2 arguments.").arg(name).arg(count));
        // The same rule as in Operation, so that calls and operators share one bound on the height
        // of the tree.
        for (const Expression& operand : expression.operands)
            expression.depth = std::max(expression.depth, operand.depth + 1);
        if (expression.depth > Bounds::MaxDepth)
            throw Unevaluable(Gap::TooComplex, QStringLiteral("The formula is nested too deeply."));
        return expression;
    }

    std::vector<Token> _tokens;
    // The next token to be read.
    std::size_t _at = 0;
    // How many Level objects are alive.
    int _level = 0;
    qint64 _cellsRead = 0;
};

} // namespace

// Accepts the formula with or without its equals sign.
Expression ParseFormula(QStringView formula)
{
    // Measured before trimming, so surrounding white space counts towards the length.
    if (formula.size() > Bounds::MaxLength)
        throw Unevaluable(Gap::TooComplex, QStringLiteral("The formula is too long."));
    formula = formula.trimmed();
    // Only one equals sign is taken off; the second in "==1" reaches the parser and is refused
    // there.
    if (formula.startsWith(u'='))
        formula = formula.mid(1);
    // Trimmed again because blanks may follow the equals sign: "= " is empty as well.
    if (formula.trimmed().isEmpty())
        throw Unevaluable(Gap::Syntax, QStringLiteral("The formula is empty."));
    return Parser(Tokenize(formula)).Parse();
}

} // namespace Vontarel::Formula
