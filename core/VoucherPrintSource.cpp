#include "core/VoucherPrintSource.h"

#include "core/CodeHelpers.h"
#include "core/StoredAmount.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

#include <QStringList>

namespace qm::core {

namespace {

QString quantities(const db::RowSet& rs)
{
    QString out;
    for (const char* column : {"DQuantity", "CQuantity"}) {
        const Quantity q = storedAmount<Quantity>(rs, QLatin1String(column));
        if (!q.isZero())
            out += q.plainText();
    }
    return out;
}

} // namespace

VoucherPrintSource::Result VoucherPrintSource::read(int cerID, const QDate& cerDate, VoucherPrintData& out)
{
    const db::RowSet header = m_connection.query(
        QStringLiteral("SELECT AutoNum, CerID, CerDate, Enclosure, JiZhangFlag, JiZhang, ShenHeFlag, ShenHe, ZhiDan "
                       "FROM CerGather WHERE CerID = ? AND CerDate >= ? AND CerDate < ? ORDER BY AutoNum"),
        {cerID, cerDate, cerDate.addDays(1)});
    if (header.eof())
        return Result::NoVoucher;
    out = {};
    out.cerID = header.integer(QStringLiteral("CerID"));
    out.cerDate = header.date(QStringLiteral("CerDate"));
    out.enclosure = header.integer(QStringLiteral("Enclosure"));
    out.maker = stampName(header.text(QStringLiteral("ZhiDan")));
    if (header.flag(QStringLiteral("JiZhangFlag")))
        out.poster = stampName(header.text(QStringLiteral("JiZhang")));
    if (header.flag(QStringLiteral("ShenHeFlag")))
        out.auditor = stampName(header.text(QStringLiteral("ShenHe")));
    out.lines = readLines(header.integer(QStringLiteral("AutoNum")));
    if (out.lines.isEmpty())
        return Result::NoLines;
    for (const VoucherPrintLine& line : out.lines) {
        out.debitTotal += line.debit;
        out.creditTotal += line.credit;
    }
    return Result::Found;
}

QVector<VoucherPrintLine> VoucherPrintSource::readLines(int autoNum)
{
    const db::Engine engine = m_connection.engine();
    const QVector<schema::Dimension> dimensions = schema::DimensionRegistry(m_connection).dimensions();
    QString dimensionColumns;
    for (const schema::Dimension& d : dimensions)
        dimensionColumns += QStringLiteral(", d.") + db::quoteIdentifier(engine, d.field);
    db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT d.Summary, d.Debit_fs, d.Credit_fs, d.DQuantity, d.CQuantity, d.XMHS_ID, d.DBck_ID, "
                       "d.YHPiaoJvHao, c.PathName%1 FROM CerDetail d LEFT JOIN Category c ON d.ClassCate = c.Code "
                       "WHERE d.AutoNum = ? ORDER BY d.RowsCount")
            .arg(dimensionColumns),
        {autoNum});
    const int firstDimension = rs.fieldCount() - static_cast<int>(dimensions.size());

    QVector<VoucherPrintLine> lines;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList items;
        items << rs.text(QStringLiteral("YHPiaoJvHao"));
        if (!rs.isNull(QStringLiteral("XMHS_ID")))
            items << itemName(QStringLiteral("XMHS_ID"), rs.value(QStringLiteral("XMHS_ID")));
        if (!rs.isNull(QStringLiteral("DBck_ID")))
            items << itemName(QStringLiteral("DBck_ID"), rs.value(QStringLiteral("DBck_ID")));
        for (int i = 0; i < dimensions.size(); ++i) {
            const QVariant id = rs.valueAt(rs.position(), firstDimension + i);
            if (!id.isNull())
                items << itemName(dimensions.at(i).field, id);
        }
        VoucherPrintLine line;
        line.summary = rs.text(QStringLiteral("Summary")).trimmed() + u' ' + quantities(rs);
        const QString path = rs.text(QStringLiteral("PathName")).trimmed();
        line.parent = PathParent(path);
        const QString leaf = PathLeaf(path);
        // A bank line without a draft number stores an empty one: it is no item.
        items.removeAll(QString());
        const QString aux = items.join(u'/');
        // A first-level account is named in C already; E then holds only its items.
        const QString name = leaf == line.parent ? QString() : leaf;
        line.account = aux.isEmpty() ? name : name + u'/' + aux;
        line.debit = storedAmount(rs, QStringLiteral("Debit_fs"));
        line.credit = storedAmount(rs, QStringLiteral("Credit_fs"));
        lines.push_back(line);
    }
    return lines;
}

QString VoucherPrintSource::itemName(const QString& table, const QVariant& id)
{
    // `table` is a built-in item table or a field of the dimension registry.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(db::quoteIdentifier(m_connection.engine(), table)), {id});
    return rs.eof() ? QStringLiteral("错误") : rs.text(QStringLiteral("Name")).trimmed();
}

} // namespace qm::core
