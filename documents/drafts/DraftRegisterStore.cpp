/*
 * Turns filters into parameterised queries on HuiPiao, result rows into grid or report rows, and
 * window entries into bound value lists. The helpers grow a list of conditions and a list of
 * parameters side by side; placeholders are positional, so both lists must keep the same order.
 * The writing methods open a write-locked transaction before they check or change a draft and
 * commit last, so a refusal on the way writes nothing. Edits and deletions also compare a stamp
 * taken by an earlier read with the draft as it stands under the lock.
 */
#include "documents/drafts/DraftRegisterStore.h"

#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "core/DateText.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

// The partner's own ID is selected beside h.BeiShuR so that registerRowOf can tell a partner that
// was found from a number without a partner row. The LEFT JOIN keeps drafts that have no partner.
// The filters of registerRows name the aliases h and w, so these must stay.
const QString kRegisterSelect =
    QStringLiteral("SELECT h.XH, h.HuiPiaoHM, h.ChengDuiDW, h.ShouDaoRQ, h.ChuPiaoRQ, h.BeiShuR, w.ID AS PartnerID, "
                   "w.Name AS PartnerName, h.DaoQiRQ, h.ChuPiaoYH, h.JinE, h.ShouLiYH, h.ShouLiRQ, h.HuiDianRQ, h.KF, "
                   "h.JinZhangPZH, h.cState, h.LoginUser, h.LoginDate FROM HuiPiao h LEFT JOIN IDWldw w ON w.ID = h.BeiShuR");

// IDWldw is joined twice, as b for the endorser and as z for the unit a draft was transferred to,
// because one draft can point to two different partners. detailRows puts its conditions on h and
// b.
const QString kReportSelect =
    QStringLiteral("SELECT h.XH, h.ChengDuiDW, b.Name AS BSR, h.ChuPiaoYH, h.HuiPiaoHM, h.ShouDaoRQ, h.ChuPiaoRQ, h.DaoQiRQ, "
                   "h.JinE, h.ShouLiYH, h.ShouLiRQ, h.HuiDianRQ, h.JinZhangPZH, h.cState, h.ChengBanRQ, z.Name AS ZRDW, "
                   "h.TianXianJE, h.DuiYinPZH FROM HuiPiao h LEFT JOIN IDWldw b ON b.ID = h.BeiShuR "
                   "LEFT JOIN IDWldw z ON z.ID = h.ZuanZhangDW");

// Goes behind each LIKE whose pattern comes from draftLikeText. SQL engines differ in their
// default escape character, so without this clause the added backslashes could be matched as
// ordinary text.
const QString kLikeEscape = QStringLiteral(" ESCAPE '\\'");

