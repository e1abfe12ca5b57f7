#pragma once

// Coal purchase documents of the older layout (jxcCaiGouMaster with its lines in jxcCaiGouChild):
// header queries, a line summary of one completion report, and the writes of a document and of
// its settlement, coal-payment and audit flags. Each write is one transaction.

#include "common/lists/StoreResult.h"
#include "accounts/partners/clsWLDW.h"
#include "core/Money.h"
#include "core/RecordCursor.h"
#include "documents/coal/CodeListCursor.h"
#include "documents/coal/clsCaiGouChild.h"
#include "documents/coal/clsPingZhong.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QString>

#include <memory>

namespace qm::documents {

class clsCaiGou : public core::RecordCursor {
public:
    clsCaiGou();
    ~clsCaiGou() override;

    QString WCDH;                              // completion report
    std::unique_ptr<accounts::clsWLDW> JieSDW; // settling partner
    QString BH;                                // document number
    clsJHXZ GHFS;                              // purchase method
    QString LoginUser;
    QDate LoginDate;     // also the year and month of a new number
    QString JieSuanBH;   // settlement number
    QString PingZH;      // purchase voucher
    bool JieS = false;   // settled
    bool ShengH = false; // audited
    QString ShengHR;
    QDate ShengHRQ;
    bool MKJS = false;       // coal payment settled
    QString MKPZH;           // coal-payment voucher
    QString FaZ;             // held for the caller
    clsCaiGouChildS CGChild; // the lines of the current document
    clsPingZhong PZ;         // the variety of the current summary row
    double FaRL = 0;         // held for the caller
    double HanLL = 0;        // held for the caller
    core::Quantity SL;
    core::UnitPrice DJ;
    core::UnitPrice JC;
    core::Quantity YK;
    core::Money JE;

    void MoveNext() { move(Move::Next); }
    void MoveNextCG();

    bool GetAtIt_WanCDH(const QString& WanCDH);
    bool GetAtIt(const QString& Code);
    bool GetAtIt_JSPH(const QString& JSPH);
    bool GetAtIt_JSDW(int JSDW);
    bool GetAtIt_WCDH(const QString& WCDH);
    bool GetAtIt_Find(const QString& cWCDH, int JieSDW, const QString& dhBeg, const QString& dhEnd);
    bool GetAtIt_Date(const QDate& KS, const QDate& JS);

    bool AddNew();
    // The document BH with its lines; false, deleting nothing, when it is gone. When it is the
    // current document, one changed since it was read (an audit, a settlement, a line) is refused
    // with coal::changedMeanwhile(), nothing deleted.
    common::StoreValue<bool> Delete();
    // Header and lines written over the current document while it still holds what was read
    // (refused with coal::changedMeanwhile() otherwise); false without a current document. The
    // flags' writes alike.
    common::StoreValue<bool> Modfiy();
    common::StoreValue<bool> EditJS();
    common::StoreValue<bool> EditMKJS();
    common::StoreValue<bool> EditSH();

    // The number a document dated `date` takes: year and month, then the next serial of at least
    // four digits. Read under the caller's write lock.
    static QString NextBianHao(db::Connection& connection, const QDate& date);

protected:
    void refresh() override;

private:
    bool headers(const QString& where, const QVariantList& params);
    void loadSummary();
    void writeLines(db::Connection& connection, int autoNum);
    common::StoreValue<bool> editFlags(const QString& assignments, const QVariantList& values);
    void keepRow(db::Connection& connection, const QVariant& autoNum, bool reload);
    // Under the write lock: the current document's header and lines as they were read.
    common::StoreResult asRead(db::Connection& connection, const QVariant& autoNum);

    // The lines of the current document as they were read with it.
    db::ReadStamp m_linesAsRead;
};

} // namespace qm::documents
