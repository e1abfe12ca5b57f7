/*
 * Creates five bill type groups with one leaf type each and gives one user the rights to the
 * leaves. A table that already holds a bill type leaves everything as it is. Each group is saved
 * before its leaf, since the leaf names the group as its parent, and the rights use the code that
 * saving the leaf returned. All of it is committed together.
 */
#include "tools/qmsite/demo/DemoBillTypes.h"

#include "documents/billtypes/BillTypeEditorStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::tools {

using documents::BillTypeDraft;
using documents::BillTypeEditorStore;
using documents::BillTypeSaveResult;

namespace {

struct DemoBillType {
    const char* group;
    const char16_t* groupName;
    const char16_t* leafName;
    const char* prefix;
};

// The first digit of the group code is also the class of the type, so "3001" yields class 3; a new
// row has to keep to that.
const DemoBillType kDemoBillTypes[] = {
    {"1001", u"销售", u"销售发票", "XS"}, {"2001", u"采购", u"采购发票", "CG"}, {"3001", u"收款", u"收款单", "SK"},
    {"4001", u"付款", u"付款单", "FK"},   {"5001", u"其他", u"费用单", "QT"},
};

} // namespace

int addDemoBillTypes(db::Connection& connection, const QString& user)
{
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM jxcPiaojuLX")).toInt() > 0)
        return 0;
    db::Transaction tx(connection, db::Transaction::WriteLock);
    BillTypeEditorStore store(connection);
    int leaves = 0;
    for (const DemoBillType& t : kDemoBillTypes) {
        const QString group = QString::fromLatin1(t.group);
        BillTypeDraft d;
        d.code = group;
        d.name = QString::fromUtf16(t.groupName);
        d.type = group.left(1).toInt();
        // A refused group is skipped together with its leaf, and the remaining rows still go
        // ahead.
        if (!store.save(d).result.ok)
            continue;
        // The same draft goes on to become the leaf, so it keeps the class set for the group.
        d.cateCode = group;
        d.name = QString::fromUtf16(t.leafName);
        d.detail = true;
        d.signs = {QString::fromLatin1(t.prefix), QStringLiteral("YYYYMM"), QStringLiteral("-"), QStringLiteral("0001")};
        d.dimensions = {{}, {true, true}}; // the partner on the header
        const BillTypeSaveResult leaf = store.save(d);
        if (!leaf.result.ok)
            continue;
        // The demo user makes documents of every type and audits his own.
        connection.execute(QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX) VALUES (?, ?, ?, 1, 0)"),
                           {user, leaf.value, d.name});
        // The second row, with LX 1, also lists whose documents are covered, each entry closed by
        // a comma: user 7 is stored as "7,".
        connection.execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) VALUES (?, ?, ?, 1, 1, ?)"),
            {user, leaf.value, d.name, user + QLatin1Char(',')});
        ++leaves;
    }
    tx.commit();
    return leaves;
}

} // namespace qm::tools
