#include "core/Wildcard.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace qm::core {

namespace {

struct Token {
    enum Kind { Literal, AnyChar, Digit, AnyRun, Set, Nothing } kind = Literal;
    QChar ch;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges;
};

bool sameChar(QChar a, QChar b, Qt::CaseSensitivity cs)
{
    return a == b || (cs == Qt::CaseInsensitive && a.toCaseFolded() == b.toCaseFolded());
}

bool inRange(QChar c, const std::pair<QChar, QChar>& r, Qt::CaseSensitivity cs)
{
    auto within = [&r](QChar x) { return x >= r.first && x <= r.second; };
    if (within(c))
        return true;
    return cs == Qt::CaseInsensitive && (within(c.toLower()) || within(c.toUpper()));
}

Token parseSet(const QString& pattern, qsizetype& i)
{
    // pattern.at(i) is '['
    Token t;
    t.kind = Token::Set;
    qsizetype j = i + 1;
    if (j < pattern.size() && pattern.at(j) == u'!') {
        t.negated = true;
        ++j;
    }
    const qsizetype close = pattern.indexOf(u']', j);
    if (close < 0)
        throw std::invalid_argument("invalid pattern string");
    const QString list = pattern.mid(j, close - j);
    for (qsizetype k = 0; k < list.size(); ++k) {
        const bool isRange = k + 2 < list.size() && list.at(k + 1) == u'-';
        if (isRange) {
            if (list.at(k + 2) < list.at(k))
                throw std::invalid_argument("invalid pattern string");
            t.ranges.emplace_back(list.at(k), list.at(k + 2));
            k += 2;
        } else {
            t.ranges.emplace_back(list.at(k), list.at(k));
        }
    }
    if (t.ranges.empty() && !t.negated)
        t.kind = Token::Nothing;
    i = close;
    return t;
}

std::vector<Token> tokenize(const QString& pattern)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        Token t;
        if (c == u'?')
            t.kind = Token::AnyChar;
        else if (c == u'#')
            t.kind = Token::Digit;
        else if (c == u'*')
            t.kind = Token::AnyRun;
        else if (c == u'[')
            t = parseSet(pattern, i);
        else
            t.ch = c;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

bool matchesOne(const Token& t, QChar c, Qt::CaseSensitivity cs)
{
    switch (t.kind) {
    case Token::Literal: return sameChar(t.ch, c, cs);
    case Token::AnyChar: return true;
    case Token::Digit: return c >= u'0' && c <= u'9';
    case Token::Set: {
        bool in = false;
        for (const auto& r : t.ranges)
            in = in || inRange(c, r, cs);
        return in != t.negated;
    }
    case Token::AnyRun:
    case Token::Nothing: break;
    }
    return false;
}

} // namespace

bool likeMatch(const QString& text, const QString& pattern, Qt::CaseSensitivity cs)
{
    const std::vector<Token> tokens = tokenize(pattern);
    const auto n = tokens.size();
    const auto m = static_cast<std::size_t>(text.size());
    // next[j]: the tokens from index i on match text from j on; filled from the last token back.
    std::vector<char> next(m + 1, 0);
    next[m] = 1;
    for (std::size_t i = n; i-- > 0;) {
        const Token& t = tokens[i];
        std::vector<char> cur(m + 1, 0);
        for (std::size_t j = m + 1; j-- > 0;) {
            switch (t.kind) {
            case Token::AnyRun: cur[j] = next[j] || (j < m && cur[j + 1]); break;
            case Token::Nothing: cur[j] = next[j]; break;
            default: cur[j] = j < m && matchesOne(t, text.at(static_cast<qsizetype>(j)), cs) && next[j + 1]; break;
            }
        }
        next = std::move(cur);
    }
    return next[0] != 0;
}

} // namespace qm::core
