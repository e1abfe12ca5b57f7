/*
 * Seeds a test database with a small chart of accounts, items and vouchers, and stands in for the
 * dialogs that voucher code would otherwise put to a user. SetUp opens the shared gConn, fixes the
 * operator and work date, and adds four accounts; the other helpers add rows on request. A test
 * queues answers in ScriptedPickers in the order the code will ask for them. Each question then
 * takes the front answer, and both an unexpected question and an unused answer fail the test.
 */
#include "vouchers/tests/VoucherFixture.h"
#include "platform/testing/LockedWrites.h"

#include "accounts/chart/AccountPickerSource.h"
#include "common/pickers/ItemPickerQuery.h"
#include "common/pickers/QuantityInput.h"
#include "core/SignInContext.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionColumns.h"
#include "schema/ItemTableIndexes.h"
#include "schema/Schema.h"

#include <gtest/gtest.h>

namespace qm::vouchers::testing {

// The base class goes first because site() and accountName() are used straight after it. Accounts
// follow the connection, parents before children: 1002 is added as a non-detail account before
// 1002-01, whose path is built from the parent's row.
void VoucherTest::SetUp()
{
    DbTest::SetUp();
    gConn = site().connect(accountName());
    gUserCode = QStringLiteral("001");
    gUserName = QStringLiteral("张三");
    gWorkDate = QDate(2024, 3, 15);
    addAccount({QStringLiteral("1001"), QStringLiteral("库存现金"), {}});
    addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), {}, false});
    addAccount({QStringLiteral("1002-01"), QStringLiteral("工商银行"), {QStringLiteral("yhrjz")}});
    addAccount({QStringLiteral("5001"), QStringLiteral("主营业务收入"), {}});
}

// Both connections are dropped before the base class tears down, so none opened here outlives that
// step. The operator and date globals stay set; SetUp writes them afresh for the next test.
void VoucherTest::TearDown()
{
    gConn.reset();
    gConnWN.reset();
    DbTest::TearDown();
}

// Level, type and path are all derived from the code. For 1002-01 the last dash is at 4, so the
// parent is 1002, the path is 银行存款\工商银行, Layering is 1 + 1 = 2 and Type is 1, from the first
// digit. The parent must already be stored, as its PathName is read here.
void VoucherTest::addAccount(db::Connection& db, const TestAccount& a)
{
    const int cut = a.code.lastIndexOf(u'-');
    QString path = a.name;
    if (cut > 0)
        path = db.scalar(QStringLiteral("SELECT PathName FROM Category WHERE Code = ?"), {a.code.left(cut)}).toString() + u'\\'
               + a.name;
    qm::testing::locked(db).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Type, Detail, Unit) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {a.code, a.code, a.name, path, a.code.count(u'-') + 1, a.code.left(1).toInt(), a.detail ? 1 : 0, a.unit});
    // A column name cannot be a bound parameter, so it is quoted into the SQL text. Each switch
    // must name an existing Category column; for a dimension, call addDimension before adding the
    // account.
    for (const QString& column : a.switches)
        qm::testing::locked(db).execute(
            QStringLiteral("UPDATE Category SET %1 = 1 WHERE Code = ?").arg(db::quoteIdentifier(db.engine(), column)), {a.code});
}

// The field name serves three times: as the registered Field in FZHS, as the dimension's column,
// and as the name of its own item table. That is why addItem can take the same string as its
// table.
void VoucherTest::addDimension(db::Connection& db, const QString& field, const QString& name)
{
    qm::testing::locked(db).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"), {name, field});
    schema::DimensionColumns::add(db, field);
    qm::testing::locked(db).execute(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, Name VARCHAR(200), "
                                                   "BeiZhu VARCHAR(400), Lock SMALLINT DEFAULT 0)")
                                        .arg(db::quoteIdentifier(db.engine(), field)));
    // Found by trimmed name and by parent, as the registry's own tables are.
    db::Transaction tx(db, db::Transaction::WriteLock);
    schema::ItemTableIndexes::add(db, field);
    tx.commit();
}

void VoucherTest::addItem(db::Connection& db, const QString& table, int id, const QString& name)
{
    qm::testing::locked(db).execute(
        QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (?, ?)").arg(db::quoteIdentifier(db.engine(), table)), {id, name});
}

// A project needs two rows, the item itself and the ItemCate link that ties it to one account
// code.
void VoucherTest::addProject(int id, const QString& name, const QString& onAccount)
{
    addItem(QStringLiteral("XMHS_ID"), id, name);
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (?, ?)"), {id, onAccount});
}

void VoucherTest::addCashFlow(int id, const QString& name)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (?, 1, ?)"), {id, name});
}

