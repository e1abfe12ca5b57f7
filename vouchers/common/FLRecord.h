#pragma once

#include "core/Money.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qm::vouchers {

// One dimension slot of a voucher line: the dimension's field (which also names its item table),
// its name, the chosen item's ID as text and the item's name. A slot is in use when it has a name.
struct FzhsSlot {
    QString FZHSLX;
    QString FZHSName;
    QString FZHSID;
    QString FZHSItemName;

    bool inUse() const { return !FZHSName.isEmpty(); }
    bool operator==(const FzhsSlot&) const = default;
};

// Item keys of a line: the account does not carry the kind, carries it without a chosen item, or
// the chosen item's ID.
constexpr int kNoItemKind = -1;
constexpr int kNoItemChosen = 0;

// One voucher line as the sheet holds it, fields in the sheet's order.
struct FLRecord {
    QString Summary;
    QString CateCode;
    QString CateName; // for a partner sub-account the partner's ID in IDWldw
    bool Wldw = false;
    QString WldwName;
    QString PathName;
    core::Money Debit;
    core::Money Credit;
    bool QuantityFlag = false;
    QString Unit;
    core::Quantity Quantity;
    core::Money DJ;   // a voucher's unit price is kept to the fen
    int OnlySide = 0; // 0 either side, 1 debit only, 2 credit only
    bool YHRJZ = false;
    QString YHPiaoJvHao;
    bool HPGL = false;
    bool HPOnlyRead = false;
    QString HPXH;
    QString HPHM;
    QString HP_CDDW;
    QString HP_BSR;
    QDate HP_SDRQ;
    QDate HP_CPRQ;
    QDate HP_DQRQ;
    QString HP_CPYH;
    QString HP_SLYH;
    QDate HP_SLRQ;
    QDate HP_HDRQ;
    db::ReadStamp HPStamp; // the register row as the details were read (DraftAsRead)
    int Item = kNoItemKind;
    QString ItemName;
    int CashRunOff = kNoItemKind;
    QString CashRunOffName;
    int CKID = kNoItemKind;
    QString CKName;
    QVector<FzhsSlot> fzhs; // the dimension slots

    // A line as a new voucher or an added line starts: no account, so no item kinds either.
    static FLRecord fresh(int slotCount)
    {
        FLRecord r;
        r.fzhs.resize(slotCount);
        return r;
    }

    bool operator==(const FLRecord&) const = default;
};

} // namespace qm::vouchers
