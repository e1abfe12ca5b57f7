/*
 * Keeps purchase documents, a header in jxcCaiGouMaster with lines in jxcCaiGouChild, behind one
 * row cursor on the shared connection. A header query opens the row set, refresh() copies the
 * current header into the fields and loads its lines, and the caller changes those and calls a
 * write method. Modfiy() and the flag edits first compare the stored rows with what was read and
 * refuse on a difference. GetAtIt_WanCDH() and MoveNextCG() walk a joined summary instead; it
 * carries no AutoNum, so changes and deletions belong after a header query.
 */
#include "documents/coal/clsCaiGou.h"

#include "core/DataConnection.h"
#include "core/StoredAmount.h"
#include "documents/coal/CoalRows.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

constexpr qint64 kLargestKey = 2147483647;

// Opening, keepRow() and the comparison with the stored header share this list, because a row read
// back must have the same columns as the one it replaces or is compared with.
const QString kHeaderColumns = QStringLiteral(
    "SELECT AutoNum, BianHao, WanChenDH, JieMeiKDW, GouHuoFS, JieSuanBH, LoginUser, LoginDate, ShengHe, ShengHeRen, "
    "ShengHeDate, IsJieSuan, CerID, MeiKuanJS, MKJS_CerID FROM jxcCaiGouMaster");

// Gives one row per line, so a document with three lines gives three rows. The LEFT JOINs keep a
// line whose partner, method or variety has no entry; only that name is missing then.
// loadSummary() reads the names by these quoted aliases.
QString summaryQuery()
{
    return QStringLiteral("SELECT m.BianHao, m.WanChenDH, w.Name AS \"结算单位\", x.NAME AS \"购货方式\", g.NAME AS \"品种\", "
                          "c.ShuLiang, c.YingKui, c.DanJia, c.JinE "
                          "FROM jxcCaiGouChild c INNER JOIN jxcCaiGouMaster m ON c.BianHao = m.BianHao "
                          "LEFT JOIN IDWldw w ON m.JieMeiKDW = w.ID "
                          "LEFT JOIN XHFS_ID x ON m.GouHuoFS = x.ID "
                          "LEFT JOIN GRHS_ID g ON ")
           + coal::varietyJoin(QStringLiteral("g"), QStringLiteral("c"))
           + QStringLiteral(" WHERE m.WanChenDH = ? ORDER BY m.AutoNum, c.RowCounts");
}

// Every line of a document: those of its key and those of its number.
QList<db::StampQuery> lineQueries(const QVariant& autoNum, const QString& number)
{
    // These are the same rows Delete() removes, so a line added under either the key or the number
    // shows up in the stamp.
    return {{QStringLiteral("SELECT * FROM jxcCaiGouChild WHERE AutoNum = ? OR BianHao = ?"), {autoNum, number}}};
}

} // namespace

clsCaiGou::clsCaiGou() : JieSDW(std::make_unique<accounts::clsWLDW>())
{
    workWithoutRecordsetUnlessConnected(QStringLiteral("[采购] 数据连接初始化 产生错误!"));
}

clsCaiGou::~clsCaiGou() = default;

// A number is two digits of the year, two of the month and a serial of at least four: in March
// 2024, after 24030007 comes 24030008, and the first of the month is 24030001. Run it under a
// write lock, as AddNew() does, or two callers could be given the same number.
QString clsCaiGou::NextBianHao(db::Connection& connection, const QDate& date)
{
    const QString head = date.toString(QStringLiteral("yyMM"));
    const db::RowSet numbers = connection.query(
        QStringLiteral("SELECT BianHao FROM jxcCaiGouMaster WHERE code IS NULL AND BianHao LIKE ?"), {head + u'%'});
    qint64 largest = 0;
    for (int i = 0; i < numbers.recordCount(); ++i) {
        bool numeric = false;
        // Serials are compared as numbers, not as text, so 240310000 with serial 10000 ranks above
        // 24039999. A number whose rest can't be read as an integer is passed over.
        const qint64 serial = db::RowSet::toText(numbers.valueAt(i, 0)).mid(head.size()).toLongLong(&numeric);
        if (numeric && serial > largest)
            largest = serial;
    }
    return head + QStringLiteral("%1").arg(largest + 1, 4, 10, QLatin1Char('0'));
}