void VoucherTest::addPartner(int id, const QString& name)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (?, ?)"), {id, name});
}

// The dimensions come before account 1405 because it switches on dimA and dimC; dimB exists but
// stays off for that account. Ids 1 to 6 never repeat across the different tables, so an id looked
// up in the wrong one shows. The blanks around 甲一 and 吨 are stored as they stand, and a reader
// that does not trim will return them.
void VoucherTest::addStockChart()
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addDimension(QStringLiteral("dimB"), QStringLiteral("乙"));
    addDimension(QStringLiteral("dimC"), QStringLiteral("丙"));
    addItem(QStringLiteral("dimA"), 1, QStringLiteral(" 甲一 "));
    addItem(QStringLiteral("dimB"), 2, QStringLiteral("乙二"));
    addItem(QStringLiteral("dimC"), 3, QStringLiteral("丙三"));
    addItem(QStringLiteral("DBck_ID"), 4, QStringLiteral("东库"));
    addCashFlow(5, QStringLiteral("销售商品收到的现金"));
    addAccount({QStringLiteral("1405"),
                QStringLiteral("库存商品"),
                {QStringLiteral("Quantity"), QStringLiteral("yhrjz"), QStringLiteral("XMHS_ID"), QStringLiteral("CKGL"),
                 QStringLiteral("cashrun_ID"), QStringLiteral("dimA"), QStringLiteral("dimC"), QStringLiteral("jffs"),
                 QStringLiteral("dffs")},
                true,
                QStringLiteral(" 吨 ")});
    addProject(6, QStringLiteral("一号工程"), QStringLiteral("1405"));
}

void VoucherTest::grant(const QString& cate, int iswl, const QString& user)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES (?, ?, 0, ?)"),
                                      {user, cate, iswl});
}

// The arguments win over equal keys in the header or line maps, except ZhiDan, which is filled in
// only when the header lacks it. Map keys are case-sensitive, so spell columns as here or one may
// appear twice in the INSERT. Debit and credit are written as given, with no balance check, so a
// test can store an uneven voucher.
void VoucherTest::addVoucher(db::Connection& db, int autoNum, int cerId, const QDate& date, const QVector<TestLine>& lines,
                             const QVariantMap& header)
{
    QVariantMap h = header;
    h.insert(QStringLiteral("AutoNum"), autoNum);
    h.insert(QStringLiteral("CerID"), cerId);
    h.insert(QStringLiteral("CerDate"), date.startOfDay());
    if (!h.contains(QStringLiteral("ZhiDan")))
        h.insert(QStringLiteral("ZhiDan"), QStringLiteral("001[张三]"));
    // Columns, marks and parameters grow in one pass over the map, which keeps each value in step
    // with its column.
    auto insert = [&db](const QString& table, const QVariantMap& values) {
        QStringList columns;
        QStringList marks;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << db::quoteIdentifier(db.engine(), it.key());
            marks << QStringLiteral("?");
            params << it.value();
        }
        qm::testing::locked(db).execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), params);
    };
    insert(QStringLiteral("CerGather"), h);
    int row = 0;
    for (const TestLine& l : lines) {
        QVariantMap values = l.columns;
        values.insert(QStringLiteral("AutoNum"), autoNum);
        // Rows are numbered from 1 in the order of the lines.
        values.insert(QStringLiteral("RowsCount"), ++row);
        values.insert(QStringLiteral("ClassCate"), l.code);
        values.insert(QStringLiteral("Summary"), l.summary);
        values.insert(QStringLiteral("Debit_fs"), l.debit);
        values.insert(QStringLiteral("Credit_fs"), l.credit);
        insert(QStringLiteral("CerDetail"), values);
    }
}

// The schema is applied before gConnWN is set, so code that tests this global never finds a
// half-built database. TearDown resets it; do not keep the reference beyond the test.
db::Connection& VoucherTest::openPreviousYear()
{
    const QString name = site().createDatabase(QStringLiteral("wn"));
    auto conn = site().connect(name);
    schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
    gConnWN = std::move(conn);
    return *gConnWN;
}

// ---- scripted pickers ----------------------------------------------------------------------------

ScriptedPickers::~ScriptedPickers()
{
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " picker answers left unused";
}

// The first value answers the quantity and the second the price. Returning the object lets answers
// of different kinds be chained into one queue.
ScriptedPickers& ScriptedPickers::quantity(const QString& sl, const QString& dj)
{
    m_script.push_back({Kind::Quantity, sl, dj});
    return *this;
}

