#pragma once

#include "core/Money.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

#include <vector>

namespace qm::vouchers {

// The item of one data-defined dimension on a line: the dimension's field (its CerDetail column)
// and the item's ID, with the name the window showed for it, if any (for a refusal that names it).
struct DimensionValue {
    QString field;
    int id = 0;
    QString name = {};
    // The same item, whatever name it was shown by.
    bool operator==(const DimensionValue& other) const { return field == other.field && id == other.id; }
};

// One line of a voucher to be written, as every voucher writer hands it over. Items are -1 where
// the line has none.
struct VoucherLineDraft {
    QString CateCode;
    QString Summary;
    core::Money Debit;
    core::Money Credit;
    core::Money DJ;
    core::Quantity Quantity;
    bool YHRJZ = false; // the account keeps a bank journal: the bill number is written
    QString YHPiaoJvHao;
    bool HPGL = false; // a draft account's line: the draft number is written
    QString HPXH;      // the draft's serial in the register; empty for none
    QString HPHM;      // the draft number
    QString HP_SLYH;
    QDate HP_SLRQ;
    QDate HP_HDRQ;
    db::ReadStamp HPStamp; // the register row as the line read its details (DraftAsRead)
    // The line's number in the voucher; none: numbered on from 1 in the draft's order. A writer
    // that skips lines (templates leave out zero lines) keeps the gaps this way.
    std::optional<int> RowsCount;
    int Item = -1;
    int CKID = -1;
    int CashRunOff = -1;
    QVector<DimensionValue> dimensions;
    // The names the window showed for the items, if any: a save refused for an item deleted
    // meanwhile names it by them, else by its number.
    QString ItemName;
    QString CKName;
    QString CashRunOffName;

    // A line with neither a debit nor a credit: the audit refuses it, so no writer hands one over.
    bool noAmount() const { return Debit.isZero() && Credit.isZero(); }
};

// A voucher to be written: header and lines in their order.
struct VoucherDraft {
    QDate CerDate;
    int Enclosure = 0;
    QString ZhiDan; // the maker's user stamp: of a new voucher, or the editing user
    std::vector<VoucherLineDraft> lines;
};

} // namespace qm::vouchers
