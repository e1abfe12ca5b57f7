/*
 * Prepares, checks and saves one account for the account editor. prepare reads the account,
 * proposes a code and finds the settings that existing usage locks; save checks the input and then
 * runs add or edit inside one transaction, committed only on success. edit works out the locks
 * again, so a save does not depend on those the window was given. Work shared with other coded
 * tables goes through CodedEditorStore, and the tests for usage go through AccountScope.
 */
#include "accounts/chart/AccountEditorStore.h"

#include "accounts/chart/ChartStore.h"
#include "common/masters/SubCodeCounter.h"
#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "common/masters/CodedEditorStore.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

namespace {

using common::Assignments;

const common::CodedTableKind& chartTable()
{
    static const common::CodedTableKind kind{QStringLiteral("Category"), QStringLiteral("科目")};
    return kind;
}

// The columns a save writes: the identity columns always, the others only where their part of
// the editor was enabled.
Assignments assignments(const AccountDraft& draft, const QString& name, const QString& path,
                        const QVector<schema::Dimension>& dims)
{
    const AccountSettings& s = draft.settings;
    const EditorParts& p = draft.parts;
    Assignments a = {{QStringLiteral("Name"), name},
                     {QStringLiteral("Layering"), core::PathLevelCount(path)},
                     {QStringLiteral("PathName"), path},
                     {QStringLiteral("Type"), s.type.value_or(0)},
                     {QStringLiteral("ZJM"), s.zjm.trimmed()}};
    // The unit is written only while quantity is on; switching quantity off does not include the
    // unit in the save.
    if (p.quantity) {
        a.append({QStringLiteral("Quantity"), s.quantity ? 1 : 0});
        if (s.quantity)
            a.append({QStringLiteral("Unit"), s.unit.trimmed()});
    }
    if (p.detail)
        a.append({QStringLiteral("Detail"), s.detail ? 1 : 0});
    // Anything other than credit is stored as debit, so no third value gets into the column.
    if (p.direction)
        a.append({QStringLiteral("SurDir"), s.surDir == kCredit ? kCredit : kDebit});
    // These two belong to no part and are written on each save. At most one is 1; an occurrence
    // that is neither debit-only nor credit-only sets both to 0.
    a.append({QStringLiteral("jffs"), s.occurrence == Occurrence::DebitOnly ? 1 : 0});
    a.append({QStringLiteral("dffs"), s.occurrence == Occurrence::CreditOnly ? 1 : 0});
    if (p.journal) {
        a.append({QStringLiteral("XjRjz"), s.journal == Journal::Cash ? 1 : 0});
        a.append({QStringLiteral("yhrjz"), s.journal == Journal::Bank ? 1 : 0});
    }
    if (p.draft)
        a.append({QStringLiteral("HPGL"), s.hpgl ? 1 : 0});
    if (p.accounting) {
        // The partner flag needs both parts: with just the partner part locked, wldw is left out
        // while the other accounting columns are still written.
        if (p.partner)
            a.append({QStringLiteral("wldw"), s.wldw ? 1 : 0});
        a.append({QStringLiteral("cashrun_ID"), s.cashrun ? 1 : 0});
        a.append({QStringLiteral("XMHS_ID"), s.xmhs ? 1 : 0});
        a.append({QStringLiteral("CKGL"), s.ckgl ? 1 : 0});
        // A dimension that the draft does not mention counts as off, and its column is written as
        // 0.
        for (const schema::Dimension& d : dims)
            a.append({d.field, s.dimensions.value(d.field) ? 1 : 0});
    }
    return a;
}

} // namespace

// Can only take parts away: a part stays enabled if it was enabled before and is not locked.
void EditorParts::removeLocked(const EditorLocks& locks)
{
    quantity = quantity && !locks.quantity;
    detail = detail && !locks.detail;
    direction = direction && !locks.direction;
    journal = journal && !locks.journal;
    draft = draft && !locks.draft;
    accounting = accounting && !locks.accounting;
    partner = partner && !locks.partner;
}

// The registry is read once, here; a dimension added to it later is not known to this reader.
AccountEditorStore::AccountEditorStore(db::Connection& connection)
    : m_connection(connection), m_reader(connection, schema::DimensionRegistry(connection).dimensions())
{
}

