/*
 * Turns a row of jxcPiaojuLX into a BillTypeRecord and maps a type's class to its side, its name
 * and the tables of that side. BillTypeReader builds the dimension slots once, from the built-in
 * four and the registry, and each find fills a copy of them from the row it read. Slots and row
 * columns meet by column name, so a slot whose column the row lacks reads as off.
 */
#include "documents/common/BillTypeRecord.h"

#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

namespace qm::documents {

// Every value but 1 and 3 lands on the purchase side, also 0 and numbers outside the classes.
core::DocumentSide BillTypeRecord::sideOfClass(int classId)
{
    return classId == 1 || classId == 3 ? core::DocumentSide::Sales : core::DocumentSide::Purchase;
}

QString BillTypeRecord::className(int classId)
{
    static const QStringList names = {QStringLiteral("应收"), QStringLiteral("应付"), QStringLiteral("收款"),
                                      QStringLiteral("付款"), QStringLiteral("其他")};
    // Classes count from 1 and the list from 0, so class 3 reads names.at(2), "收款"; the range is
    // tested first because at() must not get an index outside the list.
    return classId >= 1 && classId <= kClasses ? names.at(classId - 1) : QString();
}

QString BillTypeRecord::masterTable(core::DocumentSide side)
{
    return side == core::DocumentSide::Sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster");
}

QString BillTypeRecord::lineTable(core::DocumentSide side)
{
    return side == core::DocumentSide::Sales ? QStringLiteral("jxcXiaoShouChild") : QStringLiteral("jxcCaiGouChild");
}

QVector<BillTypeDimension> billTypeDimensionSlots(db::Connection& connection)
{
    QVector<BillTypeDimension> list = {
        {QStringLiteral("仓库管理"), QStringLiteral("DBck_ID"), QStringLiteral("CKGL"), QStringLiteral("CKGL_dir")},
        {QStringLiteral("往来单位核算"), QStringLiteral("wldw"), QStringLiteral("WLDW"), QStringLiteral("wldw_dir")},
        {QStringLiteral("银行科目"), QStringLiteral("yhkm"), QStringLiteral("YHkm"), QStringLiteral("yhkm_dir")},
        {QStringLiteral("项目核算"), QStringLiteral("xmhs"), QStringLiteral("xmhs"), QStringLiteral("xmhs_dir")},
    };
    // A registered dimension uses its field as tag and switch column alike: field "abc" gives
    // switch "abc" and placement "abc_dir".
    for (const schema::Dimension& d : schema::DimensionRegistry(connection).dimensions())
        list.push_back({d.name.trimmed(), d.field, d.field, d.field + QStringLiteral("_dir")});
    return list;
}

// The slots are read here once, so a dimension registered later is not seen by a reader that
// already exists.
BillTypeReader::BillTypeReader(db::Connection& connection) : m_connection(connection), m_slots(billTypeDimensionSlots(connection))
{
}

db::RowSet BillTypeReader::row(const QString& code)
{
    return m_connection.query(QStringLiteral("SELECT * FROM jxcPiaojuLX WHERE Code = ?"), {code});
}

std::optional<BillTypeRecord> BillTypeReader::find(const QString& code)
{
    const db::RowSet rs = row(code);
    if (rs.recordCount() == 0)
        return std::nullopt;
    const auto text = [&rs](const char* field) { return rs.text(QString::fromLatin1(field)).trimmed(); };
    // The column is looked for before it is read, since dimension columns come from the registry
    // and not from the row itself.
    const auto flag = [&rs](const QString& field) { return rs.hasField(field) && rs.flag(field); };
    BillTypeRecord r;
    r.code = text("Code");
    r.codeXH = text("CodeXH");
    r.name = text("Name");
    r.pathName = text("PathName");
    r.layering = rs.integer(QStringLiteral("Layering"));
    r.zjm = text("ZJM");
    r.detail = flag(QStringLiteral("Detail"));
    r.type = rs.integer(QStringLiteral("Type"));
    r.typeName = text("typeName");
    for (int i = 0; i < BillTypeRecord::kSigns; ++i)
        r.signs[i] = rs.text(QStringLiteral("BHSign%1").arg(i + 1)).trimmed();
    r.quantity = flag(QStringLiteral("Quantity"));
    r.unit = text("Unit");
    r.ypjs = flag(QStringLiteral("YPjs"));
    r.ddlr = flag(QStringLiteral("DDlr"));
    r.ddCode = text("DDcode");
    r.ddName = text("DDName");
    // The record gets its own copy, so the flags set below leave m_slots all off for the next
    // find.
    r.dimensions = m_slots;
    for (BillTypeDimension& d : r.dimensions) {
        d.on = flag(d.switchColumn);
        // Placement counts only for a dimension that is on: WLDW off with wldw_dir set still gives
        // header false.
        d.header = d.on && flag(d.placementColumn);
    }
    return r;
}

} // namespace qm::documents
