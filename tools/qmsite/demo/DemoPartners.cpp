/*
 * Adds the demo partners, opens them under two control accounts and registers one outside partner
 * type, in a single transaction committed at the end. The steps after the first depend on it
 * having added somebody.
 */
#include "tools/qmsite/demo/DemoPartners.h"

#include "accounts/partners/PartnerRegister.h"
#include "accounts/partners/PartnerSubAccounts.h"
#include "common/text/Mnemonic.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::tools {

using accounts::Partner;
using accounts::PartnerRegister;
using accounts::PartnerSubAccounts;

int addDemoPartners(db::Connection& connection)
{
    static const char* const kPartners[] = {"华东商贸有限公司", "北方钢材公司", "南方物流公司", "西部建材厂"};
    static const char* const kControlAccounts[] = {"1122", "2202"};
    db::Transaction t(connection, db::Transaction::WriteLock);
    PartnerRegister reg(connection);
    int added = 0;
    for (const char* name : kPartners) {
        const QString text = QString::fromUtf8(name);
        // The code is proposed anew for each partner, after the previous one is in the register.
        if (reg.add({reg.proposeCode(), text, common::Mnemonic::of(text)}))
            ++added;
    }
    // With no new partner the rest is skipped, which keeps a second run from inserting the
    // InCostmer row again.
    if (added == 0)
        return 0;
    PartnerSubAccounts subs(connection);
    for (const char* code : kControlAccounts) {
        const QString control = QString::fromLatin1(code);
        // No row updated means the chart lacks this account, so there is nothing to attach
        // partners to.
        if (connection.execute(QStringLiteral("UPDATE Category SET wldw = 1, Detail = 0 WHERE Code = ?"), {control}) == 0)
            continue;
        // Goes through the whole register, so partners that were there before get their
        // sub-accounts too.
        for (const Partner& p : reg.partners())
            subs.attach(control, p.id, p.name);
    }
    connection.execute(QStringLiteral("INSERT INTO InCostmer (UserLB, TablName, FildName_ZJM, FildName_MingCheng) "
                                      "VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')"));
    t.commit();
    return added;
}

} // namespace qm::tools