// Makes typed text literal inside a LIKE pattern and upper-cases it to meet the upper() around the
// column. For example a_1% becomes A\_1\%, which matches just those four characters. Callers add
// their own % afterwards, so that one stays a wildcard.
QString draftLikeText(const QString& typed)
{
    QString out;
    for (const QChar c : typed) {
        // The backslash is escaped as well; otherwise a typed one would turn the character after
        // it into a literal or make the pattern invalid.
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out.toUpper();
}

// A condition on a column matched against typed text, letter case ignored.
void addTextCondition(QStringList& where, QVariantList& params, const QString& column, const QString& typed, TextMatch match)
{
    where << QStringLiteral("upper(%1) LIKE ?").arg(column) + kLikeEscape;
    // Typed "abc" gives ABC% for Prefix and %ABC% for Contains. Empty text gives a pattern of
    // wildcards alone, which matches any text but not NULL, so the condition still drops rows
    // whose column is NULL.
    params << (match == TextMatch::Contains ? QStringLiteral("%") : QString()) + draftLikeText(typed) + QStringLiteral("%");
}

// Restricts the drafts to the given states, one placeholder for each: two states give h.cState IN
// (?,?) and add two parameters.
void addStates(QStringList& where, QVariantList& params, const QStringList& states)
{
    // An empty list means no restriction. It must not reach the IN clause, since an empty pair of
    // brackets is not valid in standard SQL.
    if (states.isEmpty())
        return;
    where << QStringLiteral("h.cState IN (%1)").arg(QStringList(states.size(), QStringLiteral("?")).join(u','));
    for (const QString& s : states)
        params << s;
}

// Conditions are joined with AND, and no conditions give an empty string, so the result can be
// appended to a select in either case.
QString whereText(const QStringList& where)
{
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

// A NULL date becomes an empty text instead of being formatted as a day.
QString dateCell(const db::RowSet& rs, const QString& field)
{
    return rs.isNull(field) ? QString() : core::dateText(rs.date(field));
}

// Pairs the shown text with the date itself, so the grid cell keeps a real date beside its
// formatted form.
core::GridCell datedCell(const db::RowSet& rs, const QString& field)
{
    return core::dateCell(rs.date(field), dateCell(rs, field));
}

// Keeps NULL apart from zero: a draft without a stored amount yields no value, not 0.
std::optional<core::Money> moneyOf(const db::RowSet& rs, const QString& field)
{
    if (rs.isNull(field))
        return std::nullopt;
    return core::storedAmount(rs, field);
}

// Builds the 15 cells of a register row in grid column order. FrmHPDJ::writeRow builds the same
// row from its input fields, so a column added or moved here has to change there too.
RegisterRow registerRowOf(const db::RowSet& rs)
{
    // Judged by the joined partner's ID rather than by h.BeiShuR: a draft naming a partner that
    // has no row in IDWldw gets an empty endorser cell. With partner 7 named X the cell shows 7-X
    // and carries the value 7.
    const bool endorsed = !rs.isNull(QStringLiteral("PartnerID"));
    const core::GridCell endorser =
        endorsed ? core::GridCell(rs.text(QStringLiteral("BeiShuR")) + u'-' + rs.text(QStringLiteral("PartnerName")),
                                  rs.integer(QStringLiteral("BeiShuR")))
                 : core::GridCell();
    const std::optional<core::Money> amount = moneyOf(rs, QStringLiteral("JinE"));
    const auto text = [&rs](const char* field) { return core::GridCell(rs.text(QString::fromLatin1(field))); };
    RegisterRow row;
    for (const core::GridCell& cell :
         {core::GridCell(rs.text(QStringLiteral("XH")), rs.integer(QStringLiteral("XH"))), text("HuiPiaoHM"), text("ChengDuiDW"),
          datedCell(rs, QStringLiteral("ShouDaoRQ")), datedCell(rs, QStringLiteral("ChuPiaoRQ")), endorser,
          datedCell(rs, QStringLiteral("DaoQiRQ")), text("ChuPiaoYH"), core::numberCell(amount, core::NumberForm::Grouped),
          text("ShouLiYH"), datedCell(rs, QStringLiteral("ShouLiRQ")), datedCell(rs, QStringLiteral("HuiDianRQ")), text("KF"),
          text("JinZhangPZH"), text("cState")})
        row.add(cell);
    return row;
}

// Fills the 19 texts in the order the Field enum of DraftReportRow counts on: the amount lands at
// index 8, the state at 13 and the settled amount at 16. The last text has no column behind it and
// is left empty.
DraftReportRow reportRowOf(const db::RowSet& rs)
{
    DraftReportRow row;
    row.amount = moneyOf(rs, QStringLiteral("JinE"));
    row.settled = moneyOf(rs, QStringLiteral("TianXianJE"));
    // A missing amount gives an empty text, so reports can tell it from a written zero.
    const auto plain = [](const std::optional<core::Money>& m) { return m ? m->plainText() : QString(); };
    row.texts = QStringList{rs.text(QStringLiteral("XH")),
                            rs.text(QStringLiteral("ChengDuiDW")),
                            rs.text(QStringLiteral("BSR")),
                            rs.text(QStringLiteral("ChuPiaoYH")),
                            rs.text(QStringLiteral("HuiPiaoHM")),
                            dateCell(rs, QStringLiteral("ShouDaoRQ")),
                            dateCell(rs, QStringLiteral("ChuPiaoRQ")),
                            dateCell(rs, QStringLiteral("DaoQiRQ")),
                            plain(row.amount),
                            rs.text(QStringLiteral("ShouLiYH")),
                            dateCell(rs, QStringLiteral("ShouLiRQ")),
                            dateCell(rs, QStringLiteral("HuiDianRQ")),
                            rs.text(QStringLiteral("JinZhangPZH")),
                            rs.text(QStringLiteral("cState")),
                            dateCell(rs, QStringLiteral("ChengBanRQ")),
                            rs.text(QStringLiteral("ZRDW")),
                            plain(row.settled),
                            rs.text(QStringLiteral("DuiYinPZH")),
                            QString()};
    return row;
}

// The stored draft as a whole, as its stamp covers it.
QList<db::StampQuery> draftQuery(int serial)
{
    return {{QStringLiteral("SELECT * FROM HuiPiao WHERE XH = ?"), {serial}}};
}

// Under the write lock: the draft the window read as `read` is still there in `state`, and no
// other workstation changed it since the read. Every column the window shows is written back.
common::StoreResult unchangedSince(db::Connection& connection, int serial, const db::ReadStamp& read, const QString& state)
{
    // Existence and state are asked before the stamp because the stamp covers the whole row: a
    // deletion or a changed state would also fail the stamp comparison, and the user would then
    // get the general message instead of the specific one.
    const db::RowSet now = connection.query(QStringLiteral("SELECT cState FROM HuiPiao WHERE XH = ?"), {serial});
    if (now.eof())
        return common::StoreResult::refused(QStringLiteral("当前记录的汇票 ") + QString::number(serial)
                                            + QStringLiteral(" 已不存在, 不能进行保存!"));
    if (now.text(QStringLiteral("cState")) != state)
        return common::StoreResult::refused(QStringLiteral("当前汇票状态已改变,不能进行保存!"));
    return common::refusedWhenMoved([&] { read.require(connection, draftQuery(serial), db::StaleRecord::defaultMessage()); });
}

// Under the lock: the partner a draft names (0: none) still stands. The partner's delete looks for
// its drafts under the same lock, so one of the two always sees the other.
common::StoreResult partnerStands(db::Connection& connection, int partner, const QString& shown)
{
    common::ReferencedRecords named(connection);
    if (partner != 0)
        named.partner(partner, shown);
    return named.check();
}

// Gives four values in the order ShouLiYH, ShouLiRQ, HuiDianRQ, KF. Without an inquiry it gives
// four NULLs, so the placeholder count stays the same and an update clears an inquiry stored
// earlier.
QVariantList inquiryValues(const std::optional<DraftInquiry>& inquiry)
{
    if (!inquiry)
        return {QVariant(), QVariant(), QVariant(), QVariant()};
    return {inquiry->bank, inquiry->accepted, inquiry->answered, inquiry->yes ? 1 : 0};
}

// Gives the 16 values shared by insert and update: eight for the draft itself, four for the
// inquiry, then voucher, state, user and date. Both statements list their columns in this order,
// so a new field must be added to all three places at the same position.
QVariantList entryValues(const DraftEntry& e, const QString& user, const QDate& workDate)
{
    // The number is trimmed here, so later lookups by number compare with a text that has no outer
    // blanks.
    QVariantList values{e.number.trimmed(), e.acceptor, e.received,    e.issued,
                        e.endorser,         e.due,      e.issuingBank, e.amount.toDouble()};
    values << inquiryValues(e.inquiry);
    // With an inquiry the deposit voucher is stored as a text, an empty one included.
    values << (e.inquiry ? QVariant(e.depositVoucher.isNull() ? QStringLiteral("") : e.depositVoucher) : QVariant());
    // Each save writes this state. For update that changes nothing, since unchangedSince has
    // already required the draft to be in it.
    values << draft_state::kNotDue << user << workDate;
    return values;
}

} // namespace

// Lists the drafts that meet the filter, ordered by serial. The text conditions are added before
// the states, and the parameters follow in the same order.
QVector<RegisterRow> DraftRegisterStore::registerRows(const RegisterFilter& filter)
{
    QStringList where;
    QVariantList params;
    // Leaving texts out differs from giving four empty ones: given texts add a condition on
    // w.Name, and since NULL never matches LIKE, drafts without a partner row then drop out.
    if (filter.texts) {
        addTextCondition(where, params, QStringLiteral("w.Name"), filter.texts->endorser, TextMatch::Prefix);
        addTextCondition(where, params, QStringLiteral("h.ChengDuiDW"), filter.texts->acceptor, filter.acceptorMatch);
        addTextCondition(where, params, QStringLiteral("h.ChuPiaoYH"), filter.texts->issuingBank, filter.bankMatch);
        addTextCondition(where, params, QStringLiteral("h.HuiPiaoHM"), filter.texts->number, TextMatch::Prefix);
    }
    addStates(where, params, filter.states);
    QVector<RegisterRow> rows;
    for (db::RowSet rs = m_connection.query(kRegisterSelect + whereText(where) + QStringLiteral(" ORDER BY h.XH"), params);
         !rs.eof(); rs.moveNext())
        rows << registerRowOf(rs);
    return rows;
}

// GROUP BY makes each bank appear once, and drafts without an inquiry bank are left out by the
// NULL test.
QStringList DraftRegisterStore::banks()
{
    QStringList out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ShouLiYH FROM HuiPiao WHERE ShouLiYH IS NOT NULL "
                                                           "GROUP BY ShouLiYH ORDER BY ShouLiYH"));
         !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("ShouLiYH"));
    return out;
}