void clsCaiGou::refresh()
{
    if (!onRow()) {
        WCDH.clear();
        BH.clear();
        LoginUser.clear();
        CGChild.Clear();
        m_linesAsRead = {};
        return;
    }
    const db::RowSet& r = rows();
    WCDH = r.text(QStringLiteral("WanChenDH"));
    BH = r.text(QStringLiteral("BianHao"));
    JieSDW->GetAtIt(r.integer(QStringLiteral("JieMeiKDW")));
    LoginUser = r.text(QStringLiteral("LoginUser"));
    LoginDate = r.date(QStringLiteral("LoginDate"));
    GHFS.GetAtIt(r.integer(QStringLiteral("GouHuoFS")));
    JieSuanBH = r.text(QStringLiteral("JieSuanBH"));
    PingZH = r.text(QStringLiteral("CerID"));
    MKPZH = r.text(QStringLiteral("MKJS_CerID"));
    JieS = r.flag(QStringLiteral("IsJieSuan"));
    ShengH = r.flag(QStringLiteral("ShengHe"));
    MKJS = r.flag(QStringLiteral("MeiKuanJS"));
    if (ShengH) {
        ShengHR = r.text(QStringLiteral("ShengHeRen"));
        if (!r.isNull(QStringLiteral("ShengHeDate")))
            ShengHRQ = r.date(QStringLiteral("ShengHeDate"));
    } else {
        ShengHR.clear();
    }

    CGChild.Clear();
    db::Connection& db = core::SharedConnection();
    // Taken before the lines are read: a change landing in between makes a later write refuse.
    m_linesAsRead = db::ReadStamp::of(db, lineQueries(r.value(QStringLiteral("AutoNum")), BH));
    db::RowSet line =
        db.query(QStringLiteral("SELECT PingZhong, Frl, HLL, ShuLiang, DanJia, JiangChengJG, JinE, YingKui FROM jxcCaiGouChild "
                                "WHERE BianHao = ? ORDER BY AutoNum, RowCounts"),
                 {BH});
    for (line.moveFirst(); !line.eof(); line.moveNext()) {
        clsCaiGouChild child;
        // The line names its variety by the coal kind's ID; the object is the catalogue's entry
        // of that name.
        const QString name = coal::varietyName(db, line.text(QStringLiteral("PingZhong")));
        if (name.isEmpty() || !child.PingZhong->GetAtItName(name))
            child.PingZhong->clear();
        child.Frl = line.integer(QStringLiteral("Frl"));
        child.HLL = line.integer(QStringLiteral("HLL"));
        child.ShuLiang = core::storedAmount<core::Quantity>(line, QStringLiteral("ShuLiang"));
        child.DanJia = core::storedAmount<core::UnitPrice>(line, QStringLiteral("DanJia"));
        child.JiangCJG = core::storedAmount<core::UnitPrice>(line, QStringLiteral("JiangChengJG"));
        child.JinE = core::storedAmount(line, QStringLiteral("JinE"));
        child.YingKui = core::storedAmount<core::Quantity>(line, QStringLiteral("YingKui"));
        CGChild.AddRange(child);
    }
}

// The loader for summary rows, in place of refresh(). Their columns hold names where the header
// holds keys, so partner, method and variety are looked up by name; CGChild isn't filled.
void clsCaiGou::loadSummary()
{
    if (!onRow()) {
        BH.clear();
        SL = YK = {};
        DJ = JC = {};
        JE = {};
        return;
    }
    const db::RowSet& r = rows();
    BH = r.text(QStringLiteral("BianHao"));
    WCDH = r.text(QStringLiteral("WanChenDH"));
    JieSDW->GetAtItName(r.text(QStringLiteral("结算单位")));
    GHFS.GetAtItName(r.text(QStringLiteral("购货方式")));
    PZ.GetAtItName(r.text(QStringLiteral("品种")));
    SL = core::storedAmount<core::Quantity>(r, QStringLiteral("ShuLiang"));
    DJ = core::storedAmount<core::UnitPrice>(r, QStringLiteral("DanJia"));
    YK = core::storedAmount<core::Quantity>(r, QStringLiteral("YingKui"));
    JE = core::storedAmount(r, QStringLiteral("JinE"));
}