QVector<AccountClass> AccountEditorStore::classes()
{
    return readAccountClasses(m_connection);
}

// Should several rows carry the flag, the one with the lowest CodeXH is the answer, so repeated
// calls agree.
std::optional<QString> AccountEditorStore::draftAccount()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code FROM Category WHERE HPGL = 1 ORDER BY CodeXH LIMIT 1"));
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rs.text(QStringLiteral("Code")).trimmed();
}

EditorPreparation AccountEditorStore::prepare(const QString& cateCode, EditMode mode)
{
    EditorPreparation prep;
    prep.caption = QStringLiteral("科目编辑");
    const std::optional<QString> draftHolder = draftAccount();
    // Open to the account when nobody holds the flag or when the holder itself is being edited.
    // Adding below the holder does not count, although cateCode is then the holder's code.
    prep.draftAvailable = !draftHolder || (mode == EditMode::Edit && *draftHolder == cateCode);
    // No code means a new first-level account: the user types its code, so the box is limited in
    // length and stays as the preparation's defaults have it.
    if (cateCode.isEmpty()) {
        prep.codeMaxLength = AccountCode::kFirstLevelLength;
        return prep;
    }
    prep.codeEditable = false;
    prep.row = m_reader.find(cateCode);
    // If the account has vanished the result goes back without a row, so the caller must test
    // `row` before using the rest.
    if (!prep.row)
        return prep;
    const AccountRow& row = *prep.row;
    const common::CodedOpening opening = common::CodedEditorStore(m_connection, chartTable())
                                             .opening(mode, row.code(), row.name(), row.codeXH, AccountCode::counterTables());
    prep.caption = opening.caption;
    prep.proposedCode = opening.proposedCode;
    // Locks come from existing usage, which an account still to be added does not have.
    if (mode == EditMode::Edit)
        prep.locks = usageLocks(row);
    return prep;
}

// Collects what existing rows forbid to change. A detail account is tested mostly by its own code
// and leaves early; a summary account is tested mainly through its sub-accounts. The locks only
// add up: no test clears what another has set.
EditorLocks AccountEditorStore::usageLocks(const AccountRow& account)
{
    const QString& code = account.code();
    EditorLocks locks;
    const auto lockSettings = [&locks] { locks.quantity = locks.journal = locks.draft = locks.accounting = locks.detail = true; };
    const auto lockDirection = [&locks] { locks.direction = locks.accounting = true; };
    auto& c = m_connection;
    if (account.settings.detail) {
        SqlCondition autoLine = AccountScope::accountAndSubAccounts(QStringLiteral("ClassCode"), code);
        // The lookup also accepts the code followed by an asterisk, so for 1002 a line holding
        // "1002*" counts as usage too.
        autoLine.sql = QStringLiteral("(%1 OR ClassCode = ?)").arg(autoLine.sql);
        autoLine.params << code + u'*';
        // One hit is enough, and the remaining tables are then not queried.
        if (AccountScope::anyRow(c, QStringLiteral("CerDetail"), AccountScope::account(QStringLiteral("ClassCate"), code))
            || AccountScope::anyRow(c, QStringLiteral("CerTempChild"),
                                    AccountScope::accountAndSubAccounts(QStringLiteral("ClassCode"), code))
            || AccountScope::anyRow(c, QStringLiteral("AutoCerChild"), autoLine)
            || AccountScope::anyRow(c, QStringLiteral("ItemCate"), AccountScope::account(QStringLiteral("CateCode"), code)))
            lockSettings();
        // Tested separately, because a row here also fixes the direction, while by itself it
        // leaves quantity, journal and detail open.
        if (AccountScope::anyRow(c, QStringLiteral("CateQCSurplus"), AccountScope::account(QStringLiteral("Code"), code)))
            lockDirection();
        return locks;
    }
    // While sub-accounts carry the partner flag, their parent can change neither that flag nor its
    // detail setting.
    if (account.settings.wldw
        && AccountScope::anyRow(c, QStringLiteral("Category"),
                                SqlCondition{QStringLiteral("wldw = 1"), {}}
                                    && AccountScope::subAccounts(QStringLiteral("Code"), code)))
        locks.detail = locks.partner = true;
    if (AccountScope::anyRow(c, QStringLiteral("CerDetail"), AccountScope::subAccounts(QStringLiteral("ClassCate"), code)))
        lockSettings();
    // Unlike the test before it, this one includes the account itself.
    if (AccountScope::anyRow(c, QStringLiteral("CateQCSurplus"),
                             AccountScope::accountAndSubAccounts(QStringLiteral("Code"), code)))
        lockDirection();
    return locks;
}