// Offers the distinct acceptors that begin with the typed text, letter case ignored. Empty text
// leaves the bare pattern % and so lists each acceptor that is not NULL.
QStringList DraftRegisterStore::acceptors(const QString& typed)
{
    QStringList out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT DISTINCT ChengDuiDW FROM HuiPiao WHERE "
                                                           "upper(ChengDuiDW) LIKE ?")
                                                + kLikeEscape + QStringLiteral(" ORDER BY ChengDuiDW"),
                                            {draftLikeText(typed) + u'%'});
         !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("ChengDuiDW"));
    return out;
}

// The partner check and the insert share one write lock, so the endorser cannot be deleted between
// them.
common::StoreValue<int> DraftRegisterStore::insert(const DraftEntry& entry, const QString& user, const QDate& workDate)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult stands = partnerStands(m_connection, entry.endorser, entry.endorserName); !stands)
        return common::StoreValue<int>::refused(stands);
    // RETURNING hands back the serial the database gave this very row, so no second query is
    // needed that could pick up another workstation's draft.
    const int serial =
        m_connection
            .scalar(QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, DaoQiRQ, "
                                   "ChuPiaoYH, JinE, ShouLiYH, ShouLiRQ, HuiDianRQ, KF, JinZhangPZH, cState, LoginUser, "
                                   "LoginDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING XH"),
                    entryValues(entry, user, workDate))
            .toInt();
    tx.commit();
    return common::StoreValue<int>::done(serial);
}

