/*
 * Maintains the partner types and brings partners of an outside source into the register one row
 * at a time. PartnerTypes::read() turns a type row into a request to the component and returns the
 * codes and names it answers with; PartnerImportRun::importRow() takes one such partner per call,
 * in its own transaction. A run keeps its count, failed rows and ended flag between calls, and the
 * log is rebuilt from them. importRow() does not check the ended flag itself, so the caller has to
 * stop once ended() is true.
 */
#include "accounts/partners/PartnerImport.h"

#include "accounts/partners/CustomerDataComponent.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

namespace {

QString value(const QString& text)
{
    return PartnerRegister::boundText(text);
}

} // namespace

QVector<PartnerType> PartnerTypes::all()
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT UserLB, TablName, FildName_ZJM, FildName_MingCheng FROM InCostmer ORDER BY UserLB"));
    QVector<PartnerType> out;
    for (int i = 0; i < rs.recordCount(); ++i) {
        // Cells are trimmed here and find() answers from this list, so the stored side of the
        // comparisons in remove() and save() is trimmed text.
        const auto cell = [&](int c) { return db::RowSet::toText(rs.valueAt(i, c)).trimmed(); };
        out.append({cell(0), cell(1), cell(2), cell(3)});
    }
    return out;
}

std::optional<PartnerType> PartnerTypes::find(const QString& userLB)
{
    for (const PartnerType& t : all()) {
        if (t.userLB == userLB.trimmed())
            return t;
    }
    return std::nullopt;
}

void PartnerTypes::addEmpty()
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(
        QStringLiteral("INSERT INTO InCostmer (UserLB, TablName, FildName_ZJM, FildName_MingCheng) VALUES ('', '', '', '')"));
    tx.commit();
}

common::StoreResult PartnerTypes::remove(const PartnerType& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The row is read again under the write lock, so another writer cannot change it between the
    // comparison and the delete. A refusal returns before anything is written.
    if (common::StoreResult same =
            common::refusedUnlessAsShown(find(shown.userLB), shown, QStringLiteral("此类别已经不存在，请退出以便刷新数据！"));
        !same)
        return same;
    m_connection.execute(QStringLiteral("DELETE FROM InCostmer WHERE UserLB = ?"), {value(shown.userLB)});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult PartnerTypes::save(const PartnerType& read, const PartnerType& type)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult same = common::refusedUnlessAsShown(
            find(read.userLB), read, QStringLiteral("此 ") + read.userLB.trimmed() + QStringLiteral(" 不存在"));
        !same)
        return same;
    // The key itself may be edited, so the row is found by the UserLB read earlier: renaming "A"
    // to "B" updates the row still stored as "A".
    m_connection.execute(
        QStringLiteral("UPDATE InCostmer SET UserLB = ?, TablName = ?, FildName_ZJM = ?, FildName_MingCheng = ? "
                       "WHERE UserLB = ?"),
        {value(type.userLB), value(type.table), value(type.codeField), value(type.nameField), value(read.userLB)});
    tx.commit();
    return common::StoreResult::done();
}

std::optional<QVector<OutsidePartner>> PartnerTypes::read(CustomerDataComponent& component, const QString& userLB)
{
    // Entries 0 to 3 take the type's four columns in select order; the fifth is left unset. An
    // unknown type leaves the first four unset as well, and the component is still asked.
    QStringList request(5);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT UserLB, TablName, FildName_ZJM, FildName_MingCheng FROM InCostmer WHERE UserLB = ?"),
        {value(userLB)});
    for (int c = 0; rs.recordCount() > 0 && c < 4; ++c)
        request[c] = db::RowSet::toText(rs.valueAt(0, c));
    const std::optional<db::RowSet> rows = component.Recordset(request);
    if (!rows)
        return std::nullopt;
    QVector<OutsidePartner> out;
    for (int i = 0; i < rows->recordCount(); ++i) {
        out.append({db::RowSet::toText(rows->valueAt(i, rows->fieldIndex(QStringLiteral("DM")))).trimmed().toUpper(),
                    db::RowSet::toText(rows->valueAt(i, rows->fieldIndex(QStringLiteral("NR")))).trimmed()});
    }
    return out;
}

bool isDuplicateRow(const db::DbError& error)
{
    // SQLite: constraint (19) and its primary-key (1555) and unique (2067) forms; PostgreSQL: the
    // unique violation, SQLSTATE 23505.
    const int n = error.number();
    return n == 19 || n == 1555 || n == 2067 || n == 23505;
}

PartnerImportRun::PartnerImportRun(db::Connection& connection, const QString& firstName)
    : m_connection(connection), m_firstLine(QStringLiteral("本次导入从<") + firstName + QStringLiteral(">开始，"))
{
}

// The first line, the count once something was imported, the rows that failed, then how the
// run ended.
void PartnerImportRun::writeLog(const QString& ending)
{
    // Built afresh from the parts each time, so a new count replaces the old one. After two
    // imports and one failure it holds the first line with the count 2, then the failed row on a
    // line of its own.
    m_log = m_firstLine;
    if (m_count > 0)
        m_log += QStringLiteral("已成功导入共:") + QString::number(m_count) + QStringLiteral("条");
    for (const QString& line : m_failed)
        m_log += u'\n' + line;
    m_log += ending;
}

void PartnerImportRun::stop(const QString& line)
{
    m_ended = true;
    writeLog(u'\n' + line + (m_count > 0 ? QString() : QStringLiteral("本次没有导入任何单位。")));
}

PartnerImportRun::Outcome PartnerImportRun::importRow(const OutsidePartner& row)
{
    const QString name = row.name.trimmed();
    if (name.isEmpty()) {
        m_ended = true;
        return Outcome::NoName;
    }
    PartnerRegister reg(m_connection);
    try {
        db::Transaction t(m_connection, db::Transaction::WriteLock);
        // The name check, the proposed code and the insert share one write lock, so another writer
        // cannot take the name or the code in between.
        if (m_connection.query(QStringLiteral("SELECT 1 FROM IDWldw WHERE Name = ? LIMIT 1"), {name}).recordCount() > 0) {
            stop(QStringLiteral("到：<") + name + QStringLiteral("> 已经存在，结束。"));
            m_message = QStringLiteral("发现名称 <") + name + QStringLiteral("> 已经存在! 终止导入");
            return Outcome::NameExists;
        }
        const Partner partner{reg.proposeCode(), name, row.code.trimmed().toUpper()};
        if (const common::StoreResult added = reg.add(partner); !added) {
            stop(QStringLiteral("到：<") + name + QStringLiteral("> 导入失败，结束。"));
            m_message = added.message;
            return Outcome::Refused;
        }
        t.commit();
        // Set only after the commit, so imported() never names a partner that was not stored.
        m_imported = partner;
    } catch (const db::DbError& e) {
        // This row is left out; the rows before it stay and the next one is tried.
        m_failed << QStringLiteral("<") + name + QStringLiteral("> 导入失败。");
        // writeLog() reads m_failed, so the row is added first. m_ended stays false, and
        // isDuplicateRow() affects only the message.
        writeLog();
        m_message = isDuplicateRow(e) ? QStringLiteral("错误: 存在相同记录！") : ui::errorText(e.number(), e.description());
        return Outcome::Failed;
    }
    // Reached only after a commit, so refused and failed rows are not counted. m_message is not
    // cleared here and may still hold the text of an earlier failed row.
    ++m_count;
    writeLog();
    return Outcome::Imported;
}

} // namespace qm::accounts
