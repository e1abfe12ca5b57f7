/*
 * Builds the two queries, header first and then lines, whose results VoucherAsRead::of stamps;
 * both take the voucher's key as a bound parameter.
 */
#include "vouchers/common/VoucherAsRead.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

namespace qm::vouchers {

QList<db::StampQuery> VoucherAsRead::queries(db::Connection& connection, int autoNum)
{
    QString lines = QStringLiteral("SELECT RowsCount, ClassCate, Summary, Debit_fs, Credit_fs, DJ, DQuantity, CQuantity, "
                                   "YHPiaoJvHao, HuiPiaoHM, xmhs_ID, DBck_ID, CashRun_ID");
    // The dimensions are data, so their columns join the list at run time. A column name cannot be
    // bound, hence the quoting for the engine.
    for (const schema::Dimension& d : schema::DimensionRegistry(connection).dimensions())
        lines += QStringLiteral(", ") + db::quoteIdentifier(connection.engine(), d.field);
    lines += QStringLiteral(" FROM CerDetail WHERE AutoNum = ?");
    return {{QStringLiteral("SELECT CerID, CerDate, Enclosure, ZhiDan, ShenHeFlag, ShenHe, JiZhangFlag, JiZhang "
                            "FROM CerGather WHERE AutoNum = ?"),
             {autoNum}},
            {lines, {autoNum}}};
}

} // namespace qm::vouchers