std::optional<DraftRead> DraftRegisterStore::read(int serial)
{
    // The stamp first: a change landing between the two reads then shows as a moved draft.
    DraftRead read;
    read.stamp = db::ReadStamp::of(m_connection, draftQuery(serial));
    const db::RowSet rs = m_connection.query(kRegisterSelect + QStringLiteral(" WHERE h.XH = ?"), {serial});
    // No row means the draft is gone; the stamp just taken is dropped with it, and callers must
    // handle the empty result before they use either part.
    if (rs.eof())
        return std::nullopt;
    read.row = registerRowOf(rs);
    return read;
}

// Replaces the entry fields of a draft that is still as it was read. The draft is checked before
// the partner, so a draft that is gone or moved is reported first even when its new endorser is
// gone as well.
common::StoreResult DraftRegisterStore::update(int serial, const db::ReadStamp& read, const DraftEntry& entry,
                                               const QString& user, const QDate& workDate)
{
    QVariantList values = entryValues(entry, user, workDate);
    // The serial belongs to the WHERE clause and so has to be the last of the 17 values.
    values << serial;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult unchanged = unchangedSince(m_connection, serial, read, draft_state::kNotDue); !unchanged)
        return unchanged;
    if (common::StoreResult stands = partnerStands(m_connection, entry.endorser, entry.endorserName); !stands)
        return stands;
    m_connection.execute(
        QStringLiteral("UPDATE HuiPiao SET HuiPiaoHM = ?, ChengDuiDW = ?, ShouDaoRQ = ?, ChuPiaoRQ = ?, BeiShuR = ?, "
                       "DaoQiRQ = ?, ChuPiaoYH = ?, JinE = ?, ShouLiYH = ?, ShouLiRQ = ?, HuiDianRQ = ?, KF = ?, "
                       "JinZhangPZH = ?, cState = ?, LoginUser = ?, LoginDate = ? WHERE XH = ?"),
        values);
    tx.commit();
    return common::StoreResult::done();
}