QString AccountEditorStore::mnemonic(const QString& name)
{
    return common::CodedEditorStore(m_connection, chartTable()).mnemonic(name);
}

SaveResult AccountEditorStore::save(const AccountDraft& draft)
{
    const auto refuse = [](const QString& text) { return SaveResult::refused(text); };
    const AccountSettings& s = draft.settings;
    // In Add mode cateCode is the parent's code, and empty means the first level; in Edit mode it
    // is the account's own code.
    const bool firstLevelAdd = draft.mode == EditMode::Add && draft.cateCode.isEmpty();
    const QString name = s.name.trimmed();
    if (const common::StoreResult r = common::CodedEditorStore::checkBoxes(chartTable(), firstLevelAdd ? s.code : draft.cateCode,
                                                                           name, s.type.has_value(), s.quantity, s.unit);
        !r)
        return SaveResult::refused(r);
    // The chart lists only 4-character codes at the first level, and the class follows the first
    // digit: another code would make an account that no tree shows.
    if (firstLevelAdd && !AccountCode::isValidFirstLevel(s.code.trimmed()))
        return refuse(QStringLiteral("一级科目代码必须是4位数字!"));

    // The lock is taken before add and edit make their checks, so that no other writer can change
    // what was checked before the rows are written.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    SaveResult result = draft.mode == EditMode::Add ? add(draft, name) : edit(draft, name);
    // A refusal leaves without a commit. This matters in add, which may already have taken a
    // number from the sub-code counter when checkDraftFlag refuses.
    if (result)
        tx.commit();
    return result;
}

// Adds below the parent in cateCode, or at the first level when it is empty. The refusals that
// need no number come before the counter is used.
SaveResult AccountEditorStore::add(const AccountDraft& draft, const QString& name)
{
    const auto refuse = [](const QString& text, ui::Icon icon = ui::Icon::Exclamation) {
        return SaveResult::refused(text, icon);
    };
    std::optional<AccountRow> parent;
    if (!draft.cateCode.isEmpty()) {
        parent = m_reader.find(draft.cateCode);
        if (!parent)
            return refuse(QStringLiteral("父级科目代码已不存在!"));
    }
    const QString path = AccountCode::childPath(parent ? parent->pathName : QString(), name);
    // Uniqueness is tested on the whole path, so two accounts may share a name as long as their
    // parents differ.
    if (m_reader.findByPath(path))
        return refuse(common::CodedEditorStore::pathTaken(chartTable(), name));

    QString code;
    QString sortKey;
    if (parent) {
        // A detail account has no sub-accounts; edit keeps the same rule from the other side.
        if (parent->settings.detail)
            return refuse(QStringLiteral("其 [%1] 为明细科目，不能增加子科目！").arg(draft.cateCode));
        if (parent->isPartnerControlAccount())
            return refuse(QStringLiteral("此科目 [%1] 为往来单位科目，不能在此增加下级科目!,请到往来单位管理中使用此科目")
                              .arg(parent->name()));
        // take yields nothing once the parent's numbers are used up; otherwise the same number
        // goes into both the code and the sort key, which keeps the two in step.
        const std::optional<int> number =
            common::SubCodeCounter(m_connection, AccountCode::counterTables()).take(parent->code(), parent->codeXH);
        if (!number)
            return refuse(QStringLiteral("科目 [%1] 的下级科目编号已用完，不能再增加!").arg(parent->code()));
        code = AccountCode::childCode(parent->code(), *number);
        sortKey = AccountCode::childSortKey(parent->codeXH, *number);
    } else {
        code = draft.settings.code.trimmed();
        if (m_reader.find(code))
            return refuse(QStringLiteral("科目代码 [%1] 已存在!").arg(code));
        // At the first level the code serves as its own sort key, and the keys of sub-accounts are
        // built from it.
        sortKey = code;
    }
    if (common::StoreResult r = checkDraftFlag(draft, code); !r)
        return SaveResult::refused(r);

    Assignments row = {{QStringLiteral("Code"), code}, {QStringLiteral("CodeXH"), sortKey}};
    row += assignments(draft, name, path, dimensions());
    common::CodedEditorStore(m_connection, chartTable()).insert(row);
    return SaveResult::done(code);
}

