#pragma once

#include "platform/testing/QStringPrint.h"

#include "closing/rights/RightsStore.h"
#include "closing/rights/RightsUsers.h"
#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include <QString>

#include <optional>
#include <ostream>

namespace qm::closing::testing {

// An account set with a small chart, bill types and the users of the central database:
// 1001 库存现金; 1002 银行存款 over 1002-1 工行; 1122 应收账款, a partner control account over
// the partner sub-account 1122-1; 2202 应付账款, a partner account without sub-accounts; 6001 收入.
// Bill types 1001-1 零售 and 1001-2 批发 under 1001 销售; 2001-1 采购 under 2001. Users 001 张三,
// 002 李四, 003 王五 (all enabled).
class RightsTest : public qm::testing::DbTest {
protected:
    void SetUp() override;

    db::Connection& db() { return account(); }
    void addAccount(const QString& code, const QString& path, bool detail, bool partner = false);
    void addBillType(const QString& code, const QString& name, bool detail = true);
    void addUser(const QString& code, const QString& name, int qx = 1);
    void addItem(const QString& table, int id, std::optional<int> parent, const QString& name);
    // Runs the user queries on the central database, as Brenvio does.
    UserQuery centralUsers();
    int count(const QString& sql, const QVariantList& values = {});
    // The user's held row of `code` as a tab shows it, for a save over it.
    static ShownList shownAsHeld(const RightsStore& store, const QString& user, const QString& code);
    // A trigger that refuses every row written into `table` whose `column` is `value`.
    void refuseRows(const QString& table, const QString& column, const QString& value);
};

} // namespace qm::closing::testing
