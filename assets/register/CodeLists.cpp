/*
 * Reads the pick-lists and a category's defaults from two tables: the categories have a table of
 * their own, while the other four lists share one and are told apart by the LeiBie value that
 * kindOf gives. The captions need no database.
 */
#include "assets/register/CodeLists.h"

#include "core/NumberText.h"
#include "platform/db/Connection.h"

namespace qm::assets {

namespace {

const char* kindOf(CodeList list)
{
    switch (list) {
    case CodeList::IncreaseMethods: return "zengjia";
    case CodeList::Projects: return "xiangmu";
    case CodeList::ChangeMethods: return "biandong";
    case CodeList::DisposalMethods: return "jianshao";
    case CodeList::Categories: break;
    }
    // There is no kind for the categories, so rows() must answer them before it calls kindOf,
    // whose result becomes a query parameter.
    return nullptr;
}

} // namespace

QString CodeLists::caption(CodeList list)
{
    switch (list) {
    case CodeList::Categories: return QStringLiteral("固定资产类别 选择");
    case CodeList::IncreaseMethods: return QStringLiteral("固定资产增加方式 选择");
    case CodeList::Projects: return QStringLiteral("固定资产项目 选择");
    case CodeList::ChangeMethods: return QStringLiteral("固定资产变动方式 选择");
    case CodeList::DisposalMethods: return QStringLiteral("固定资产减少方式 选择");
    }
    return {};
}

db::RowSet CodeLists::rows(CodeList list)
{
    if (list == CodeList::Categories)
        return m_connection.query(QStringLiteral("SELECT ID AS \"编号\", NAME AS \"名称\" FROM GDZClbb ORDER BY ID"));
    return m_connection.query(
        QStringLiteral("SELECT ID AS \"编号\", Name AS \"名称\" FROM GDZCbddm WHERE LeiBie = ? ORDER BY ID"),
        {QString::fromLatin1(kindOf(list))});
}

std::optional<CategoryDefaults> CodeLists::categoryDefaults(int category, const QStringList& methods)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT LookZJFF, JCZL FROM GDZClbb WHERE ID = ?"), {category});
    if (rs.eof())
        return std::nullopt;
    CategoryDefaults d;
    // indexOf gives -1 for a name that is not in the list, the same as no default; of three names
    // the second gives 1.
    d.method = static_cast<int>(methods.indexOf(rs.text(QStringLiteral("LookZJFF"))));
    // A null rate stays an empty text, so it can be told from a stored 0.
    if (!rs.isNull(QStringLiteral("JCZL")))
        d.rate = core::plainNumberText(rs.number(QStringLiteral("JCZL")));
    return d;
}

} // namespace qm::assets