ScriptedPickers& ScriptedPickers::bankNumber(const QString& number)
{
    m_script.push_back({Kind::Bank, number, {}});
    return *this;
}

ScriptedPickers& ScriptedPickers::item(const QString& id)
{
    m_script.push_back({Kind::Item, id, {}});
    return *this;
}

// A step with chosen set to false plays the user closing the picker without a choice, which
// differs from choosing an empty id.
ScriptedPickers& ScriptedPickers::noItem()
{
    m_script.push_back({Kind::Item, {}, {}, false});
    return *this;
}

ScriptedPickers& ScriptedPickers::account(const QString& code)
{
    m_script.push_back({Kind::Account, code, {}});
    return *this;
}

ScriptedPickers& ScriptedPickers::noAccount()
{
    m_script.push_back({Kind::Account, {}, {}, false});
    return *this;
}

ScriptedPickers& ScriptedPickers::summary(const QString& text)
{
    m_script.push_back({Kind::Summary, text, {}});
    return *this;
}

ScriptedPickers& ScriptedPickers::noSummary()
{
    m_script.push_back({Kind::Summary, {}, {}, false});
    return *this;
}

// The question is logged even when no answer fits. On a kind mismatch the front answer stays
// queued: with a quantity scripted and a bank number asked, this reports a failure, and the
// destructor reports the leftover quantity too unless a later question takes it.
std::optional<ScriptedPickers::Step> ScriptedPickers::take(Kind kind, const QString& question)
{
    m_asked << question;
    if (m_script.empty() || m_script.front().kind != kind) {
        ADD_FAILURE() << "unscripted picker: " << question.toStdString();
        return std::nullopt;
    }
    // Copied out first, since pop_front destroys the element that front refers to.
    Step step = m_script.front();
    m_script.pop_front();
    return step;
}

std::optional<AccountChoice> ScriptedPickers::chooseAccount(const QString& nodeIndex)
{
    const std::optional<Step> step = take(Kind::Account, QStringLiteral("account ") + nodeIndex);
    if (!step || !step->chosen)
        return std::nullopt;
    // The tree shows a partner sub-account by its partner's present name.
    const db::RowSet rs = gConn->query(QStringLiteral("SELECT Name FROM Category WHERE Code = ?"), {step->first});
    // An unknown code gives an empty name, not a failure, and the choice is still returned.
    QString name = rs.recordCount() ? rs.text(QStringLiteral("Name")).trimmed() : QString();
    QString partner;
    QString zjm;
    if (accounts::PartnerNames(*gConn).lookup(name, partner, zjm))
        name = partner;
    return AccountChoice{step->first, name, step->first + u' ' + name, {}};
}

std::optional<QString> ScriptedPickers::chooseSummary()
{
    const std::optional<Step> step = take(Kind::Summary, QStringLiteral("summary"));
    if (!step || !step->chosen)
        return std::nullopt;
    return step->first;
}

QuantityEntry ScriptedPickers::askQuantity(const QString& amount, const QString& quantity, const QString& price)
{
    const std::optional<Step> step = take(Kind::Quantity, QStringLiteral("quantity %1|%2|%3").arg(amount, quantity, price));
    // With no matching step the proposed values are returned unchanged, so the caller can run on
    // after the recorded failure.
    return step ? QuantityEntry{step->first, step->second} : QuantityEntry{quantity, price};
}

QString ScriptedPickers::askBankBillNumber(const QString& preset)
{
    const std::optional<Step> step = take(Kind::Bank, QStringLiteral("bank ") + preset);
    return step ? step->first : preset;
}

std::optional<ItemChoice> ScriptedPickers::pickSupportItem(const QString& index, const QString& cateCode,
                                                           const QString& indexName)
{
    const std::optional<Step> step = take(Kind::Item, QStringLiteral("pick %1|%2|%3").arg(index, cateCode, indexName));
    if (!step || !step->chosen)
        return std::nullopt;
    // The list the picker would show, from the chart's own picker query.
    const common::ItemPickerContent content = common::ItemPickerQuery(*gConn).load(index, cateCode, indexName);
    // The scripted id must be in the first column of the list the query really loads, so a test
    // cannot pick an item the user would not be offered. If it is absent the test fails and the
    // caller sees no choice, though the step is already used up.
    for (const QStringList& row : content.list.rows)
        if (row.value(0) == step->first)
            return ItemChoice{row.value(0), row.value(1), row.value(2)};
    ADD_FAILURE() << "the list of " << index.toStdString() << " holds no item " << step->first.toStdString();
    return std::nullopt;
}

} // namespace qm::vouchers::testing