// Builds the SET clause and its values together, because the columns beside the state depend on
// the new state. The value order is inquiry (four), state, the side value if there is one,
// handler, handling date, serial.
common::StoreResult DraftRegisterStore::changeState(int serial, const db::ReadStamp& read, const DraftStateChange& change,
                                                    const QString& shownState)
{
    // Stays empty for a state outside the three branches below; TianXianJE and ZuanZhangDW then
    // keep what they hold.
    QString sides;
    QVariantList values = inquiryValues(change.inquiry);
    values << change.state;
    // Discounting binds one extra value, which makes nine placeholders: five before it and three
    // after. The transfer unit is cleared so that no trace of another settlement stays on the
    // draft.
    if (change.state == draft_state::kDiscounted) {
        sides = QStringLiteral(", TianXianJE = ?, ZuanZhangDW = NULL");
        values << change.discount.toDouble();
    } else if (change.state == draft_state::kPaid) {
        // The settled amount is copied from the stored JinE inside the statement, so this branch
        // adds no value and the statement has eight placeholders.
        sides = QStringLiteral(", TianXianJE = JinE, ZuanZhangDW = NULL");
    } else if (change.state == draft_state::kTransferred) {
        // A transfer records the partner and clears the settled amount, the reverse of the two
        // branches above.
        sides = QStringLiteral(", ZuanZhangDW = ?, TianXianJE = NULL");
        values << change.transferee;
    }
    values << change.handler << change.handled << serial;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The inquiry goes back as the fields show it, so the draft must be as they were filled.
    if (common::StoreResult unchanged = unchangedSince(m_connection, serial, read, shownState); !unchanged)
        return unchanged;
    // Of the new states, a transfer is the one that names a partner, so the others skip this
    // check.
    if (change.state == draft_state::kTransferred)
        if (common::StoreResult stands = partnerStands(m_connection, change.transferee, change.transfereeName); !stands)
            return stands;
    m_connection.execute(QStringLiteral("UPDATE HuiPiao SET ShouLiYH = ?, ShouLiRQ = ?, HuiDianRQ = ?, KF = ?, cState = ?")
                             + sides + QStringLiteral(", ChengBanR = ?, ChengBanRQ = ? WHERE XH = ?"),
                         values);
    tx.commit();
    return common::StoreResult::done();
}

