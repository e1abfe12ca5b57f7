#include "shell/CompanyStore.h"

#include "common/lists/StaleRefusal.h"
#include "core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::shell {

const QStringList& CompanyStore::columns()
{
    static const QStringList names{QStringLiteral("Name"), QStringLiteral("ShortName"), QStringLiteral("Address"),
                                   QStringLiteral("FRDB"), QStringLiteral("YZBM"),      QStringLiteral("LXDH"),
                                   QStringLiteral("CZ"),   QStringLiteral("EMail"),     QStringLiteral("SH"),
                                   QStringLiteral("BZ1"),  QStringLiteral("BZ2")};
    return names;
}

// Every row and column the window shows and write sets: the update names no row.
db::StampQuery CompanyStore::stampQuery()
{
    return {QStringLiteral("SELECT ") + columns().join(QStringLiteral(", ")) + QStringLiteral(", ZZShuiLv FROM DWXX"), {}};
}

std::optional<CompanyRecord> CompanyStore::read(db::Connection& set)
{
    // The boxes and the stamp from one answer: a change landing between two reads would be in
    // the stamp and not in the boxes, and the next save would write the old value back.
    const db::StampQuery query = stampQuery();
    const db::RowSet rs = set.query(query.sql, query.params);
    if (rs.eof())
        return std::nullopt;
    CompanyRecord r;
    for (const QString& c : columns())
        r.fields << rs.text(c).trimmed();
    r.vatRate = rs.isNull(QStringLiteral("ZZShuiLv")) ? QString() : core::plainNumberText(rs.number(QStringLiteral("ZZShuiLv")));
    r.stamp = db::ReadStamp::ofAnswers({rs});
    return r;
}

common::StoreResult CompanyStore::write(db::Connection& set, const CompanyRecord& read, const QStringList& fields, double vatRate)
{
    return common::refusedWhenMoved([&] {
        db::Transaction tx(set, db::Transaction::WriteLock);
        read.stamp.require(set, {stampQuery()}, db::StaleRecord::defaultMessage());
        QString assignments;
        QVariantList params;
        for (qsizetype i = 0; i < columns().size(); ++i) {
            assignments += columns().at(i) + QStringLiteral(" = ?, ");
            params << fields.value(i).trimmed();
        }
        params << vatRate;
        set.execute(QStringLiteral("UPDATE DWXX SET ") + assignments + QStringLiteral("ZZShuiLv = ?"), params);
        tx.commit();
    });
}

} // namespace qm::shell
