/*
 * Builds one SELECT over Receipt from the void state and up to three typed texts, each adding its
 * condition and its parameter together. The columns must stay in the order of ReceiptQuery::Field.
 */
#include "documents/receipts/ReceiptQuery.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"

namespace qm::documents {

db::RowSet ReceiptQuery::search(const ReceiptQueryFilter& f)
{
    QString sql =
        QStringLiteral("SELECT r.PJHM, r.SDRQ, r.SDDW, p.Name AS SDDWName, r.SDKM, r.IsChenDui, r.ChenDuiBH, r.JinE, r.ZFDW, "
                       "z.Name AS ZFDWName, r.ZFKM, r.XiFu, r.BeiZhu, r.LoginUser, r.LoginDate, r.IsPrint, r.ZF, r.Flag, r.CerHM "
                       "FROM Receipt r LEFT JOIN IDWldw p ON p.ID = r.SDDW LEFT JOIN IDWldw z ON z.ID = r.ZFDW WHERE r.ZF = ?");
    QVariantList params{f.voided ? 1 : 0};
    // Text and parameter grow in the same call, so the placeholders keep their order after the one
    // for ZF. Typed "12" becomes "%12%" for the number, but "12%" for a name.
    const auto condition = [&](const QString& typed, const char* column, bool anywhere) {
        const QString text = typed.trimmed();
        if (text.isEmpty())
            return;
        sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(QString::fromLatin1(column));
        const QString literal = core::escapeLike(text);
        params << (anywhere ? u'%' + literal + u'%' : literal + u'%');
    };
    condition(f.number, "r.PJHM", true);
    condition(f.payer, "p.Name", false);
    condition(f.transfer, "z.Name", false);
    return m_connection.query(sql + QStringLiteral(" ORDER BY r.PJHM"), params);
}

} // namespace qm::documents