// Steps with the loader the summary was opened with; refresh() would ask for header columns such
// as LoginUser, which these rows lack.
void clsCaiGou::MoveNextCG()
{
    move(Move::Next, [this] { loadSummary(); });
}

bool clsCaiGou::headers(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(), kHeaderColumns + where + QStringLiteral(" ORDER BY AutoNum"), params);
}

bool clsCaiGou::GetAtIt_WanCDH(const QString& WanCDH)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(), summaryQuery(), {WanCDH}, [this] { loadSummary(); });
}

bool clsCaiGou::GetAtIt(const QString& Code)
{
    return Code.isEmpty() ? headers({}, {}) : headers(QStringLiteral(" WHERE BianHao = ?"), {Code});
}

bool clsCaiGou::GetAtIt_JSPH(const QString& JSPH)
{
    return JSPH.isEmpty() ? headers({}, {}) : headers(QStringLiteral(" WHERE JieSuanBH = ?"), {JSPH});
}

bool clsCaiGou::GetAtIt_JSDW(int JSDW)
{
    return headers(QStringLiteral(" WHERE JieMeiKDW = ?"), {JSDW});
}

bool clsCaiGou::GetAtIt_WCDH(const QString& report)
{
    return report.isEmpty() ? headers({}, {}) : headers(QStringLiteral(" WHERE WanChenDH = ?"), {report});
}

// Unset conditions drop out, and with none left every document comes back. The number range
// includes both ends and is used only when both are given. Partner 7 with 24030001 to 24030009
// gives WHERE JieMeiKDW = ? AND BianHao >= ? AND BianHao <= ?, so the parameters must be added in
// the same order as the parts.
bool clsCaiGou::GetAtIt_Find(const QString& cWCDH, int partner, const QString& dhBeg, const QString& dhEnd)
{
    QStringList parts;
    QVariantList params;
    if (!cWCDH.isEmpty()) {
        parts << QStringLiteral("WanChenDH = ?");
        params << cWCDH;
    }
    if (partner > 0) {
        parts << QStringLiteral("JieMeiKDW = ?");
        params << partner;
    }
    if (!dhBeg.isEmpty() && !dhEnd.isEmpty()) {
        parts << QStringLiteral("BianHao >= ? AND BianHao <= ?");
        params << dhBeg << dhEnd;
    }
    return headers(parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")), params);
}

// Searching 1 to 31 March asks for dates from 1 March 00:00 up to, but not including, 1 April
// 00:00.
bool clsCaiGou::GetAtIt_Date(const QDate& KS, const QDate& JS)
{
    // Whole days: a date with a time of day still belongs to its day.
    return headers(QStringLiteral(" WHERE LoginDate >= ? AND LoginDate < ?"), {KS.startOfDay(), JS.addDays(1).startOfDay()});
}

// Writes CGChild under the number in BH, so the caller sets BH to the document's number first.
// RowCounts runs from 1 in list order, the order in which refresh() reads the lines back. Old
// lines aren't removed here.
void clsCaiGou::writeLines(db::Connection& connection, int autoNum)
{
    for (int i = 0; i < CGChild.Count(); ++i) {
        const clsCaiGouChild& line = CGChild.CoalType(i);
        connection.execute(
            QStringLiteral("INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, BianHao, PingZhong, Frl, HLL, ShuLiang, DanJia, "
                           "JiangChengJG, JinE, YingKui) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {autoNum, i + 1, BH, coal::varietyValue(connection, line.PingZhong->MingCheng), line.Frl, line.HLL,
             line.ShuLiang.toDouble(), line.DanJia.toDouble(), line.JiangCJG.toDouble(), line.JinE.toDouble(),
             line.YingKui.toDouble()});
    }
}

// Must run after the write and on the same connection, where the uncommitted row can already be
// seen. With reload the row is appended as a new one; otherwise it takes the place of the current
// row.
void clsCaiGou::keepRow(db::Connection& connection, const QVariant& autoNum, bool reload)
{
    const db::RowSet row = connection.query(kHeaderColumns + QStringLiteral(" WHERE AutoNum = ?"), {autoNum});
    if (reload)
        appendRow(row.row(0));
    else
        replaceCurrentRow(row.row(0));
}

bool clsCaiGou::AddNew()
{
    if (!hasRecordset() || !isOpen())
        return false;
    db::Connection& db = core::SharedConnection();
    // The lock comes before number and key are read: both are the largest in use plus one and must
    // still be free at the INSERT.
    db::Transaction tx(db, db::Transaction::WriteLock);
    const QString number = NextBianHao(db, LoginDate);
    const QVariant largest = db.scalar(QStringLiteral("SELECT max(AutoNum) FROM jxcCaiGouMaster"));
    // The first key in an empty table is 1. Past 2147483647 the call throws before anything is
    // written, because the cast to int could not hold the value.
    const qint64 key = largest.isNull() ? 1 : db::RowSet::toWholeNumber(largest) + 1;
    if (key > kLargestKey)
        throw coal::overflow();
    const int autoNum = static_cast<int>(key);
    db.execute(QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, WanChenDH, BianHao, JieMeiKDW, LoginUser, LoginDate, "
                              "JieSuanBH, GouHuoFS, MKJS_CerID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')"),
               {autoNum, WCDH, number, JieSDW->ID, LoginUser, LoginDate.startOfDay(), JieSuanBH, GHFS.ID});
    // writeLines() takes the number from BH, so BH holds the new one meanwhile. If a line fails,
    // the caller's value comes back and the commit isn't reached.
    const QString held = BH;
    BH = number;
    try {
        writeLines(db, autoNum);
    } catch (...) {
        BH = held;
        throw;
    }
    keepRow(db, autoNum, true);
    tx.commit();
    refresh();
    return true;
}

