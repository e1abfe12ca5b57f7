/*
 * Reads the table of sheet types in two shapes for a picker: a tree of categories and a flat list
 * of detail types. The two are joined by the node key, a type code behind a "K": tree hands keys
 * out, and detailTypes cuts the "K" off again to restrict its query. Nothing is cached, so each
 * call reads the table as it stands.
 */
#include "statistics/entry/SheetTypeQuery.h"

#include "accounts/common/AccountScope.h"
#include "platform/db/Connection.h"

#include <QSet>

#include <algorithm>

namespace qm::statistics {

namespace {

const QString kRoot = QStringLiteral("K0");

} // namespace

// 报表类别编码, 报表名称, 报表编号 share the width; the four after them are kept hidden for the
// callers to read.
common::PickerList SheetTypeQuery::emptyList()
{
    // The position is the contract here: detailTypes appends its cells in this order, and callers
    // read columns 2 and 6 through kCodeColumn and kLayoutColumn.
    common::PickerList list;
    list.columns = {common::pickerColumn(0, QStringLiteral("报表类别编码"), 0.2),
                    common::pickerColumn(1, QStringLiteral("报表名称"), 0.6),
                    common::pickerColumn(2, QStringLiteral("报表编号"), 0.2),
                    common::pickerColumn(3, QStringLiteral("制定机关"), 0, {}),
                    common::pickerColumn(4, QStringLiteral("有效期限"), 0, {}),
                    common::pickerColumn(5, QString(), 0, {}),
                    common::pickerColumn(6, QString(), 0, {})};
    list.margin = 100;
    return list;
}

bool SheetTypeQuery::hasDetailTypes()
{
    return m_connection.scalar(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX WHERE Detail = 1")).toInt() > 0;
}

QVector<SheetTypeNode> SheetTypeQuery::tree(const QString& rootText)
{
    QStringList details;
    QVector<std::pair<QString, SheetTypeNode>> categories; // code, node
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT code, CodeXH, Name, Detail FROM sldgJiChuBiaoLX ORDER BY CodeXH, code"));
         !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("code")).trimmed();
        if (rs.integer(QStringLiteral("Detail")) == 1)
            details << code;
        else
            categories.append(
                {code,
                 {u'K' + code, rs.text(QStringLiteral("Name")).trimmed(), rs.text(QStringLiteral("CodeXH")).trimmed(), {}}});
    }
    QVector<SheetTypeNode> nodes{{kRoot, rootText, QStringLiteral("0000"), {}}};
    QSet<QString> shown{kRoot};
    for (auto& [code, node] : categories) {
        // The dash keeps the match to whole code parts: "01" becomes "01-", which "01-02" and
        // "01-02-03" start with but "011-02" does not.
        const QString below = code + u'-';
        if (std::none_of(details.cbegin(), details.cend(), [&below](const QString& d) { return d.startsWith(below); }))
            continue;
        // "01-02-03" has its last dash at 5, so the parent is "K01-02". No dash (-1) or a leading
        // one (0) means the root.
        const qsizetype dash = code.lastIndexOf(u'-');
        const QString parent = dash < 1 ? kRoot : u'K' + code.left(dash);
        // Only nodes already appended count as shown, so each parentKey refers to an earlier node,
        // and a parent sorted after its child leaves that child under the root.
        node.parentKey = shown.contains(parent) ? parent : kRoot;
        shown.insert(node.key);
        nodes.append(node);
    }
    return nodes;
}

common::PickerList SheetTypeQuery::detailTypes(const QString& nodeKey)
{
    core::SqlCondition where{QStringLiteral("Detail = 1"), {}};
    // The added condition may carry bound values, so where.sql and where.params must go to the
    // query together.
    if (nodeKey != kRoot)
        where = where && accounts::AccountScope::accountAndSubAccounts(QStringLiteral("code"), nodeKey.mid(1));
    common::PickerList list = emptyList();
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT BBBM, Name, code, GBbh, BZwh, YXDate, jichuBS FROM sldgJiChuBiaoLX WHERE %1 "
                            "ORDER BY CodeXH, code")
                 .arg(where.sql),
             where.params);
         !rs.eof(); rs.moveNext()) {
        // A missing or invalid date becomes an empty cell.
        const QDate valid = rs.date(QStringLiteral("YXDate"));
        list.rows.append({rs.text(QStringLiteral("BBBM")), rs.text(QStringLiteral("Name")).trimmed(),
                          rs.text(QStringLiteral("code")).trimmed(), rs.text(QStringLiteral("GBbh")).trimmed(),
                          rs.text(QStringLiteral("BZwh")).trimmed(),
                          valid.isValid() ? valid.toString(QStringLiteral("yyyy-MM-dd")) : QString(),
                          rs.text(QStringLiteral("jichuBS")).trimmed()});
    }
    return list;
}

} // namespace qm::statistics
