/*
 * Serves the chart window with tree nodes, list rows and a guarded delete. Reading goes through
 * m_codes, which works on the Category description from table(), while the checks and the delete
 * query the connection directly. A delete runs probeUse, puts the question through the caller's
 * callback, and then repeats the probes and compares the row under a write lock before it touches
 * anything. Refusals come back as a StoreResult with a text and an icon for the caller to show.
 */
#include "accounts/chart/ChartStore.h"

#include "accounts/chart/CategoryColumns.h"
#include "common/masters/CodedEditorStore.h"
#include "common/masters/SubCodeCounter.h"
#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

const QString ChartStore::kGone = QStringLiteral("此科目已经不存在！ 请刷新会计科目!");

namespace {

// Partner sub-accounts are kept in the partner register, never in the chart window.
const QString kNotPartnerSubAccount = QStringLiteral("(coalesce(Detail, 0) = 0 OR coalesce(wldw, 0) = 0)");

// One use of an account that forbids deleting it, probed in this order.
struct UseProbe {
    QString table;
    std::function<SqlCondition(const QString& code)> condition;
    std::function<QString(const QString& code)> message;
    ui::Icon icon;
};

// The first probe that finds a row decides the message, so the order matters. The sub-account
// probe leads: once it has passed, Category holds no lower accounts, and the later probes on
// ItemCate, CerDetail and Receipt need to look at the code itself alone.
const QVector<UseProbe>& useProbes()
{
    using S = AccountScope;
    const auto fixed = [](const char16_t* text) { return [t = QString::fromUtf16(text)](const QString&) { return t; }; };
    static const QVector<UseProbe> probes = {
        {QStringLiteral("Category"), [](const QString& c) { return S::subAccounts(QStringLiteral("Code"), c); },
         fixed(u"此科目存在下级科目，不能删除！"), ui::Icon::Exclamation},
        {QStringLiteral("CateQCSurplus"), [](const QString& c) { return S::accountAndSubAccounts(QStringLiteral("Code"), c); },
         fixed(u"此科目已经在期初余客表中使用！ 不能删除此科目!"), ui::Icon::Question},
        {QStringLiteral("CerTempChild"),
         [](const QString& c) { return S::accountAndSubAccounts(QStringLiteral("ClassCode"), c); },
         fixed(u"此科目已经在模板凭证中使用！ 不能删除此科目!"), ui::Icon::Question},
        // A line whose code ends in "*" names the account too.
        {QStringLiteral("AutoCerChild"),
         [](const QString& c) {
             // For 1002 this matches the lines that accountAndSubAccounts finds and also a line
             // stored as 1002*. The extra value is appended last because its placeholder stands
             // last.
             SqlCondition s = S::accountAndSubAccounts(QStringLiteral("ClassCode"), c);
             return SqlCondition{QStringLiteral("(%1 OR ClassCode = ?)").arg(s.sql), s.params << c + u'*'};
         },
         fixed(u"此科目已经在期未自定义凭证中使用！ 不能删除此科目!"), ui::Icon::Question},
        // Projects stay opened on a code; a later account with the same number would inherit them.
        {QStringLiteral("ItemCate"), [](const QString& c) { return S::account(QStringLiteral("CateCode"), c); },
         [](const QString& c) { return QStringLiteral("此科目 %1 已有项目开户，不能删除！").arg(c); }, ui::Icon::Exclamation},
        {QStringLiteral("CerDetail"), [](const QString& c) { return S::account(QStringLiteral("ClassCate"), c); },
         [](const QString& c) { return QStringLiteral("此科目 %1 已生成凭证，不能删除！").arg(c); }, ui::Icon::Exclamation},
        {QStringLiteral("Receipt"),
         [](const QString& c) {
             // Rows with another ZF value don't block the delete. The code is bound twice, once
             // for each account column.
             return SqlCondition{QStringLiteral("ZF = 0 AND (SDKM = ? OR ZFKM = ?)"), {c, c}};
         },
         [](const QString& c) { return QStringLiteral("此科目 %1 已在收据中使用，不能删除！").arg(c); }, ui::Icon::Exclamation},
    };
    return probes;
}

} // namespace

