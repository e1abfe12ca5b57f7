/*
 * Turns the token list of a formula into a tree of FormulaNode by recursive descent, with one
 * method for each precedence level. Control runs from comparison, the loosest level, down through
 * concatenation, additive, multiplicative, power, percent and unary to primary, which enters
 * comparison again for a parenthesis or, through call, for an argument. The methods share one
 * position in the token list and look at one token before they take it. A token that doesn't fit
 * throws ParseFault from any depth, and FormulaParser::parse turns that into the fault and its
 * span.
 */
#include "vouchers/formula/FormulaParser.h"

#include "vouchers/formula/FormulaLexer.h"

#include <stdexcept>

namespace qm::formula {

namespace {

struct ParseFault {
    QString message;
    Span span;
};

// Reads column and row out of a cell's text, "$" signs skipped. "$AB$12" gives column 1 * 26 + 2 =
// 28 and row 12. The text must not be empty, since its first character is read unchecked. Digits
// that don't fit an int give row 0, as toInt does on failure.
CellAddress cellOf(const Token& t, const QString& sheet)
{
    CellAddress a;
    a.sheet = sheet;
    a.text = t.text;
    int i = 0;
    int column = 0;
    const QString& s = t.text;
    if (s[i] == u'$')
        ++i;
    while (i < s.size() && s[i].isLetter())
        column = column * 26 + (s[i++].toUpper().unicode() - u'A' + 1);
    if (i < s.size() && s[i] == u'$')
        ++i;
    a.column = column;
    a.row = s.mid(i).toInt();
    return a;
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    FormulaNode formula()
    {
        FormulaNode n = comparison();
        // A whole expression may end before the formula does: "1+2)" leaves ")" over, which is
        // refused here.
        if (peek().kind != Token::Kind::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(peek().text), peek().span);
        return n;
    }

private:
    // No bound is checked: the list has to end in a token that no method takes (End or Bad), and
    // take is called only after peek has shown another kind.
    const Token& peek() const { return m_tokens[m_pos]; }
    const Token& take() { return m_tokens[m_pos++]; }
    // The whole operator text is compared, so "<" doesn't match a "<=" or "<>" token.
    bool isOperator(const char* op) const { return peek().kind == Token::Kind::Operator && peek().text == QLatin1String(op); }
    [[noreturn]] static void fail(const QString& message, Span span) { throw ParseFault{message, span}; }

    // Reads operands with `next` as long as one of `ops` follows. "1+2-3" gives one Binary node
    // with the children 1, 2, 3 and the operators "+", "-", so there is always one operator fewer
    // than operands. An operand with no operator after it is returned as it is, so passing through
    // a level adds no node.
    template <class Next>
    FormulaNode leftChain(std::initializer_list<const char*> ops, Next next)
    {
        FormulaNode first = (this->*next)();
        FormulaNode chain;
        for (;;) {
            const char* found = nullptr;
            for (const char* op : ops)
                if (isOperator(op))
                    found = op;
            if (!found)
                break;
            take();
            if (chain.children.empty()) {
                chain.kind = FormulaNode::Kind::Binary;
                chain.children.push_back(std::move(first));
            }
            chain.operators.push_back(QLatin1String(found));
            chain.children.push_back((this->*next)());
        }
        if (chain.children.empty())
            return first; // NOLINT(bugprone-use-after-move): moved only into a chain, which is not empty then
        // The span starts at the first child, not at `first`, which has been moved from by now.
        const Span& head = chain.children.front().span;
        chain.span = Span{head.start, chain.children.back().span.end() - head.start};
        return chain;
    }

    // Every parenthesis and argument enters here: the depth is bounded, so that no formula can
    // exhaust the stack.
    FormulaNode comparison()
    {
        // The outermost expression counts as a level too, so 255 parentheses within each other are
        // read and one more is refused.
        if (m_depth >= kMaxNesting)
            fail(QStringLiteral("nested too deeply"), peek().span);
        ++m_depth;
        FormulaNode n = leftChain({"=", "<>", "<", ">", "<=", ">="}, &Parser::concatenation);
        --m_depth;
        return n;
    }
    FormulaNode concatenation() { return leftChain({"&"}, &Parser::additive); }
    FormulaNode additive() { return leftChain({"+", "-"}, &Parser::multiplicative); }
    FormulaNode multiplicative() { return leftChain({"*", "/"}, &Parser::power); }
    FormulaNode power() { return leftChain({"^"}, &Parser::percent); }

    // Reads signs before "%": "-5%" is a Percent over a Negate. As power takes its operands from
    // here, "2^50%" applies the "%" to 50 before the power.
    FormulaNode percent()
    {
        FormulaNode n = unary();
        if (!isOperator("%"))
            return n;
        FormulaNode p;
        p.kind = FormulaNode::Kind::Percent;
        p.count = 0;
        int end = n.span.end();
        while (isOperator("%")) {
            end = take().span.end();
            ++p.count;
        }
        p.span = Span{n.span.start, end - n.span.start};
        p.children.push_back(std::move(n));
        return p;
    }

    // Signs are counted, not nested: "+" changes nothing, each "-" negates.
    FormulaNode unary()
    {
        if (!isOperator("-") && !isOperator("+"))
            return primary();
        const int start = peek().span.start;
        int minus = 0;
        while (isOperator("-") || isOperator("+"))
            minus += take().text == u'-' ? 1 : 0;
        FormulaNode operand = primary();
        const Span span{start, operand.span.end() - start};
        // With plus signs alone no node is made, but the operand's span grows to take them in:
        // "+5" is a Number of length 2.
        if (minus == 0) {
            operand.span = span;
            return operand;
        }
        FormulaNode n;
        n.kind = FormulaNode::Kind::Negate;
        n.count = minus;
        n.span = span;
        n.children.push_back(std::move(operand));
        return n;
    }

    // Reads a cell or a range. The cell token must still be untaken; `start` is the span of the
    // sheet token if there is one, else of the cell itself, so that the node's span covers the
    // sheet.
    FormulaNode cell(const QString& sheet, Span start)
    {
        if (peek().kind != Token::Kind::Cell)
            fail(QStringLiteral("a cell must follow the sheet"), peek().span);
        const Token& t = take();
        FormulaNode n;
        n.kind = FormulaNode::Kind::Cell;
        n.cell = cellOf(t, sheet);
        n.span = Span{start.start, t.span.end() - start.start};
        if (peek().kind == Token::Kind::Colon) {
            take();
            if (peek().kind != Token::Kind::Cell)
                fail(QStringLiteral("a cell must follow \":\""), peek().span);
            const Token& lastCell = take();
            n.kind = FormulaNode::Kind::Range;
            // Both corners get the same sheet and keep the order written: "B2:A1" has column 2 in
            // `cell` and 1 in `last`. Whoever walks the range has to order them.
            n.last = cellOf(lastCell, sheet);
            n.span.length = lastCell.span.end() - n.span.start;
        }
        return n;
    }

    // Reads the arguments after a name, with "(" as the next token. Neither the name nor the
    // number of arguments is checked here.
    FormulaNode call(const Token& name)
    {
        FormulaNode n;
        n.kind = FormulaNode::Kind::Call;
        n.text = name.text;
        take(); // "("
        if (peek().kind != Token::Kind::RightParen) {
            for (;;) {
                // An empty place still counts as an argument: "F(1,)" has two children, the second
                // Missing, while "F()" has none. Its span has length 0 and stands where the
                // argument would be.
                if (peek().kind == Token::Kind::Comma || peek().kind == Token::Kind::RightParen) {
                    FormulaNode missing;
                    missing.kind = FormulaNode::Kind::Missing;
                    missing.span = Span{peek().span.start, 0};
                    n.children.push_back(missing);
                } else {
                    n.children.push_back(comparison());
                }
                if (peek().kind != Token::Kind::Comma)
                    break;
                take();
            }
        }
        if (peek().kind != Token::Kind::RightParen)
            fail(QStringLiteral("\")\" is missing"), peek().span);
        const Token& close = take();
        n.span = Span{name.span.start, close.span.end() - name.span.start};
        return n;
    }

    // Reads the smallest pieces: literals, references, calls and parentheses. Operators other than
    // signs can't begin an operand, so "*3" ends in the default case.
    FormulaNode primary()
    {
        const Token t = peek();
        FormulaNode n;
        n.span = t.span;
        switch (t.kind) {
        case Token::Kind::Number:
            take();
            n.kind = FormulaNode::Kind::Number;
            n.number = t.number;
            return n;
        case Token::Kind::Text:
            take();
            n.kind = FormulaNode::Kind::Text;
            n.text = t.text;
            return n;
        case Token::Kind::Line:
            take();
            n.kind = FormulaNode::Kind::Line;
            n.line = t.line;
            return n;
        case Token::Kind::Cell: return cell({}, t.span);
        case Token::Kind::Sheet: take(); return cell(t.text, t.span);
        case Token::Kind::Name:
            take();
            // Tested before the boolean words, so "TRUE" followed by "(" is a Call and not a
            // Boolean.
            if (peek().kind == Token::Kind::LeftParen)
                return call(t);
            if (t.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0
                || t.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
                n.kind = FormulaNode::Kind::Boolean;
                // Only the two words get here, and "TRUE" is the one with 4 letters.
                n.boolean = t.text.size() == 4;
                return n;
            }
            fail(QStringLiteral("unknown name \"%1\"").arg(t.text), t.span);
        case Token::Kind::LeftParen: {
            take();
            FormulaNode inner = comparison();
            if (peek().kind != Token::Kind::RightParen)
                fail(QStringLiteral("\")\" is missing"), peek().span);
            const Token& close = take();
            // Parentheses leave no node, only a wider span. "(1+2)+3" still keeps its grouping,
            // because the inner chain is one child of the outer one.
            inner.span = Span{t.span.start, close.span.end() - t.span.start};
            return inner;
        }
        case Token::Kind::End: fail(QStringLiteral("the formula ends too early"), t.span);
        case Token::Kind::Bad: fail(QStringLiteral("\"%1\" can't be read").arg(t.text), t.span);
        default: fail(QStringLiteral("unexpected \"%1\"").arg(t.text), t.span);
        }
    }

    static constexpr int kMaxNesting = 256;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace

ParsedFormula FormulaParser::parse(const QString& formula)
{
    ParsedFormula result;
    // Tested before the length, so blanks alone count as an empty formula however many there are.
    if (formula.trimmed().isEmpty()) {
        result.empty = true;
        return result;
    }
    if (formula.size() > kMaxLength) {
        result.fault = QStringLiteral("longer than %1 characters").arg(kMaxLength);
        return result;
    }
    try {
        // `root` is set only when the whole formula was read; after a fault it stays empty, and
        // ok() is false.
        result.root = Parser(FormulaLexer::tokens(formula)).formula();
    } catch (const ParseFault& fault) {
        result.fault = fault.message;
        result.faultSpan = fault.span;
    }
    return result;
}

} // namespace qm::formula
