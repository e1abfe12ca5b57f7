/*
 * Lists, opens and closes the leaf accounts in Category that stand for partners under a control
 * account. The link to a partner is Category.Name, which holds the partner's id as text, while the
 * readable name appears in PathName. attach and detach do their checks and writes inside one
 * write-locked transaction, and each refusal returns before the commit. checkDetachable can also
 * be called on its own, ahead of the question to the user, and detach repeats it under the lock.
 */
#include "accounts/partners/PartnerSubAccounts.h"

#include "common/lists/StaleRefusal.h"
#include "common/masters/SubCodeCounter.h"
#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace qm::accounts {

namespace {

// One kind of use that forbids closing a sub-account: a row in the table that meets the condition.
// Table and condition become part of the SQL text, so they must be fixed literals; only the code
// is bound.
struct DetachProbe {
    const char* table;
    const char* condition; // the code bound to every "?"
    const char16_t* head;
    const char16_t* tail; // with a tail, the message is head, the code, tail
    ui::Icon icon;
};

// The order decides the message, since the first hit ends the search. An account with both an
// opening balance and vouchers is refused for the opening balance.
const DetachProbe kDetachProbes[] = {
    {"CateQCSurplus", "Code = ?", u"此科目已经在期初余额中使用！ 不能删除此科目!", nullptr, ui::Icon::Question},
    {"CerTempChild", "ClassCode = ?", u"此科目已经在模板凭证中使用！ 不能删除此科目!", nullptr, ui::Icon::Question},
    {"AutoCerChild", "ClassCode = ?", u"此科目已经在期末自定义凭证中使用！ 不能删除此科目!", nullptr, ui::Icon::Question},
    {"CerDetail", "rtrim(ClassCate) = ?", u"此科目 ", u" 已生成凭证，不能删除！", ui::Icon::Exclamation},
    {"Receipt", "ZF = 0 AND (SDKM = ? OR ZFKM = ?)", u"此科目 ", u" 已在收据中使用，不能删除！", ui::Icon::Exclamation},
};

// Columns the database numbers itself.
bool isOwnKey(const QString& column)
{
    return column.compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0;
}

// Text is trimmed, while numbers, dates and other values pass through with their type unchanged.
QVariant trimmed(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed();
    return value;
}

} // namespace

const QString PartnerSubAccounts::kAccountGone = QStringLiteral("此科目已经不存在！ 请退出以便刷新会计科目!");
const QString PartnerSubAccounts::kPartnerGone = QStringLiteral("此单位已经不存在，将刷新数据！");

QVector<ControlAccount> PartnerSubAccounts::controlAccounts()
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT Code, Name FROM Category WHERE Detail = 0 AND wldw = 1 ORDER BY Name, CodeXH"));
    QVector<ControlAccount> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toString().trimmed(), rs.valueAt(i, 1).toString().trimmed()});
    return out;
}

QVector<PartnerSubAccount> PartnerSubAccounts::subAccounts()
{
    return subAccountsWhere({}, {});
}

// The condition is joined to the WHERE clause as SQL text, so its values belong in params, as in
// "c.Code = ?" with the code. A Name of "12" finds partner 12. The outer join keeps accounts whose
// partner is gone, and NULLS FIRST lists them at the top.
QVector<PartnerSubAccount> PartnerSubAccounts::subAccountsWhere(const QString& condition, const QVariantList& params)
{
    // Category.Name holds the code as text; the join compares texts on both engines.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT c.Code, w.Name FROM Category c LEFT OUTER JOIN IDWldw w ON c.Name = CAST(w.ID AS VARCHAR(20)) "
                       "WHERE c.wldw = 1 AND c.Detail = 1%1 ORDER BY w.Name NULLS FIRST, c.CodeXH")
            .arg(condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition),
        params);
    QVector<PartnerSubAccount> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toString().trimmed(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed()});
    return out;
}

bool PartnerSubAccounts::accountExists(const QString& code)
{
    return AccountScope::anyRow(m_connection, QStringLiteral("Category"), AccountScope::account(QStringLiteral("Code"), code));
}

