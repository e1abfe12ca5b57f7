/*
 * Works out which bill type and entry form a business entry click starts with. The table in
 * kinds() is behind it all: kindOf() finds a row by key, keyForClassName() leads from a class name
 * to such a key, and decide() takes the row's classes to the database. The row's EntryForm is then
 * mapped to a window name or to the documents area's own enum. That constant table is the only
 * state kept here.
 */
#include "shell/DocumentEntryChoice.h"

#include "platform/db/Connection.h"
#include "shell/SignInCode.h"

namespace qm::shell {

namespace {

// The user's permitted types of the classes, optionally only the default ones; the first row
// decides, so the rows come in a fixed order.
QString firstPermitted(db::Connection& set, const EntryKind& kind, const QString& userCode, bool defaultOnly)
{
    // One placeholder is written per class, and the values follow the user code in the same order,
    // because the user condition stands before the class list in the SQL. For mnuFKDch the classes
    // 4 and 5 give "?, ?" and the parameters user code, 4, 5. A kind needs at least one class, or
    // the list would become an empty IN ().
    QString classes;
    QVariantList params{signInCode(userCode)};
    for (int c : kind.classes) {
        classes += classes.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        params << c;
    }
    const db::RowSet rs = set.query(
        QStringLiteral("SELECT PJlxQX.AccountID, PJlxQX.PJlxName, PJlxQX.PJlx AS MRDJ, PJlxQX.isWL, jxcPiaojuLX.type "
                       "FROM PJlxQX LEFT JOIN jxcPiaojuLX ON PJlxQX.PJlx = jxcPiaojuLX.code "
                       "WHERE PJlxQX.LX = 0 AND ")
            + userMatch(QStringLiteral("PJlxQX.AccountID")) + (defaultOnly ? QStringLiteral(" AND PJlxQX.isWL = 1") : QString())
            + QStringLiteral(" AND jxcPiaojuLX.type IN (") + classes + QStringLiteral(") ORDER BY PJlxQX.PJlx"),
        params);
    // No matching row gives an empty code, which decide() reads as nothing found.
    return rs.eof() ? QString() : rs.text(QStringLiteral("MRDJ"));
}

} // namespace

const QVector<EntryKind>& DocumentEntryChoice::kinds()
{
    static const QString sales = QStringLiteral("您当前还没有应收类单据可录入！");
    static const QString receipts = QStringLiteral("您当前还没有收款类单据可录入！");
    static const QString purchases = QStringLiteral("您当前还没有应付类单据可录入！");
    static const QString payments = QStringLiteral("您当前还没有付款类单据可录入！");
    static const QVector<EntryKind> table{
        {QStringLiteral("mnuYSDch"), {1}, EntryForm::SalesBill, sales},
        {QStringLiteral("mnuSKDch"), {3}, EntryForm::Receipt, receipts},
        {QStringLiteral("mnuYFDch"), {2}, EntryForm::PurchaseBill, purchases},
        {QStringLiteral("mnuFKSQch"), {2}, EntryForm::PurchaseBill, purchases},
        {QStringLiteral("mnuFKDch"), {4, 5}, EntryForm::Payment, payments},
        {QStringLiteral("mnuTKSQch"), {4, 5}, EntryForm::Payment, payments},
    };
    return table;
}

// The pointer leads into the static table of kinds(), so it stays valid after the call and must
// not be deleted. An unknown or empty key gives null.
const EntryKind* DocumentEntryChoice::kindOf(const QString& key)
{
    for (const EntryKind& k : kinds())
        if (k.key == key)
            return &k;
    return nullptr;
}

QString DocumentEntryChoice::keyForClassName(const QString& className)
{
    if (className == u"应收")
        return QStringLiteral("mnuYSDch");
    if (className == u"收款")
        return QStringLiteral("mnuSKDch");
    if (className == u"应付")
        return QStringLiteral("mnuYFDch");
    // Two class names share this key, whose row in kinds() holds two classes.
    if (className == u"付款" || className == u"其他")
        return QStringLiteral("mnuFKDch");
    return {};
}

const char* DocumentEntryChoice::formName(EntryForm form)
{
    switch (form) {
    case EntryForm::SalesBill: return "frmyinSKinput";
    case EntryForm::Receipt: return "frmshiSKinput";
    case EntryForm::PurchaseBill: return "frmyinFKinput";
    case EntryForm::Payment: return "frmshiFKinput";
    }
    return "";
}

documents::SettlementEntry DocumentEntryChoice::settlementEntry(EntryForm form)
{
    switch (form) {
    case EntryForm::SalesBill: return documents::SettlementEntry::SalesBill;
    case EntryForm::Receipt: return documents::SettlementEntry::Receipt;
    case EntryForm::PurchaseBill: return documents::SettlementEntry::PurchaseBill;
    case EntryForm::Payment: return documents::SettlementEntry::Payment;
    }
    return documents::SettlementEntry::Receipt;
}

EntryDecision DocumentEntryChoice::decide(db::Connection& set, const EntryKind& kind, const QString& userCode,
                                          const QString& preset)
{
    // A preset wins without any query, so it is not compared with the user's permitted types here.
    if (!preset.isEmpty())
        return {EntryDecision::Way::Preset, preset, {}};
    if (const QString code = firstPermitted(set, kind, userCode, true); !code.isEmpty())
        return {EntryDecision::Way::Default, code, {}};
    // Reached only when the user has no default type in these classes; the first permitted code by
    // PJlx is then just a preselection.
    if (const QString code = firstPermitted(set, kind, userCode, false); !code.isEmpty())
        return {EntryDecision::Way::Pick, code, {}};
    return {EntryDecision::Way::Refuse, {}, kind.noTypeMessage};
}

} // namespace qm::shell
