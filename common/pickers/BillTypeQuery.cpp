#include "common/pickers/BillTypeQuery.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <algorithm>

namespace qm::common {

namespace {

const char16_t* const kClassNodes[] = {u"应收款单", u"应付款单", u"收款单据", u"付款单据", u"费用单据"};

// A group's parent: the group above it, or the class of its first digit.
QString parentKeyOf(const QString& code)
{
    const qsizetype dash = code.lastIndexOf(u'-');
    return dash <= 0 ? u'K' + code.left(1) : u'K' + code.left(dash);
}

} // namespace

QVector<BillTypeRow> BillTypeQuery::permitted(const QString& userCode, const QString& condition, const QVariantList& params)
{
    // User codes are matched as typed at sign-in, letter case ignored.
    QVariantList all = {userCode.trimmed().toLower()};
    all += params;
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT L.Code, L.Name, L.typeName FROM jxcPiaojuLX L JOIN PJlxQX Q ON Q.PJlx = L.Code "
                                          "WHERE L.Detail = 1 AND lower(Q.AccountID) = ? AND Q.LX = 0%1 ORDER BY L.CodeXH")
                               .arg(condition),
                           all);
    QVector<BillTypeRow> out;
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({db::RowSet::toText(rs.valueAt(r, 0)).trimmed(), db::RowSet::toText(rs.valueAt(r, 1)).trimmed(),
                       db::RowSet::toText(rs.valueAt(r, 2)).trimmed()});
    return out;
}

QVector<BillTypeRow> BillTypeQuery::permittedTypes(const QString& userCode, const QVector<int>& classes)
{
    if (classes.isEmpty())
        return permitted(userCode, {}, {});
    QVariantList params;
    for (int c : classes)
        params << c;
    const QString marks = QStringList(classes.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return permitted(userCode, QStringLiteral(" AND L.Type IN (%1)").arg(marks), params);
}

std::optional<QVector<int>> BillTypeQuery::classesOf(const QString& condition)
{
    static const QRegularExpression orWord(QStringLiteral("\\s+or\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression term(QStringLiteral("^(jxcPiaojuLX\\.)?type\\s*=\\s*('([1-5])'|([1-5]))$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = condition;
    text.remove(u'(').remove(u')');
    QVector<int> classes;
    for (const QString& part : text.trimmed().split(orWord)) {
        const QRegularExpressionMatch m = term.match(part.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        const QString digit = m.captured(3).isEmpty() ? m.captured(4) : m.captured(3);
        if (!classes.contains(digit.toInt()))
            classes << digit.toInt();
    }
    return classes;
}

int BillTypeQuery::rowOf(const QVector<BillTypeRow>& rows, const QString& code)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].code == code)
            return i;
    return -1;
}

QStringList BillTypeQuery::leafCodes()
{
    QStringList codes;
    for (db::RowSet rs = m_connection.query(QStringLiteral(
             "SELECT L.Code FROM jxcPiaojuLX L JOIN jxcPjType T ON T.ID = L.Type WHERE L.Detail = 1 ORDER BY L.CodeXH"));
         !rs.eof(); rs.moveNext())
        codes << rs.text(QStringLiteral("Code")).trimmed();
    return codes;
}

bool BillTypeQuery::hasLeafTypes()
{
    return !leafCodes().isEmpty();
}

QVector<BillTypeNode> BillTypeQuery::entryTree(const QString& rootText)
{
    QVector<BillTypeNode> nodes = {{QStringLiteral("K0"), rootText, {}}};
    for (int i = 0; i < 5; ++i)
        nodes.push_back({QStringLiteral("K%1").arg(i + 1), QString::fromUtf16(kClassNodes[i]), QStringLiteral("K0")});
    const QStringList leaves = leafCodes();
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT Code, Name FROM jxcPiaojuLX WHERE Detail = 0 ORDER BY CodeXH"));
         !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("Code")).trimmed();
        // The test is textual: group 1001-1 also holds the leaves of 1001-10 and 1001-11.
        const bool holdsLeaves =
            std::any_of(leaves.cbegin(), leaves.cend(), [&code](const QString& leaf) { return leaf.startsWith(code); });
        const QString parent = parentKeyOf(code);
        const bool parentShown =
            std::any_of(nodes.cbegin(), nodes.cend(), [&parent](const BillTypeNode& n) { return n.key == parent; });
        if (holdsLeaves && parentShown)
            nodes.push_back({u'K' + code, rs.text(QStringLiteral("Name")).trimmed(), parent});
    }
    return nodes;
}

QVector<BillTypeRow> BillTypeQuery::permittedTypesUnder(const QString& userCode, const QString& nodeKey)
{
    if (nodeKey == u"K0")
        return permitted(userCode, {}, {});
    return permitted(userCode, QStringLiteral(" AND L.Code LIKE ? ESCAPE '\\'"), {core::likePrefix(nodeKey.mid(1))});
}

} // namespace qm::common
