/*
 * Rewrites parts of a formula without building its tree: each function cuts the text into tokens,
 * collects the edits wanted with their spans in the original text, and lets `applied` make them.
 * Text outside the edited spans, blanks included, stays as written. As the token list ends at a
 * piece that can't be read, whatever follows such a piece is left alone.
 */
#include "vouchers/formula/FormulaTools.h"

#include "vouchers/formula/Formula.h"
#include "vouchers/formula/FormulaLexer.h"

#include <QStringList>

#include <vector>

namespace qm::formula {

namespace {

struct TextEdit {
    Span span;
    QString text;
};

// The edits must be in the order of the text and must not overlap. They are made from the last to
// the first, because a new text of another length moves all that follows: with 9 becoming 10 in
// "JRow9+JRow9", editing the first reference first would put the second span one place off.
QString applied(QString formula, const std::vector<TextEdit>& edits)
{
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
        formula.replace(it->span.start, it->span.length, it->text);
    return formula;
}

bool isAccountFunction(const QString& name)
{
    static const QStringList names = {QStringLiteral("QC"), QStringLiteral("QM"), QStringLiteral("QJ"), QStringLiteral("LJ"),
                                      QStringLiteral("CateName")};
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

QString FormulaTools::renumberedLines(const QString& formula, const std::function<std::optional<int>(int)>& renumber)
{
    std::vector<TextEdit> edits;
    for (const Token& t : FormulaLexer::tokens(formula)) {
        if (t.kind != Token::Kind::Line || !t.line.line)
            continue;
        // A line mapped to itself gives no edit, so JRow007 keeps its zeros then; mapped to 6 it
        // becomes JRow6.
        if (const std::optional<int> to = renumber(*t.line.line); to && *to != *t.line.line)
            edits.push_back({t.line.digits, QString::number(*to)});
    }
    return applied(formula, edits);
}

QString FormulaTools::afterLineDeleted(const QString& formula, int deleted)
{
    return renumberedLines(
        formula, [deleted](int line) -> std::optional<int> { return line > deleted ? std::optional(line - 1) : std::nullopt; });
}

QString FormulaTools::afterLinesExchanged(const QString& formula, int a, int b)
{
    return renumberedLines(formula, [a, b](int line) -> std::optional<int> {
        if (line == a)
            return b;
        if (line == b)
            return a;
        return std::nullopt;
    });
}

QString FormulaTools::replacedAccountCode(const QString& formula, const QString& from, const QString& to)
{
    const std::vector<Token> tokens = FormulaLexer::tokens(formula);
    std::vector<TextEdit> edits;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const Token& code = tokens[i + 2];
        // Name, "(" and text must follow each other directly, so only a first argument matches.
        // The code is compared whole: replacing "1002" leaves "100201" alone.
        if (tokens[i].kind == Token::Kind::Name && isAccountFunction(tokens[i].text)
            && tokens[i + 1].kind == Token::Kind::LeftParen && code.kind == Token::Kind::Text && code.text == from)
            edits.push_back({code.span, Formula::literal(Value::text(to))});
    }
    return applied(formula, edits);
}

QString FormulaTools::replacedDimensionValue(const QString& formula, const QString& dimension, const QString& item)
{
    const std::vector<Token> tokens = FormulaLexer::tokens(formula);
    std::vector<TextEdit> edits;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const Token& names = tokens[i];
        const Token& values = tokens[i + 2];
        if (names.kind != Token::Kind::Text || tokens[i + 1].kind != Token::Kind::Comma || values.kind != Token::Kind::Text)
            continue;
        const QStringList nameList = names.text.split(u',');
        qsizetype place = -1;
        // The first name that matches, blanks around it ignored, gives the place. For the names
        // "Dept,Project", the values "01,02" and the dimension "Project" the place is 1, and the
        // item "05" gives "01,05".
        for (qsizetype k = 0; k < nameList.size() && place < 0; ++k)
            if (nameList[k].trimmed() == dimension)
                place = k;
        QStringList valueList = values.text.split(u',');
        if (place < 0 || place >= valueList.size())
            continue;
        valueList[place] = item;
        edits.push_back({values.span, Formula::literal(Value::text(valueList.join(u',')))});
        i += 2; // the values list is no names list
    }
    return applied(formula, edits);
}

} // namespace qm::formula
