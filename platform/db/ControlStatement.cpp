#include "platform/db/ControlStatement.h"

#include <QVarLengthArray>

namespace qm::db {

namespace {

bool blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// The server takes every byte of a non-ASCII character as a letter of a name.
bool nameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c.unicode() >= 0x80;
}

bool namePart(QChar c)
{
    return nameStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

bool digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Token {
    enum Type { Word, Quoted, Other } type;
    QString text;                // a word or a quoted name, in lower case
    bool unicodeEscapes = false; // U&"…": the name is not read as written
};

// Reads a text's tokens, and the statements that ";" ends, as the server's scanner does.
class Scanner {
public:
    explicit Scanner(QStringView sql) : m_sql(sql) {}

    // Counts the statements that hold a token, up to a second one; the first one's leading
    // tokens go to `first`.
    int statements(QVarLengthArray<Token, 5>& first)
    {
        int count = 0;
        bool open = false;
        while (m_at < m_sql.size()) {
            const QChar c = m_sql[m_at];
            if (blank(c)) {
                ++m_at;
                continue;
            }
            if (comment())
                continue;
            if (c == u';') {
                open = false;
                ++m_at;
                continue;
            }
            if (!open) {
                open = true;
                if (++count > 1)
                    return count;
            }
            // Only the first statement's leading tokens are kept, and only they are spelt out.
            const bool kept = count == 1 && first.size() < first.capacity();
            Token token = next(kept);
            if (kept)
                first.append(std::move(token));
        }
        return count;
    }

private:
    QChar at(qsizetype i) const { return i < m_sql.size() ? m_sql[i] : QChar(); }

    bool comment()
    {
        // A line comment ends at either line break.
        if (m_sql[m_at] == u'-' && at(m_at + 1) == u'-') {
            while (m_at < m_sql.size() && m_sql[m_at] != u'\n' && m_sql[m_at] != u'\r')
                ++m_at;
            return true;
        }
        if (m_sql[m_at] != u'/' || at(m_at + 1) != u'*')
            return false;
        // Block comments nest.
        int depth = 0;
        while (m_at < m_sql.size()) {
            if (m_sql[m_at] == u'/' && at(m_at + 1) == u'*') {
                ++depth;
                m_at += 2;
            } else if (m_sql[m_at] == u'*' && at(m_at + 1) == u'/') {
                m_at += 2;
                if (--depth == 0)
                    break;
            } else {
                ++m_at;
            }
        }
        return true;
    }

    // Past the closing quote; a doubled quote stays inside, and in an E'…' text a backslash
    // escapes the character after it.
    void skipQuoted(QChar quote, bool backslashes)
    {
        for (++m_at; m_at < m_sql.size(); ++m_at) {
            const QChar c = m_sql[m_at];
            if (backslashes && c == u'\\') {
                ++m_at;
            } else if (c == quote) {
                if (at(m_at + 1) != quote) {
                    ++m_at;
                    if (backslashes && continues())
                        continue;
                    return;
                }
                ++m_at;
            }
        }
    }

    // A quoted text goes on in a next quote after blanks that hold a line break (comments
    // among them); an E'…' text's continuation reads backslash escapes too. At a continuation
    // the reader stands on its opening quote.
    bool continues()
    {
        qsizetype i = m_at;
        bool lineBreak = false;
        while (i < m_sql.size()) {
            if (blank(m_sql[i])) {
                lineBreak = lineBreak || m_sql[i] == u'\n' || m_sql[i] == u'\r';
                ++i;
            } else if (m_sql[i] == u'-' && at(i + 1) == u'-') {
                while (i < m_sql.size() && m_sql[i] != u'\n' && m_sql[i] != u'\r')
                    ++i;
            } else {
                break;
            }
        }
        if (!lineBreak || at(i) != u'\'')
            return false;
        m_at = i;
        return true;
    }

    // A dollar-quoted body: $tag$ … $tag$. False, and nothing read, when no tag starts here.
    bool skipDollarQuoted()
    {
        qsizetype end = m_at + 1;
        if (end < m_sql.size() && nameStart(m_sql[end]))
            while (end < m_sql.size() && namePart(m_sql[end]) && m_sql[end] != u'$')
                ++end;
        if (at(end) != u'$')
            return false;
        const QStringView tag = m_sql.mid(m_at, end - m_at + 1);
        const qsizetype close = m_sql.indexOf(tag, end + 1);
        m_at = close < 0 ? m_sql.size() : close + tag.size();
        return true;
    }

    Token next(bool spelt)
    {
        const qsizetype start = m_at;
        const QChar c = m_sql[m_at];
        if (nameStart(c)) {
            while (m_at < m_sql.size() && namePart(m_sql[m_at]))
                ++m_at;
            const QStringView word = m_sql.mid(start, m_at - start);
            // E'…' reads backslash escapes.
            if (at(m_at) == u'\'' && word.compare(u"e", Qt::CaseInsensitive) == 0) {
                skipQuoted(u'\'', true);
                return {Token::Other, {}};
            }
            m_lastWord = word;
            m_lastWordEnd = m_at;
            return {Token::Word, spelt ? word.toString().toLower() : QString()};
        }
        if (c == u'\'') {
            skipQuoted(c, false);
            return {Token::Other, {}};
        }
        if (c == u'"') {
            const bool escapes = start >= 1 && m_sql[start - 1] == u'&' && m_lastWordEnd == start - 1
                                 && m_lastWord.compare(u"u", Qt::CaseInsensitive) == 0;
            skipQuoted(c, false);
            if (!spelt)
                return {Token::Quoted, {}, escapes};
            QString name = m_sql.mid(start + 1, m_at - start - 2).toString();
            name.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            return {Token::Quoted, name.toLower(), escapes};
        }
        if (c == u'$' && skipDollarQuoted())
            return {Token::Other, {}};
        if (digit(c)) {
            while (m_at < m_sql.size() && (namePart(m_sql[m_at]) || m_sql[m_at] == u'.') && m_sql[m_at] != u'$')
                ++m_at;
            return {Token::Other, {}};
        }
        ++m_at;
        return {Token::Other, {}};
    }

    QStringView m_sql;
    qsizetype m_at = 0;
    QStringView m_lastWord;
    qsizetype m_lastWordEnd = -1;
};

bool isWord(const QVarLengthArray<Token, 5>& tokens, qsizetype i, QStringView word)
{
    return i < tokens.size() && tokens[i].type == Token::Word && tokens[i].text == word;
}

// SET and RESET of a transaction's characteristics, their session defaults, or the quoting the
// connection reads texts by.
bool changesTransactionSetting(const QVarLengthArray<Token, 5>& tokens)
{
    qsizetype i = 1;
    if (isWord(tokens, i, u"session") && isWord(tokens, i + 1, u"characteristics"))
        return true;
    if (isWord(tokens, i, u"session") || isWord(tokens, i, u"local"))
        ++i;
    if (i >= tokens.size() || tokens[i].type == Token::Other)
        return false;
    if (tokens[i].unicodeEscapes)
        return true;
    const QString& name = tokens[i].text;
    return (tokens[i].type == Token::Word && name == u"transaction") || name.startsWith(u"transaction_")
           || name.startsWith(u"default_transaction_") || name == u"standard_conforming_strings";
}

bool controls(const QVarLengthArray<Token, 5>& tokens)
{
    if (tokens.isEmpty() || tokens[0].type != Token::Word)
        return false;
    static const char16_t* const kControl[] = {u"begin", u"start",     u"commit",  u"end", u"rollback",
                                               u"abort", u"savepoint", u"release", u"do",  u"call"};
    const QString& first = tokens[0].text;
    for (const char16_t* word : kControl)
        if (first == QStringView(word))
            return true;
    if (first == u"prepare")
        return isWord(tokens, 1, u"transaction");
    if (first == u"set" || first == u"reset")
        return changesTransactionSetting(tokens);
    return false;
}

} // namespace

ControlStatement::Kind ControlStatement::of(QStringView sql)
{
    // The first statement tells, as SQLite's compiler tells from the one statement it compiles
    // before it finds more.
    QVarLengthArray<Token, 5> first;
    const int statements = Scanner(sql).statements(first);
    if (controls(first))
        return Kind::Control;
    return statements > 1 ? Kind::Several : Kind::Plain;
}

DbError ControlStatement::refusal(Kind kind, const QString& sql)
{
    const QString text = sql.simplified().left(160);
    if (kind == Kind::Several)
        return DbError(DbError::kSeveralStatements, QStringLiteral("一次只能执行一条语句，一段文本中不能有多条语句: ") + text);
    return DbError(DbError::kTransactionControl,
                   QStringLiteral("事务只由程序的事务对象开始和结束：语句不能开始、结束或改变事务，也不能改变会话的只读等设置: ")
                       + text);
}

} // namespace qm::db