// Looks for reasons against deleting in a fixed order: voucher link, missing draft, closed draft.
// It takes no lock of its own, so an answer given outside a transaction can be out of date at
// once; remove asks again under its lock.
DeleteRefusal DraftRegisterStore::deleteRefusal(int serial)
{
    db::RowSet draft = m_connection.query(QStringLiteral("SELECT HuiPiaoHM, JinZhangPZH FROM HuiPiao WHERE XH = ?"), {serial});
    // A voucher line names its draft by number, or by serial where it took no number.
    QVariantList names{QString::number(serial)};
    // A missing draft has no number to look up, but its serial is still searched for. Vouchers
    // that name a deleted serial are therefore reported as VoucherLink before Missing is
    // considered.
    const QString number = draft.eof() ? QString() : draft.text(QStringLiteral("HuiPiaoHM")).trimmed();
    if (!number.isEmpty())
        names << number;
    // One or two placeholders, depending on whether the draft has a number. Serial 12 with number
    // AB1 gives (?,?) with the values 12 and AB1.
    const QString in = QStringList(names.size(), QStringLiteral("?")).join(u',');
    if (m_connection.scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE trim(HuiPiaoHM) IN (%1)").arg(in), names).toInt()
        > 0)
        return DeleteRefusal::VoucherLink;
    if (draft.eof())
        return DeleteRefusal::Missing;
    // Closed rests on the voucher column and not on cState. The test is for NULL, the value
    // entryValues writes when an entry has no inquiry.
    if (!draft.isNull(QStringLiteral("JinZhangPZH")))
        return DeleteRefusal::Closed;
    return DeleteRefusal::None;
}

DeleteRefusal DraftRegisterStore::remove(int serial, const db::ReadStamp& read)
{
    // A voucher saved meanwhile may have taken the draft: its lines are written under the same lock.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Runs inside the transaction opened above, so what it finds still holds when the DELETE is
    // executed.
    const DeleteRefusal refusal = deleteRefusal(serial);
    if (refusal != DeleteRefusal::None)
        return refusal;
    // A draft corrected while the question stood open is not the one the user chose to delete.
    if (!(db::ReadStamp::of(m_connection, draftQuery(serial)) == read))
        return DeleteRefusal::Moved;
    m_connection.execute(QStringLiteral("DELETE FROM HuiPiao WHERE XH = ? AND JinZhangPZH IS NULL"), {serial});
    tx.commit();
    return DeleteRefusal::None;
}

// Moves one draft from not due to in transit. The old state stands in the WHERE clause, so test
// and write are a single statement and no stamp is needed.
TransitOutcome DraftRegisterStore::markInTransit(int serial)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const int written = m_connection.execute(QStringLiteral("UPDATE HuiPiao SET cState = ? WHERE XH = ? AND cState = ?"),
                                             {draft_state::kInTransit, serial, draft_state::kNotDue});
    tx.commit();
    // The default outcome is Written. When no row was changed, the draft is looked up again to
    // learn why.
    if (written > 0)
        return {};
    // Runs after the commit and thus without the lock; it reports the state found at that moment.
    // A draft already discounted, for instance, gives StateChanged with its number and that state.
    db::RowSet rs = m_connection.query(QStringLiteral("SELECT HuiPiaoHM, cState FROM HuiPiao WHERE XH = ?"), {serial});
    if (rs.eof())
        return {WriteOutcome::Missing, {}, {}};
    return {WriteOutcome::StateChanged, rs.text(QStringLiteral("HuiPiaoHM")), rs.text(QStringLiteral("cState"))};
}

// The day itself is included, and so are drafts whose due date passed earlier but which still
// stand as not due.
QVector<DraftReportRow> DraftRegisterStore::dueDrafts(const QDate& day)
{
    QVector<DraftReportRow> rows;
    for (db::RowSet rs = m_connection.query(kReportSelect
                                                + QStringLiteral(" WHERE h.DaoQiRQ <= ? AND h.cState = ? "
                                                                 "ORDER BY h.XH"),
                                            {day, draft_state::kNotDue});
         !rs.eof(); rs.moveNext())
        rows << reportRowOf(rs);
    return rows;
}