const common::CodeTreeTable& ChartStore::table()
{
    // The shown filter hides a row when both Detail and wldw are set. A null counts as 0, so an
    // account with Detail 1 and wldw null stays visible, as does a partner account that is not a
    // detail account.
    static const common::CodeTreeTable chart{.table = QStringLiteral("Category"),
                                             .classTable = QStringLiteral("IDCateType"),
                                             .firstLevelLength = AccountCode::kFirstLevelLength,
                                             .shown = kNotPartnerSubAccount,
                                             .listHoldsCode = false,
                                             .columns = CategoryColumns::find,
                                             .unknownFieldFails = true};
    return chart;
}

ChartStore::ChartStore(db::Connection& connection) : m_connection(connection), m_codes(connection, table())
{
}

QVector<AccountClass> ChartStore::classes()
{
    return readAccountClasses(m_connection);
}

QVector<ChartAccount> ChartStore::firstLevelAccounts(int classId)
{
    return m_codes.firstLevel(classId);
}

QVector<ChartAccount> ChartStore::lowerAccounts(const QString& code)
{
    return m_codes.below(code);
}

db::RowSet ChartStore::listAccounts(const ChartSelection& selection, const QStringList& fields)
{
    const common::CodeTreeSelection::Level level = selection.kind == ChartSelection::Class     ? common::CodeTreeSelection::Class
                                                   : selection.kind == ChartSelection::Account ? common::CodeTreeSelection::Code
                                                                                               : common::CodeTreeSelection::Root;
    return m_codes.list({level, selection.classId, selection.code}, fields);
}

db::RowSet ChartStore::listAccount(const QString& code, const QStringList& fields)
{
    return m_codes.listOne(code, fields);
}

common::StoreResult ChartStore::checkExists(const QString& code)
{
    if (!AccountScope::anyRow(m_connection, QStringLiteral("Category"), AccountScope::account(QStringLiteral("Code"), code)))
        return common::StoreResult::refused(kGone, ui::Icon::Question);
    return common::StoreResult::done();
}

common::StoreResult ChartStore::checkParent(const QString& code)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, Detail, wldw FROM Category WHERE Code = ?"), {code});
    if (rs.recordCount() == 0)
        return common::StoreResult::refused(kGone, ui::Icon::Question);
    const QString name = rs.text(QStringLiteral("Name")).trimmed();
    // Detail is tested before wldw, so an account with both flags gets the detail message.
    if (rs.flag(QStringLiteral("Detail")))
        return common::StoreResult::refused(QStringLiteral("此科目 [%1] 为明细科目，不能增加下级科目!").arg(name));
    if (rs.flag(QStringLiteral("wldw")))
        return common::StoreResult::refused(
            QStringLiteral("此科目 [%1] 为往来单位科目，不能在此增加下级科目!,请到往来单位管理中使用此科目").arg(name));
    return common::StoreResult::done();
}

common::StoreResult ChartStore::probeUse(const QString& code)
{
    // Existence comes first, since an account that is gone could pass the use probes and look free
    // to delete.
    if (common::StoreResult r = checkExists(code); !r)
        return r;
    for (const UseProbe& p : useProbes())
        if (AccountScope::anyRow(m_connection, p.table, p.condition(code)))
            return common::StoreResult::refused(p.message(code), p.icon);
    return common::StoreResult::done();
}

common::StoreResult ChartStore::remove(const QString& code, const Confirm& confirm)
{
    if (common::StoreResult r = probeUse(code); !r)
        return r;
    // The stamp is taken before the question, so it stands for the row as it was when the user was
    // asked.
    const db::ReadStamp read = common::CodedEditorStore::asRead(m_connection, QStringLiteral("Category"), code);
    // A declined question is a failure with no text and no icon, which sets it apart from a
    // refusal that has something to say.
    if (!confirm(QStringLiteral("您真的要删除 %1 科目吗？").arg(code)))
        return common::StoreResult{false, {}, ui::Icon::None};
    // From here the checks and the delete run under one write lock. If a voucher was posted on the
    // account during the question, the first probe run had passed, but the second finds the
    // CerDetail row and nothing is deleted.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Another workstation may have used, changed or removed the account while the question was open.
    if (common::StoreResult r = probeUse(code); !r)
        return r;
    if (common::StoreResult r = common::CodedEditorStore::unchanged(m_connection, QStringLiteral("Category"), code, read); !r)
        return r;
    m_connection.execute(QStringLiteral("DELETE FROM Category WHERE Code = ?"), {code});
    common::SubCodeCounter(m_connection, AccountCode::counterTables()).afterDelete(code);
    // The early returns above leave before anything was written; only a run that gets here
    // commits.
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::accounts