common::StoreValue<bool> clsCaiGou::Modfiy()
{
    if (!hasRecordset() || !onRow())
        return common::StoreValue<bool>::done(false);
    db::Connection& db = core::SharedConnection();
    const QVariant autoNum = rows().value(QStringLiteral("AutoNum"));
    db::Transaction tx(db, db::Transaction::WriteLock);
    if (common::StoreResult same = asRead(db, autoNum); !same)
        return common::StoreValue<bool>::refused(std::move(same));
    db.execute(QStringLiteral("UPDATE jxcCaiGouMaster SET WanChenDH = ?, JieMeiKDW = ?, LoginUser = ?, LoginDate = ?, "
                              "JieSuanBH = ?, GouHuoFS = ? WHERE AutoNum = ?"),
               {WCDH, JieSDW->ID, LoginUser, LoginDate.startOfDay(), JieSuanBH, GHFS.ID, autoNum});
    db.execute(QStringLiteral("DELETE FROM jxcCaiGouChild WHERE AutoNum = ?"), {autoNum});
    const QString held = BH;
    // The number comes from the row as read, not from BH: an edit doesn't change it, and whatever
    // the caller had put in BH is restored on success and on failure.
    BH = rows().text(QStringLiteral("BianHao"));
    try {
        writeLines(db, autoNum.toInt());
    } catch (...) {
        BH = held;
        throw;
    }
    BH = held;
    keepRow(db, autoNum, false);
    tx.commit();
    return common::StoreValue<bool>::done(true);
}

// Compares the header first, then the lines. Call it inside the write transaction, so that nothing
// can change between the comparison and the write that follows.
common::StoreResult clsCaiGou::asRead(db::Connection& connection, const QVariant& autoNum)
{
    if (common::StoreResult same = coal::unchanged(connection, kHeaderColumns + QStringLiteral(" WHERE AutoNum = ?"), {autoNum},
                                                   rows().row(rows().position()));
        !same)
        return same;
    if (!(db::ReadStamp::of(connection, lineQueries(autoNum, rows().text(QStringLiteral("BianHao")))) == m_linesAsRead))
        return coal::changedMeanwhile();
    return common::StoreResult::done();
}

