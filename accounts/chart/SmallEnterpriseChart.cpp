/*
 * Holds a fixed table of first-level accounts and writes those missing from Category into a
 * database. install walks the table in order, looks each code up and inserts a row when the code
 * is not found. Accounts already present are left untouched, so the call can be repeated: a second
 * run on an unchanged set adds nothing and returns 0.
 */
#include "accounts/chart/SmallEnterpriseChart.h"

#include "accounts/common/AccountCode.h"
#include "common/text/Mnemonic.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

const QVector<StandardAccount>& SmallEnterpriseChart::accounts()
{
    // The balance direction is given per account because the class does not determine it: 1602 is
    // in class 1 but credit, and class 5 holds both 5001 (credit) and 5401 (debit). Codes must
    // stay unique, since a repeated one would be found by the lookup in install and skipped.
    static const QVector<StandardAccount> chart = {
        // Assets
        {"1001", u"库存现金", 1, false},
        {"1002", u"银行存款", 1, false},
        {"1012", u"其他货币资金", 1, false},
        {"1101", u"短期投资", 1, false},
        {"1121", u"应收票据", 1, false},
        {"1122", u"应收账款", 1, false},
        {"1123", u"预付账款", 1, false},
        {"1131", u"应收股利", 1, false},
        {"1132", u"应收利息", 1, false},
        {"1221", u"其他应收款", 1, false},
        {"1401", u"材料采购", 1, false},
        {"1402", u"在途物资", 1, false},
        {"1403", u"原材料", 1, false},
        {"1404", u"材料成本差异", 1, false},
        {"1405", u"库存商品", 1, false},
        {"1407", u"商品进销差价", 1, true},
        {"1408", u"委托加工物资", 1, false},
        {"1411", u"周转材料", 1, false},
        {"1421", u"消耗性生物资产", 1, false},
        {"1501", u"长期债券投资", 1, false},
        {"1511", u"长期股权投资", 1, false},
        {"1601", u"固定资产", 1, false},
        {"1602", u"累计折旧", 1, true},
        {"1604", u"在建工程", 1, false},
        {"1605", u"工程物资", 1, false},
        {"1606", u"固定资产清理", 1, false},
        {"1621", u"生产性生物资产", 1, false},
        {"1622", u"生产性生物资产累计折旧", 1, true},
        {"1701", u"无形资产", 1, false},
        {"1702", u"累计摊销", 1, true},
        {"1801", u"长期待摊费用", 1, false},
        {"1901", u"待处理财产损溢", 1, false},
        // Liabilities
        {"2001", u"短期借款", 2, true},
        {"2201", u"应付票据", 2, true},
        {"2202", u"应付账款", 2, true},
        {"2203", u"预收账款", 2, true},
        {"2211", u"应付职工薪酬", 2, true},
        {"2221", u"应交税费", 2, true},
        {"2231", u"应付利息", 2, true},
        {"2232", u"应付利润", 2, true},
        {"2241", u"其他应付款", 2, true},
        {"2401", u"递延收益", 2, true},
        {"2501", u"长期借款", 2, true},
        {"2701", u"长期应付款", 2, true},
        // Owners' equity
        {"3001", u"实收资本", 3, true},
        {"3002", u"资本公积", 3, true},
        {"3101", u"盈余公积", 3, true},
        {"3103", u"本年利润", 3, true},
        {"3104", u"利润分配", 3, true},
        // Costs
        {"4001", u"生产成本", 4, false},
        {"4101", u"制造费用", 4, false},
        {"4301", u"研发支出", 4, false},
        {"4401", u"工程施工", 4, false},
        {"4403", u"机械作业", 4, false},
        // Profit and loss
        {"5001", u"主营业务收入", 5, true},
        {"5051", u"其他业务收入", 5, true},
        {"5111", u"投资收益", 5, true},
        {"5301", u"营业外收入", 5, true},
        {"5401", u"主营业务成本", 5, false},
        {"5402", u"其他业务成本", 5, false},
        {"5403", u"税金及附加", 5, false},
        {"5601", u"销售费用", 5, false},
        {"5602", u"管理费用", 5, false},
        {"5603", u"财务费用", 5, false},
        {"5711", u"营业外支出", 5, false},
        {"5801", u"所得税费用", 5, false},
    };
    return chart;
}

int SmallEnterpriseChart::install(db::Connection& connection)
{
    // The write lock is taken before the first lookup, so that no other writer can add a code
    // between its count and its insert.
    db::Transaction tx(connection, db::Transaction::WriteLock);
    int added = 0;
    for (const StandardAccount& a : accounts()) {
        const QString code = QString::fromLatin1(a.code);
        // The code alone decides. An account the user has renamed or moved to another class still
        // counts as present and keeps its settings.
        if (connection.scalar(QStringLiteral("SELECT count(*) FROM Category WHERE Code = ?"), {code}).toInt() > 0)
            continue;
        const QString name = QString::fromUtf16(a.name);
        // A first-level account has no parent, so its code serves as CodeXH too and its name as
        // PathName. Layering and Detail are both fixed at 1. For 1001 the last two values are 1
        // and 0, for 1002 they are 0 and 1, and for the others both are 0.
        connection.execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, "
                                          "Detail, SurDir, XjRjz, yhrjz) VALUES (?, ?, ?, ?, 1, ?, ?, 1, ?, ?, ?)"),
                           {code, code, name, name, common::Mnemonic::of(name), a.classId, a.credit ? kCredit : kDebit,
                            code == u"1001" ? 1 : 0, code == u"1002" ? 1 : 0});
        ++added;
    }
    // Reached only when the whole loop has succeeded; an exception from a lookup or an insert
    // leaves before the commit.
    tx.commit();
    return added;
}

} // namespace qm::accounts
