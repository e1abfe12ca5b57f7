/*
 * Writes a template's head and then its two lines inside one write-locked transaction; a refused
 * step throws before the commit.
 */
#include "tools/qmsite/demo/DemoTemplate.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "vouchers/templates/TemplateStore.h"

namespace qm::tools {

int addDemoTemplate(db::Connection& connection)
{
    const QString number = QStringLiteral("01");
    const QString summary = QStringLiteral("从银行提取备用金");
    db::Transaction tx(connection, db::Transaction::WriteLock);
    vouchers::TemplateStore store(connection);
    // A false result is taken to mean that the number is in use, so a second run ends in this
    // exception.
    if (!store.createTemplate(number, summary))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("演示模板已存在: ") + number);
    vouchers::TemplateLine cash;
    cash.RowID = 0;
    cash.Summary = summary;
    cash.ClassCode = QStringLiteral("1001");
    cash.Dir = QStringLiteral("借");
    // The copy keeps the summary; the other fields are set anew. Only this line gets a Money text,
    // which refers to the line with RowID 0.
    vouchers::TemplateLine bank = cash;
    bank.RowID = 1;
    bank.ClassCode = QStringLiteral("1002");
    bank.Dir = QStringLiteral("贷");
    bank.Money = QStringLiteral("JRow0");
    for (const vouchers::TemplateLine& line : {cash, bank})
        if (const common::StoreResult inserted = store.insertLine(number, line); !inserted)
            throw db::DbError(db::DbError::kGenericFailure, inserted.message);
    tx.commit();
    return 2;
}

} // namespace qm::tools