common::StoreValue<bool> clsCaiGou::Delete()
{
    using Deleted = common::StoreValue<bool>;
    // An empty BH must stop here: GetAtIt() takes an empty text for every document, and the one it
    // landed on would be deleted.
    if (!hasRecordset() || !isOpen() || BH.isEmpty())
        return Deleted::done(false);
    db::Connection& db = core::SharedConnection();
    db::Transaction tx(db, db::Transaction::WriteLock);
    // The document as the caller read it, when it is the current one: compared, not re-read.
    const bool read = onRow() && rows().text(QStringLiteral("BianHao")) == BH;
    // A current document that is already gone is answered with false, not with a refusal. One that
    // isn't current is fetched by GetAtIt() under the lock, which replaces the open row set; there
    // is no earlier reading to compare it with.
    if (read) {
        const QVariant key = rows().value(QStringLiteral("AutoNum"));
        if (db.scalar(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster WHERE AutoNum = ?"), {key}).toInt() == 0)
            return Deleted::done(false);
        if (common::StoreResult same = asRead(db, key); !same)
            return Deleted::refused(std::move(same));
    } else if (!GetAtIt(BH)) {
        return Deleted::done(false);
    }
    const QVariant autoNum = rows().value(QStringLiteral("AutoNum"));
    db.execute(QStringLiteral("DELETE FROM jxcCaiGouChild WHERE AutoNum = ? OR BianHao = ?"), {autoNum, BH});
    db.execute(QStringLiteral("DELETE FROM jxcCaiGouMaster WHERE AutoNum = ?"), {autoNum});
    tx.commit();
    removeCurrentRow();
    refresh();
    return Deleted::done(true);
}

common::StoreValue<bool> clsCaiGou::editFlags(const QString& assignments, const QVariantList& values)
{
    if (!hasRecordset())
        return common::StoreValue<bool>::done(false);
    bool written = false;
    if (onRow()) {
        db::Connection& db = core::SharedConnection();
        const QVariant autoNum = rows().value(QStringLiteral("AutoNum"));
        db::Transaction tx(db, db::Transaction::WriteLock);
        // Only the header is compared, since flags leave the lines alone. A refusal returns before
        // refresh(), so the caller's fields keep the values it set.
        if (common::StoreResult same = coal::unchanged(db, kHeaderColumns + QStringLiteral(" WHERE AutoNum = ?"), {autoNum},
                                                       rows().row(rows().position()));
            !same)
            return common::StoreValue<bool>::refused(std::move(same));
        db.execute(QStringLiteral("UPDATE jxcCaiGouMaster SET ") + assignments + QStringLiteral(" WHERE AutoNum = ?"),
                   QVariantList(values) << autoNum);
        keepRow(db, autoNum, false);
        tx.commit();
        written = true;
    }
    refresh();
    return common::StoreValue<bool>::done(written);
}

common::StoreValue<bool> clsCaiGou::EditJS()
{
    return editFlags(QStringLiteral("IsJieSuan = ?"), {JieS ? 1 : 0});
}

common::StoreValue<bool> clsCaiGou::EditMKJS()
{
    return editFlags(QStringLiteral("MeiKuanJS = ?"), {MKJS ? 1 : 0});
}

// Writes flag, auditor and date together, so all three have to be set before the call, also when
// ShengH is false. An invalid date is stored as Null.
common::StoreValue<bool> clsCaiGou::EditSH()
{
    return editFlags(QStringLiteral("ShengHe = ?, ShengHeRen = ?, ShengHeDate = ?"),
                     {ShengH ? 1 : 0, ShengHR, ShengHRQ.isValid() ? QVariant(ShengHRQ.startOfDay()) : QVariant()});
}

} // namespace qm::documents
