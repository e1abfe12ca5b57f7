#pragma once

#include "documents/SettlementWindows.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::shell {

// The settlement-document entry forms the business bar opens.
enum class EntryForm { SalesBill, Receipt, PurchaseBill, Payment };

// One entry key of the business bar: the bill classes it enters and the form that enters them.
struct EntryKind {
    QString key;
    QVector<int> classes; // jxcPiaojuLX.type
    EntryForm form;
    QString noTypeMessage;
};

// How an entry key finds the bill type its form starts with.
struct EntryDecision {
    enum class Way { Preset, Default, Pick, Refuse };
    Way way;
    QString code;    // Preset, Default: the bill type; Pick: the type to preselect
    QString message; // Refuse
};

// The bill type a business entry click starts with: the toolbar's preset, else the user's default
// type of the classes, else one the user picks among the permitted types, else a refusal.
class DocumentEntryChoice {
public:
    static const QVector<EntryKind>& kinds();
    static const EntryKind* kindOf(const QString& key);
    // The entry key of the business bar for a class name ("应收", "收款", "应付", "付款", "其他").
    static QString keyForClassName(const QString& className);
    // The entry form's window name.
    static const char* formName(EntryForm form);
    // The documents area's entry form of the same name.
    static documents::SettlementEntry settlementEntry(EntryForm form);

    static EntryDecision decide(db::Connection& set, const EntryKind& kind, const QString& userCode, const QString& preset);
};

} // namespace qm::shell