// Saves changes to an existing account; its code stays as it is, but its name, and with it the
// path, may change.
SaveResult AccountEditorStore::edit(const AccountDraft& draft, const QString& name)
{
    const auto refuse = [](const QString& text, ui::Icon icon = ui::Icon::Exclamation) {
        return SaveResult::refused(text, icon);
    };
    const QString code = draft.cateCode.trimmed();
    const std::optional<AccountRow> row = m_reader.find(code);
    if (!row)
        return refuse(ChartStore::kGone, ui::Icon::Question);

    const QString parentCode = core::ParentCode(code);
    QString parentPath;
    if (!parentCode.isEmpty()) {
        const std::optional<AccountRow> parent = m_reader.find(parentCode);
        // If the parent row cannot be found, its path is taken from the stored one by cutting off
        // the last segment.
        parentPath = parent ? parent->pathName : row->pathName.section(AccountCode::kPathSeparator, 0, -2);
    }
    const QString path = AccountCode::childPath(parentPath, name);
    // An unchanged name finds the account itself, so only a holder with another code is a
    // conflict.
    if (const std::optional<AccountRow> holder = m_reader.findByPath(path); holder && holder->code() != code)
        return refuse(common::CodedEditorStore::pathTaken(chartTable(), name));

    AccountDraft effective = draft;
    // Locks are worked out afresh, so usage that arose while the editor was open counts as well; a
    // locked part is dropped, and its columns are not written.
    effective.parts.removeLocked(usageLocks(*row));
    // The checks below need the values that will hold after the save: the draft's if the part is
    // written, otherwise the stored ones.
    const bool detail = effective.parts.detail ? draft.settings.detail : row->settings.detail;
    const bool projects = effective.parts.accounting ? draft.settings.xmhs : row->settings.xmhs;
    if (detail
        && AccountScope::anyRow(m_connection, QStringLiteral("Category"),
                                AccountScope::subAccounts(QStringLiteral("Code"), code)))
        return refuse(QStringLiteral("此科目存在下级科目，不能设置为明细科目！"));
    // Rows in ItemCate rely on the project setting, so a detail account cannot give it up while it
    // has any.
    if (detail && !projects
        && AccountScope::anyRow(m_connection, QStringLiteral("ItemCate"),
                                AccountScope::account(QStringLiteral("CateCode"), code)))
        return refuse(QStringLiteral("此科目已有项目开户！"));
    // Takes the reduced draft, so a locked draft part, which is not written, cannot cause a
    // refusal.
    if (common::StoreResult r = checkDraftFlag(effective, code); !r)
        return SaveResult::refused(r);

    common::CodedEditorStore rows(m_connection, chartTable());
    if (const common::StoreResult r = rows.update(code, assignments(effective, name, path, dimensions()), draft.read); !r)
        return SaveResult::refused(r);
    // The paths of sub-accounts contain this account's name, so a rename has to be carried into
    // them; otherwise they would keep the old one.
    if (path != row->pathName)
        rows.renamePaths(code, row->pathName, path);
    return SaveResult::done(code);
}

// At most one account of a set keeps drafts.
common::StoreResult AccountEditorStore::checkDraftFlag(const AccountDraft& draft, const QString& code)
{
    // Nothing to check unless this save actually switches the flag on or keeps it on.
    if (!draft.parts.draft || !draft.settings.hpgl)
        return common::StoreResult::done();
    const std::optional<QString> holder = draftAccount();
    // The holder may save itself again. A new account is never the holder, so for it any holder is
    // a conflict.
    if (holder && *holder != code)
        return common::StoreResult::refused(QStringLiteral("科目 [%1] 已设置汇票管理，只能有一个科目进行汇票管理!").arg(*holder));
    return common::StoreResult::done();
}

} // namespace qm::accounts