// Both text conditions are added even when their texts are empty, so a draft whose endorser has no
// partner row is not listed. Date ranges and states add conditions just when they are given.
QVector<DraftReportRow> DraftRegisterStore::detailRows(const DetailFilter& filter)
{
    QStringList where;
    QVariantList params;
    addTextCondition(where, params, QStringLiteral("h.ChengDuiDW"), filter.acceptor, TextMatch::Prefix);
    addTextCondition(where, params, QStringLiteral("b.Name"), filter.endorser, TextMatch::Prefix);
    for (const auto& [column, range] :
         {std::pair{QStringLiteral("h.ShouDaoRQ"), filter.received}, std::pair{QStringLiteral("h.DaoQiRQ"), filter.due}}) {
        if (range) {
            where << column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
            // Both ends of the range are included, and the two dates follow the two placeholders
            // added just before.
            params << range->first << range->second;
        }
    }
    addStates(where, params, filter.states);
    QVector<DraftReportRow> rows;
    for (db::RowSet rs = m_connection.query(kReportSelect + whereText(where) + QStringLiteral(" ORDER BY h.XH"), params);
         !rs.eof(); rs.moveNext())
        rows << reportRowOf(rs);
    return rows;
}

// Computes the twelve figures with one sum query each, in the order the statement prints them. The
// states tested are those stored now, so running the same period again after a state change can
// give other figures.
BalanceFigures DraftRegisterStore::balance(const QDate& start, const QDate& end)
{
    using namespace draft_state;
    // The three shared conditions hold placeholders too: two here, three in each of the next two.
    // The parameters of a figure must follow the order in which its condition is put together.
    const QString inHand = QStringLiteral("cState IN (?, ?)");
    const QString handled = QStringLiteral("cState = ? AND ChengBanRQ >= ? AND ChengBanRQ <= ?");
    // The window includes its first day and excludes its last, so neighbouring windows do not
    // overlap. With end on 1 March they run to 31 March, 30 April and 30 May, and a draft due on
    // 31 March counts in the second one.
    const QString dueWindow = QStringLiteral("cState = ? AND DaoQiRQ >= ? AND DaoQiRQ < ?");
    struct Figure {
        QString column;
        QString condition;
        QVariantList params;
    };
    const Figure figures[12] = {
        {QStringLiteral("JinE"), QStringLiteral("ShouDaoRQ < ? AND ") + inHand, {start, kNotDue, kInTransit}},
        {QStringLiteral("JinE"), QStringLiteral("ShouDaoRQ >= ? AND ShouDaoRQ <= ?"), {start, end}},
        {QStringLiteral("JinE"), handled, {kTransferred, start, end}},
        {QStringLiteral("TianXianJE"), handled, {kDiscounted, start, end}},
        {QStringLiteral("TianXianJE"), handled, {kPaid, start, end}},
        {QStringLiteral("JinE"), QStringLiteral("ShouDaoRQ <= ? AND ") + inHand, {end, kNotDue, kInTransit}},
        {QStringLiteral("JinE"), QStringLiteral("cState = ?"), {kInTransit}},
        {QStringLiteral("JinE"), QStringLiteral("cState = ? AND DaoQiRQ <= ?"), {kNotDue, end}},
        {QStringLiteral("JinE"), dueWindow, {kNotDue, end, end.addDays(30)}},
        {QStringLiteral("JinE"), dueWindow, {kNotDue, end.addDays(30), end.addDays(60)}},
        {QStringLiteral("JinE"), dueWindow, {kNotDue, end.addDays(60), end.addDays(90)}},
        {QStringLiteral("JinE"), QStringLiteral("cState = ? AND DaoQiRQ >= ?"), {kNotDue, end.addDays(90)}},
    };
    BalanceFigures out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Column and condition come from the literals above and can be put into the text; dates
        // and states are bound. The sum expression depends on the database engine.
        const QVariant sum =
            m_connection.scalar(QStringLiteral("SELECT %1 FROM HuiPiao WHERE %2")
                                    .arg(core::exactSum(m_connection.engine(), figures[i].column), figures[i].condition),
                                figures[i].params);
        // SUM over no rows is NULL, so the figure then stays without a value instead of becoming
        // zero.
        if (!sum.isNull())
            out[i] = core::summedAmount(sum);
    }
    return out;
}

} // namespace qm::documents
