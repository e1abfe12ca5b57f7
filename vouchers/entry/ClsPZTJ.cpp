/*
 * Keeps one result set of voucher lines, headers or accounts in memory and copies its current row
 * into public variables, which also serve as the input for new rows. A GetAtIt call opens the set
 * and records its kind; the moves then step through it and reload the variables. AddNew and
 * AddNewZ need a set opened first, write from the variables under the write lock, and leave the
 * set on the row they stored. The key and number helpers only fill variables, so they run before
 * the append that uses them.
 */
#include "vouchers/entry/ClsPZTJ.h"

#include "common/lists/ReferencedRecords.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/common/VoucherMonth.h"
#include "vouchers/common/VoucherWriter.h"

#include <QStringList>

namespace qm::vouchers {

namespace {

// CashRun_ID is read here, but loadLine copies neither it nor a dimension item, so XJLL, PZHS,
// BMHS and XHFS keep what the caller last set and go into the next AddNew.
const QString kLineColumns =
    QStringLiteral("SELECT AutoNum, RowsCount, ClassCate, Summary, Debit_fs, DQuantity, Credit_fs, CQuantity, DJ, YHPiaoJvHao, "
                   "HuiPiaoHM, CashRun_ID, xmhs_ID, YHDP FROM CerDetail");
const QString kHeaderColumns =
    QStringLiteral("SELECT AutoNum, CerID, CerDate, Enclosure, JiZZFlag, JiZZ, JiZhangFlag, JiZhang, ShenHeFlag, ShenHe, ZhiDan "
                   "FROM CerGather");
const QString kAccountColumns = QStringLiteral("SELECT Code, CodeXH, Name FROM Category");

// An amount variable to the fen as vouchers keep it (halves to even): empty is 0; nothing when it
// is not one number that an amount holds.
std::optional<core::Money> amountOf(const QString& text)
{
    // Blank text counts as zero, so a line with only one side filled in passes. With halves to
    // even, 0.125 becomes 0.12 and 0.135 becomes 0.14.
    if (text.trimmed().isEmpty())
        return core::Money();
    return core::Money::parse(text, core::HalfRounding::ToEven);
}

// Binds 0, the variables' value for no item, as a typed NULL, so the column never names an item 0.
QVariant itemOrNull(int id)
{
    return id == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(id);
}

} // namespace

ClsPZTJ::ClsPZTJ(db::Connection& connection) : m_connection(connection)
{
}

ClsPZTJ::ClsPZTJ() : ClsPZTJ(core::SharedConnection())
{
}

bool ClsPZTJ::open(Kind kind, const QString& sql, const QVariantList& params)
{
    m_kind = kind;
    m_set = m_connection.query(sql, params);
    // Puts the cursor on the first row, where the loaders expect it. An empty set still counts as
    // open, so lines can be appended after a search that found nothing.
    m_set.moveFirst();
    return m_set.recordCount() > 0;
}

bool ClsPZTJ::onRow() const
{
    return m_kind != Kind::Closed && !m_set.bof() && !m_set.eof();
}

void ClsPZTJ::loadLine()
{
    // Off a row only the summary, amounts and price are cleared. AutoNum, KMDM, iXH and the
    // quantities keep their values, so a voucher key set before reading a voucher without lines is
    // still there for AddNew.
    if (!onRow()) {
        ZY.clear();
        JF.clear();
        DF.clear();
        DJ.clear();
        return;
    }
    AutoNum = m_set.text(QStringLiteral("AutoNum"));
    iXH = m_set.integer(QStringLiteral("RowsCount"));
    ZY = m_set.text(QStringLiteral("Summary"));
    KMDM = m_set.text(QStringLiteral("ClassCate"));
    JF = m_set.text(QStringLiteral("Debit_fs"));
    DF = m_set.text(QStringLiteral("Credit_fs"));
    JFSL = core::storedAmount<core::Quantity>(m_set, QStringLiteral("DQuantity"));
    DFSL = core::storedAmount<core::Quantity>(m_set, QStringLiteral("CQuantity"));
    DJ = m_set.text(QStringLiteral("DJ"));
}

void ClsPZTJ::loadHeader()
{
    // Without a header the key becomes "0" and the number 0, while PzDate stays as it was.
    if (!onRow()) {
        AutoNum = QStringLiteral("0");
        PZH = 0;
        LoginUser.clear();
        return;
    }
    AutoNum = m_set.text(QStringLiteral("AutoNum"));
    PZH = m_set.integer(QStringLiteral("CerID"));
    PzDate = m_set.date(QStringLiteral("CerDate"));
    LoginUser = m_set.text(QStringLiteral("ZhiDan")).trimmed();
}

void ClsPZTJ::loadAccount()
{
    KM = onRow() ? m_set.text(QStringLiteral("Code")) : QString();
    KMXH = onRow() ? m_set.text(QStringLiteral("CodeXH")) : QString();
    KMMC = onRow() ? m_set.text(QStringLiteral("Name")) : QString();
}

// Shared by the moves: `move` picks the cursor step, and `loader` must suit the columns of the
// open set. Stepping past either end loads nothing, so the variables still hold the last row
// reached; callers end their loops on Bof or Eof.
void ClsPZTJ::step(void (db::RowSet::*move)(), void (ClsPZTJ::*loader)())
{
    if (m_kind == Kind::Closed || m_set.recordCount() == 0)
        return;
    (m_set.*move)();
    if (onRow())
        (this->*loader)();
}

void ClsPZTJ::MovePrevious()
{
    step(&db::RowSet::movePrevious, &ClsPZTJ::loadLine);
}

void ClsPZTJ::MoveFirst()
{
    step(&db::RowSet::moveFirst, &ClsPZTJ::loadLine);
}

void ClsPZTJ::MoveNext()
{
    step(&db::RowSet::moveNext, &ClsPZTJ::loadLine);
}

void ClsPZTJ::MoveLast()
{
    step(&db::RowSet::moveLast, &ClsPZTJ::loadLine);
}

void ClsPZTJ::MoveNextKM()
{
    step(&db::RowSet::moveNext, &ClsPZTJ::loadAccount);
}

bool ClsPZTJ::Bof() const
{
    return m_kind == Kind::Closed || m_set.position() < 0 || m_set.recordCount() == 0;
}

bool ClsPZTJ::Eof() const
{
    return m_kind == Kind::Closed || m_set.eof();
}

bool ClsPZTJ::lineSet(int ID)
{
    if (ID == 0)
        return open(Kind::Lines, kLineColumns + QStringLiteral(" ORDER BY AutoNum, RowsCount"));
    return open(Kind::Lines, kLineColumns + QStringLiteral(" WHERE AutoNum = ? ORDER BY RowsCount"), {ID});
}

bool ClsPZTJ::GetAtIt(int ID)
{
    const bool found = lineSet(ID);
    loadLine();
    return found;
}

// Opens the same lines as GetAtIt but leaves the variables alone until the first move, so values
// already filled in for a new line survive.
bool ClsPZTJ::GetAtIt_TC(int ID)
{
    return lineSet(ID);
}

bool ClsPZTJ::GetAtIt_KM(const QString& pattern)
{
    const bool found = open(Kind::Accounts, kAccountColumns + QStringLiteral(" WHERE Code LIKE ? ORDER BY Code"), {pattern});
    loadAccount();
    return found;
}

bool ClsPZTJ::GetAtIt_WLDW(int ID)
{
    // The partner's ID is compared with the account's Name as text: partner 15 finds the accounts
    // named "15".
    const bool found =
        ID == 0 ? open(Kind::Accounts, kAccountColumns + QStringLiteral(" ORDER BY Code"))
                : open(Kind::Accounts, kAccountColumns + QStringLiteral(" WHERE Name = ? ORDER BY Code"), {QString::number(ID)});
    loadAccount();
    return found;
}

bool ClsPZTJ::GetAtIt_Z(int ID)
{
    const bool found = ID == 0 ? open(Kind::Headers, kHeaderColumns + QStringLiteral(" ORDER BY AutoNum"))
                               : open(Kind::Headers, kHeaderColumns + QStringLiteral(" WHERE AutoNum = ?"), {ID});
    loadHeader();
    return found;
}

bool ClsPZTJ::AddNew()
{
    if (m_kind == Kind::Closed)
        return false;
    // All three texts are parsed before the database is touched, so a bad amount is refused with
    // nothing written. The unit price follows the same rounding to the fen.
    const std::optional<core::Money> debit = amountOf(JF);
    const std::optional<core::Money> credit = amountOf(DF);
    const std::optional<core::Money> price = amountOf(DJ);
    if (!debit || !credit || !price)
        return false;
    // `columns` and `values` run in parallel. Whatever is added to one must be added to the other
    // at the same place, since the placeholders are counted from `columns`.
    QStringList columns = {QStringLiteral("AutoNum"),   QStringLiteral("RowsCount"), QStringLiteral("Summary"),
                           QStringLiteral("ClassCate"), QStringLiteral("Debit_fs"),  QStringLiteral("Credit_fs"),
                           QStringLiteral("DQuantity"), QStringLiteral("CQuantity"), QStringLiteral("DJ"),
                           QStringLiteral("CashRun_ID")};
    const int key = AutoNum.toInt();
    try {
        QVariantList values = {key,
                               0,
                               ZY,
                               KMDM,
                               debit->toDouble(),
                               credit->toDouble(),
                               JFSL.toDouble(),
                               DFSL.toDouble(),
                               price->toDouble(),
                               itemOrNull(XJLL)};
        // The goods, method and department items live in dimension columns, which only a set
        // holding those dimensions has.
        common::ReferencedRecords named(m_connection);
        named.account(KMDM);
        if (XJLL != 0)
            named.cashFlowName(XJLL);
        QStringList known;
        for (const schema::Dimension& d : named.registry().dimensions())
            known << d.field.toLower();
        for (const auto& [field, id] : {std::pair{"grhs_ID", PZHS}, std::pair{"bmhs_ID", BMHS}, std::pair{"XHFS_ID", XHFS}}) {
            const QString column = QString::fromLatin1(field);
            // A dimension column the set lacks is left out of the insert when its item is 0. With
            // an item given the line is refused, as dropping the item would lose it silently.
            if (known.contains(column.toLower())) {
                columns << db::quoteIdentifier(m_connection.engine(), column);
                values << itemOrNull(id);
                if (id != 0)
                    named.dimensionItem(column, id);
            } else if (id != 0) {
                return false;
            }
        }
        // The line number is read under the write lock, so two workstations never take the same one;
        // the records the line names are looked for under it too, as their deletes look for the line.
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        // Must follow the opening of the transaction: checked earlier, a record could be deleted
        // between the check and the insert.
        if (!named.check())
            return false;
        iXH =
            m_connection.scalar(QStringLiteral("SELECT coalesce(max(RowsCount), 0) + 1 FROM CerDetail WHERE AutoNum = ?"), {key})
                .toInt();
        values[1] = iXH;
        QStringList marks(columns.size(), QStringLiteral("?"));
        m_connection.execute(QStringLiteral("INSERT INTO CerDetail (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')),
                             values);
        tx.commit();
        // The open set, whatever its kind, is replaced by the lines of every voucher, and the
        // cursor is moved to the new one by key and line number. loadLine then shows the amounts
        // as stored.
        lineSet(0);
        for (m_set.moveFirst(); !m_set.eof(); m_set.moveNext())
            if (m_set.integer(QStringLiteral("AutoNum")) == key && m_set.integer(QStringLiteral("RowsCount")) == iXH)
                break;
    } catch (const db::DbError&) {
        return false;
    }
    loadLine();
    return true;
}

bool ClsPZTJ::AddNewZ()
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (m_kind == Kind::Closed)
        return false;
    const int key = AutoNum.toInt();
    const QDate date = PzDate.isValid() ? PzDate : gWorkDate;
    try {
        // The maker is stored as code and name together: code 01 with LoginUser Admin gives
        // "01[Admin]".
        m_connection.execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, ZhiDan, Enclosure) "
                                            "VALUES (?, ?, ?, ?, 0)"),
                             {key, PZH, date, gUserCode + u'[' + LoginUser + u']'});
        // Read back inside the transaction, so the variables show the row as stored before it is
        // committed.
        open(Kind::Headers, kHeaderColumns + QStringLiteral(" WHERE AutoNum = ?"), {key});
    } catch (const db::DbError&) {
        return false;
    }
    loadHeader();
    tx.commit();
    return true;
}

// An empty table gives a NULL maximum and so key 1; a largest key of 41 gives 42. Nothing is
// reserved, so another workstation may take the key before the insert.
QString ClsPZTJ::nextKey(const char* table)
{
    const QVariant largest = m_connection.scalar(QStringLiteral("SELECT max(AutoNum) FROM %1").arg(QLatin1String(table)));
    return QString::number(largest.isNull() ? 1 : largest.toLongLong() + 1);
}

void ClsPZTJ::AuTonext()
{
    AutoNum = nextKey("CerDetail");
}

// Sets the voucher key AutoNum from the headers, not the voucher number PZH, which JSPZH finds.
void ClsPZTJ::PZHnext()
{
    AutoNum = nextKey("CerGather");
}

void ClsPZTJ::JSPZH(QDate& PZRQ)
{
    // With 1, 2 and 4 used in the month, PZH becomes 3 and PZRQ the date of voucher 4. Without a
    // gap PZRQ is unchanged.
    const VoucherWriter::FreeNumber free = VoucherWriter(m_connection).freeNumberOfMonth(VoucherMonth::of(PZRQ));
    PZH = free.cerID;
    if (free.adoptedDate)
        PZRQ = *free.adoptedDate;
}

} // namespace qm::vouchers
