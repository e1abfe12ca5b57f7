/*
 * Sets up the demo's departments, warehouses, report categories, projects and cash-flow entries.
 * The standard dimensions are installed first, before the transaction that covers all the items is
 * opened. Accounts are switched to project and cash-flow control before the projects are attached
 * to them. Other demo steps rely on the IDs and names given here, among them the asset cards'
 * departments and the project-wise transfer formulas.
 */
#include "tools/qmsite/demo/DemoDimensions.h"

#include "accounts/dimensions/CashFlowStore.h"
#include "accounts/dimensions/DimensionSeed.h"
#include "accounts/dimensions/ItemTableStore.h"
#include "accounts/dimensions/ProjectStore.h"
#include "common/text/Mnemonic.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::tools {

using accounts::CashFlowStore;
using accounts::ItemTableStore;
using accounts::ProjectStore;

namespace {

struct SeedItem {
    int id;
    int parent;
    const char16_t* name;
};

// A parent is listed before its children, as 3 销售部 is before 4 and 5; parent 0 means the top
// level.
void addItems(db::Connection& connection, const QString& table, std::initializer_list<SeedItem> items)
{
    ItemTableStore store(connection, table, false);
    for (const SeedItem& i : items)
        store.add(i.id, i.parent, QString::fromUtf16(i.name), {});
}

} // namespace

void addDemoDimensions(db::Connection& connection)
{
    accounts::installStandardDimensions(connection);
    db::Transaction tx(connection, db::Transaction::WriteLock);
    addItems(connection, QStringLiteral("BMHS_ID"),
             {{1, 0, u"办公室"}, {2, 0, u"财务部"}, {3, 0, u"销售部"}, {4, 3, u"销售一组"}, {5, 3, u"销售二组"}});
    addItems(connection, QStringLiteral("DBck_ID"), {{1, 0, u"原料库"}, {2, 0, u"成品库"}});
    addItems(connection, QStringLiteral("BBLB_FZ"), {{1, 0, u"月报"}, {2, 0, u"季报"}, {3, 0, u"年报"}});

    connection.execute(QStringLiteral("UPDATE Category SET cashrun_ID = 1 WHERE Code IN ('1001', '1002')"));
    // Only these exact codes are switched. addDemoAutoTransfer reads the same column, so 5001 and
    // 5401 get formulas by project only if this has run before.
    connection.execute(QStringLiteral("UPDATE Category SET xmhs_ID = 1 WHERE Code IN ('4001', '5001', '5401')"));
    ProjectStore projects(connection);
    const char16_t* names[] = {u"一号楼工程", u"二号楼工程", u"厂房改造"};
    for (int id = 1; id <= 3; ++id) {
        const QString name = QString::fromUtf16(names[id - 1]);
        projects.add(id, name, common::Mnemonic::of(name));
    }
    // Only the first project is opened on the accounts. It must already have been stored by the
    // loop above, because its record is fetched here and used directly.
    for (const ProjectStore::Account& a : projects.projectAccounts())
        projects.attach(*projects.project(1), a.code, a.code);

    // Each name gives its item first and then its own number, which runs from 1 to 5 across the
    // items without restarting. The last argument is true for money paid and false for money
    // received.
    CashFlowStore cash(connection);
    cash.addItem(1, QStringLiteral("经营活动产生的现金流量"));
    cash.addItem(2, QStringLiteral("投资活动产生的现金流量"));
    cash.addItem(3, QStringLiteral("筹资活动产生的现金流量"));
    cash.addName(1, 1, QStringLiteral("销售商品、提供劳务收到的现金"), false);
    cash.addName(1, 2, QStringLiteral("购买商品、接受劳务支付的现金"), true);
    cash.addName(1, 3, QStringLiteral("支付给职工以及为职工支付的现金"), true);
    cash.addName(2, 4, QStringLiteral("购建固定资产支付的现金"), true);
    cash.addName(3, 5, QStringLiteral("取得借款收到的现金"), false);
    tx.commit();
}

} // namespace qm::tools