// Codes come back once the largest is deleted: the sub-account is named after the partner the
// user picked, never after one that took its code since.
PartnerSubAccounts::Attached PartnerSubAccounts::attach(const QString& controlCode, int partnerId, const QString& shownName)
{
    const QString partnerCode = QString::number(partnerId);
    // The lock is taken before the first check, so that what the checks find still holds when the
    // account is inserted.
    db::Transaction t(m_connection, db::Transaction::WriteLock);
    // Looks only below this control account: the same partner may have a sub-account under another
    // one.
    if (AccountScope::anyRow(m_connection, QStringLiteral("Category"),
                             AccountScope::account(QStringLiteral("Name"), partnerCode)
                                 && AccountScope::subAccounts(QStringLiteral("Code"), controlCode)))
        return {common::StoreResult::refused(QStringLiteral("此单位在此科目中已经存在!")), {}};
    const db::RowSet control = m_connection.query(QStringLiteral("SELECT * FROM Category WHERE Code = ?"), {controlCode});
    if (control.recordCount() == 0)
        return {common::StoreResult::refused(kAccountGone, ui::Icon::Question), {}};
    const db::RowSet partner = m_connection.query(QStringLiteral("SELECT Name, Zjm FROM IDWldw WHERE ID = ?"), {partnerId});
    if (partner.recordCount() == 0 || partner.text(QStringLiteral("Name")).trimmed() != shownName.trimmed())
        return {common::StoreResult::refused(kPartnerGone), {}};

    const QString sortKey = control.text(QStringLiteral("CodeXH")).trimmed();
    // The number is taken only after the other refusals are ruled out. No value means that the
    // control account has no number left.
    const std::optional<int> number =
        common::SubCodeCounter(m_connection, AccountCode::counterTables()).take(controlCode, sortKey);
    if (!number)
        return {common::StoreResult::refused(QStringLiteral("此科目的明细科目编号已经用完!")), {}};
    const QString code = AccountCode::childCode(controlCode, *number);
    const QString path = AccountCode::childPath(control.text(QStringLiteral("PathName")).trimmed(),
                                                partner.text(QStringLiteral("Name")).trimmed());
    // The keys are in lower case because the loop below looks columns up by their lower-case name:
    // CodeXH finds "codexh". A key with a capital letter would never match, and the control
    // account's own value would be copied instead. For partner 12 the name becomes "12", whereas
    // the path ends with the partner's name.
    const QHash<QString, QVariant> replaced = {
        {QStringLiteral("code"), code},
        {QStringLiteral("codexh"), AccountCode::childSortKey(sortKey, *number)},
        {QStringLiteral("name"), partnerCode},
        {QStringLiteral("detail"), 1},
        {QStringLiteral("pathname"), path},
        {QStringLiteral("layering"), core::PathLevelCount(path)},
        {QStringLiteral("zjm"), partner.text(QStringLiteral("Zjm")).trimmed()},
    };
    // Every column of the control account is carried over, the dimension flags included.
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // Columns, marks and values grow together, one entry for each column kept, so the nth mark
    // receives the nth value. Column names cannot be bound as parameters and are quoted instead.
    for (int c = 0; c < control.fieldCount(); ++c) {
        const QString column = control.fieldNames().at(c);
        // Left out of the INSERT so that the new row gets its own number and not that of the
        // control account.
        if (isOwnKey(column))
            continue;
        columns << db::quoteIdentifier(m_connection.engine(), column);
        marks << QStringLiteral("?");
        // A column without a replacement takes the control account's value, so columns added to
        // Category later are copied without a change here.
        values << replaced.value(column.toLower(), trimmed(control.valueAt(0, c)));
    }
    m_connection.execute(QStringLiteral("INSERT INTO Category (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')),
                         values);
    m_connection.execute(QStringLiteral("UPDATE IDWldw SET Lock = 1 WHERE ID = ?"), {partnerId});
    t.commit();
    return {common::StoreResult::done(), code};
}

// A missing account is reported first; otherwise none of the probes might hit and it would pass as
// free to detach.
common::StoreResult PartnerSubAccounts::checkDetachable(const QString& code)
{
    if (!accountExists(code))
        return common::StoreResult::refused(kAccountGone, ui::Icon::Question);
    for (const DetachProbe& probe : kDetachProbes) {
        const QString condition = QString::fromLatin1(probe.condition);
        QVariantList params;
        // Binds the code once for each question mark: the Receipt condition has two, so it gets
        // the code twice.
        for (qsizetype n = condition.count(u'?'); n > 0; --n)
            params.append(code);
        if (!AccountScope::anyRow(m_connection, QString::fromLatin1(probe.table), {condition, params}))
            continue;
        // Without a tail the head is the whole message. With one, the code goes between them: code
        // 112201 gives "此科目 112201 已生成凭证，不能删除！".
        QString text = QString::fromUtf16(probe.head);
        if (probe.tail)
            text += code + QString::fromUtf16(probe.tail);
        return common::StoreResult::refused(text, probe.icon);
    }
    return common::StoreResult::done();
}

common::StoreResult PartnerSubAccounts::detach(const PartnerSubAccount& shown)
{
    db::Transaction t(m_connection, db::Transaction::WriteLock);
    // Vouchers or receipts may have been entered since the user was asked, so the earlier answer
    // is not relied on.
    if (common::StoreResult used = checkDetachable(shown.code); !used)
        return used;
    // A code can come back once its sub-account is deleted: the one under it must still be the
    // partner the question named.
    const QVector<PartnerSubAccount> stored = subAccountsWhere(QStringLiteral("c.Code = ?"), {shown.code});
    if (common::StoreResult same =
            common::refusedUnlessAsShown(stored.isEmpty() ? std::nullopt : std::optional<PartnerSubAccount>(stored.first()),
                                         shown, kAccountGone, ui::Icon::Question);
        !same)
        return same;
    m_connection.execute(QStringLiteral("DELETE FROM Category WHERE Code = ?"), {shown.code});
    t.commit();
    return common::StoreResult::done();
}

} // namespace qm::accounts
