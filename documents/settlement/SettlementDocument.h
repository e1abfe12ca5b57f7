#pragma once

#include "core/Money.h"
#include "documents/control/LineGoods.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::documents {

class DocumentControlBase;

// A dimension item on a document: the dimension's field (its column) and the item's ID.
struct DimensionValue {
    QString field;
    int id = 0;
};

struct SettlementBank {
    QString code; // Category.Code
    QString name; // as the document shows it
};

// One line as it is written: what the template does not put on the lines stays unset.
struct SettlementLine : LineGoods {
    bool stock = false;
    int ckId = 0; // with stock only
    std::optional<int> wldw;
    std::optional<SettlementBank> bank;
    std::optional<int> xmhs;
    QVector<DimensionValue> dims;
};

struct SettlementTotals {
    core::Quantity SLhj;
    QString unit;
    core::Money Jehj;
};

struct SettlementBasis {
    QString code;
    QString number;
};

// A settlement document as the entry forms write it, read from the control in one piece: a value
// the template leaves off stays unset, and an edit then keeps what is stored.
struct SettlementDocument {
    QString billType;
    QDate date;
    QString maker;   // stamp
    QString auditor; // stamp; empty when nobody audits it
    std::optional<SettlementTotals> totals;
    std::optional<SettlementBasis> basis;
    std::optional<int> ckid;
    std::optional<int> wldw;
    std::optional<int> xmhs;
    std::optional<SettlementBank> bank;
    QVector<DimensionValue> headerDims;
    QVector<SettlementLine> lines;

    static SettlementDocument fromControl(const DocumentControlBase& control);
};

} // namespace qm::documents
