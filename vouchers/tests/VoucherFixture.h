#pragma once

#include "platform/testing/QStringPrint.h"

#include "core/tests/MoneyTesting.h"
#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"
#include "vouchers/common/VoucherDraft.h"
#include "vouchers/common/VoucherPickers.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <deque>
#include <memory>
#include <ostream>

namespace qm::vouchers::testing {

// An account written straight into the chart: its switches name Category columns ("Quantity",
// "yhrjz", "HPGL", "jffs", "dffs", "XMHS_ID", "CKGL", "cashrun_ID", "wldw" or a dimension field).
struct TestAccount {
    TestAccount(QString c, QString n, QStringList s = {}, bool isDetail = true, QString u = {})
        : code(std::move(c)), name(std::move(n)), switches(std::move(s)), detail(isDetail), unit(std::move(u))
    {
    }
    QString code;
    QString name;
    QStringList switches;
    bool detail = true;
    QString unit;
};

// A stored voucher line; `columns` sets further CerDetail columns by name.
struct TestLine {
    TestLine(QString c, QString s, double d, double cr, QVariantMap more = {})
        : code(std::move(c)), summary(std::move(s)), debit(d), credit(cr), columns(std::move(more))
    {
    }
    QString code;
    QString summary;
    double debit = 0;
    double credit = 0;
    QVariantMap columns;
};

// A line of a voucher to be written through the voucher writer.
inline VoucherLineDraft draftLine(const QString& code, double debit, double credit,
                                  const QString& summary = QStringLiteral("摘要"))
{
    VoucherLineDraft l;
    l.CateCode = code;
    l.Summary = summary;
    l.Debit = qm::testing::yuan(debit);
    l.Credit = qm::testing::yuan(credit);
    return l;
}

// A fresh account set on each engine as the sheet's shared connection (gConn), the signed-in
// user 001 [张三] on 2024-03-15, and a small chart to build vouchers on.
class VoucherTest : public qm::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& db() { return account(); }
    static void addAccount(db::Connection& db, const TestAccount& a);
    void addAccount(const TestAccount& a) { addAccount(db(), a); }
    static void addDimension(db::Connection& db, const QString& field, const QString& name);
    void addDimension(const QString& field, const QString& name) { addDimension(db(), field, name); }
    static void addItem(db::Connection& db, const QString& table, int id, const QString& name);
    void addItem(const QString& table, int id, const QString& name) { addItem(db(), table, id, name); }
    void addProject(int id, const QString& name, const QString& onAccount);
    void addCashFlow(int id, const QString& name);
    void addPartner(int id, const QString& name);
    void grant(const QString& cate, int iswl = 0, const QString& user = QStringLiteral("001"));
    static void addVoucher(db::Connection& db, int autoNum, int cerId, const QDate& date, const QVector<TestLine>& lines,
                           const QVariantMap& header = {});
    void addVoucher(int autoNum, int cerId, const QDate& date, const QVector<TestLine>& lines, const QVariantMap& header = {})
    {
        addVoucher(db(), autoNum, cerId, date, lines, header);
    }
    // Three dimensions 甲 乙 丙 (dimA, dimB, dimC) with one item each (1, 2, 3), warehouse 4,
    // cash-flow item 5, and the stock account 1405 that asks for everything: quantities in " 吨 ",
    // a bank bill number, project 6 (opened on it), warehouse, cash flow, 甲 and 丙, either side
    // switch.
    void addStockChart();
    // The previous-year set as gConnWN, with the schema and nothing else.
    db::Connection& openPreviousYear();
};

// The pickers of the sheet answered from a script, over the real lists of the chart's data layer
// read on the current account set (gConn), as the shared pickers read it:
// each question is recorded ("quantity 100|0|0", "bank ", "pick xmhs_id|1002|项目核算",
// "account 1002", "summary") and takes the next answer. A question without an answer, or an
// answer of another kind, fails the test; answers left over fail it too.
class ScriptedPickers final : public VoucherPickers {
public:
    ScriptedPickers() = default;
    ~ScriptedPickers() override;

    ScriptedPickers& quantity(const QString& sl, const QString& dj);
    ScriptedPickers& bankNumber(const QString& number);
    // The item whose ID the picker's list shows as `id`; the list must hold it.
    ScriptedPickers& item(const QString& id);
    ScriptedPickers& noItem();
    ScriptedPickers& account(const QString& code);
    ScriptedPickers& noAccount();
    ScriptedPickers& summary(const QString& text);
    ScriptedPickers& noSummary();

    const QStringList& asked() const { return m_asked; }
    void clearAsked() { m_asked.clear(); }

    std::optional<AccountChoice> chooseAccount(const QString& nodeIndex) override;
    std::optional<QString> chooseSummary() override;
    QuantityEntry askQuantity(const QString& amount, const QString& quantity, const QString& price) override;
    QString askBankBillNumber(const QString& preset) override;
    std::optional<ItemChoice> pickSupportItem(const QString& index, const QString& cateCode, const QString& indexName) override;

private:
    enum class Kind { Quantity, Bank, Item, Account, Summary };
    struct Step {
        Kind kind;
        QString first;
        QString second;
        bool chosen = true;
    };
    std::optional<Step> take(Kind kind, const QString& question);

    std::deque<Step> m_script;
    QStringList m_asked;
};

} // namespace qm::vouchers::testing
