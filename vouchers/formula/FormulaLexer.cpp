/*
 * Cuts a formula string into tokens, each with the span it covers in the original text, so that
 * later steps can point at or replace that part. The first character of a token decides whether it
 * is read as a number, a quoted text, a word or a sign, and blanks between tokens are dropped.
 * Words are then sorted into sheets, line references, cells and names by their form and by what
 * follows them. Reading stops at the first thing that cannot be a token.
 */
#include "vouchers/formula/FormulaLexer.h"

#include <QRegularExpression>

namespace qm::formula {

namespace {

// The $ counts as a word character so that $A$1 stays one word.
bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

bool isWordPart(QChar c)
{
    return isWordStart(c) || c.isDigit() || c == u'.';
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number: digits with one point (".5", "12.") and an exponent.
int numberEnd(const QString& f, int i)
{
    const int n = int(f.size());
    while (i < n && isAsciiDigit(f[i]))
        ++i;
    if (i < n && f[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(f[i]))
            ++i;
    }
    if (i < n && (f[i] == u'e' || f[i] == u'E')) {
        // The exponent is taken only if a digit follows the e and its sign. In 2e+A1 the number
        // ends after the 2, and the e starts a word.
        int j = i + 1;
        if (j < n && (f[j] == u'+' || f[j] == u'-'))
            ++j;
        if (j < n && isAsciiDigit(f[j])) {
            while (j < n && isAsciiDigit(f[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

const QRegularExpression& cellPattern()
{
    // One to three letters and one to seven digits, each part with or without a $: $B$12 matches,
    // ABCD1 does not.
    static const QRegularExpression pattern(QStringLiteral("^\\$?[A-Za-z]{1,3}\\$?[0-9]{1,7}$"));
    return pattern;
}

// Expects the opening quote at start. The span takes in both quotes while the text holds the
// content with doubled quotes made single: "a""b" has a span of 6 and the text a"b.
Token textToken(const QString& f, int start)
{
    Token t;
    t.span.start = start;
    const int n = int(f.size());
    int i = start + 1;
    while (i < n) {
        if (f[i] == u'"') {
            if (i + 1 < n && f[i + 1] == u'"') {
                t.text += u'"';
                i += 2;
                continue;
            }
            t.kind = Token::Kind::Text;
            t.span.length = i + 1 - start;
            return t;
        }
        t.text += f[i++];
    }
    t.kind = Token::Kind::Bad; // no closing quote
    t.span.length = n - start;
    return t;
}

int skipBlanks(const QString& f, int i)
{
    while (i < f.size() && f[i].isSpace())
        ++i;
    return i;
}

} // namespace

std::optional<LineReference> FormulaLexer::lineReference(const QString& word, int start)
{
    if (word.size() < 4)
        return std::nullopt;
    const QStringView keyword = QStringView(word).left(4);
    LineReference ref;
    if (keyword.compare(QLatin1String("jrow"), Qt::CaseInsensitive) == 0)
        ref.kind = LineReference::Kind::Amount;
    else if (keyword.compare(QLatin1String("srow"), Qt::CaseInsensitive) == 0)
        ref.kind = LineReference::Kind::Quantity;
    else
        return std::nullopt;
    const QStringView digits = QStringView(word).mid(4);
    for (QChar c : digits)
        if (!isAsciiDigit(c))
            return std::nullopt;
    // The span covers the digits alone, counted from the formula's start: for JRow007 at 10 it is
    // 14 with length 3, and the line is 7.
    ref.digits = Span{start + 4, int(digits.size())};
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    const QStringView significant = digits.mid(first);
    if (significant.size() <= 5) {
        const int line = significant.isEmpty() ? 0 : significant.toInt();
        if (line <= 32767)
            ref.line = line;
    }
    return ref;
}

// The list ends with either an End token or the first Bad one, never both, so a reader must stop
// at each of them.
std::vector<Token> FormulaLexer::tokens(const QString& f)
{
    std::vector<Token> out;
    const int n = int(f.size());
    int i = skipBlanks(f, 0);
    while (i < n) {
        const QChar c = f[i];
        Token t;
        t.span.start = i;
        // A point starts a number only with a digit after it; alone it falls through to the signs
        // and is Bad.
        if (isAsciiDigit(c) || (c == u'.' && i + 1 < n && isAsciiDigit(f[i + 1]))) {
            const int end = numberEnd(f, i);
            t.kind = Token::Kind::Number;
            t.text = f.mid(i, end - i);
            t.number = t.text.toDouble();
            t.span.length = end - i;
        } else if (c == u'"') {
            t = textToken(f, i);
        } else if (isWordStart(c)) {
            int end = i + 1;
            while (end < n && isWordPart(f[end]))
                ++end;
            t.text = f.mid(i, end - i);
            t.span.length = end - i;
            const int next = skipBlanks(f, end);
            // A word before a parenthesis calls a function even where it reads as a cell (LOG10).
            const bool call = next < n && f[next] == u'(';
            // Tested before the other forms, so A1!B2 takes A1 as a sheet. The ! must touch the
            // word; it is counted in the span but left out of the text.
            if (end < n && f[end] == u'!') {
                t.kind = Token::Kind::Sheet;
                t.span.length += 1;
            } else if (const auto line = lineReference(t.text, i)) {
                t.kind = Token::Kind::Line;
                t.line = *line;
            } else if (!call && cellPattern().match(t.text).hasMatch()) {
                t.kind = Token::Kind::Cell;
            } else {
                t.kind = Token::Kind::Name;
            }
        } else {
            t.span.length = 1;
            t.text = QString(c);
            switch (c.unicode()) {
            case u'(': t.kind = Token::Kind::LeftParen; break;
            case u')': t.kind = Token::Kind::RightParen; break;
            case u',': t.kind = Token::Kind::Comma; break;
            case u':': t.kind = Token::Kind::Colon; break;
            case u'+':
            case u'-':
            case u'*':
            case u'/':
            case u'^':
            case u'&':
            case u'%':
            case u'=': t.kind = Token::Kind::Operator; break;
            case u'<':
            case u'>':
                t.kind = Token::Kind::Operator;
                // Pairs are <=, >= and <>, with no blank between; >< stays two operators.
                if (i + 1 < n && (f[i + 1] == u'=' || (c == u'<' && f[i + 1] == u'>'))) {
                    t.text += f[i + 1];
                    t.span.length = 2;
                }
                break;
            default: t.kind = Token::Kind::Bad; break;
            }
        }
        out.push_back(t);
        if (t.kind == Token::Kind::Bad)
            return out;
        // Each token spans at least one character, so the loop moves on every time.
        i = skipBlanks(f, t.span.end());
    }
    Token end;
    end.kind = Token::Kind::End;
    end.span.start = n;
    out.push_back(end);
    return out;
}

} // namespace qm::formula
