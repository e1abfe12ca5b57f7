#pragma once

// The texts and amounts of one settlement document as its printout shows them.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {
struct Dimension;
} // namespace qm::schema

namespace qm::core {

// Sales bills and receipts are kept in jxcXiaoShou*, purchase bills, payments and other
// documents in jxcCaiGou*.
enum class DocumentSide { Sales, Purchase };

// A document is found by its own key on its side, and its bill type must match: a number alone
// may stand on documents of several types.
struct DocumentKey {
    DocumentSide side = DocumentSide::Sales;
    int autoNum = 0;
    QString billType; // jxcPiaojuLX.Code
};

struct DocumentHeaderSlot {
    QString label; // B2, B3, B4, H2, H3, H4
    QString value; // C2, C3, C4, I2, I3, I4
};

struct DocumentPrintLine {
    QString goods;     // A: goods, size and model
    QString unit;      // D
    Quantity quantity; // E: quantity with gain or loss
    UnitPrice price;   // F: unit price with reward or penalty
    Money amount;      // G
    QString remark;    // H: remark, the line's names and dimension items
};

struct DocumentPrintData {
    QDate date;
    QString number;
    QVector<DocumentHeaderSlot> header; // the filled header slots, at most six
    QString partner;                    // B5, empty without a partner
    QString warehouse;                  // F5, empty without a warehouse
    QString maker;
    std::optional<QString> settler;   // only with a voucher number
    std::optional<QString> auditor;   // only when audited
    std::optional<Money> storedTotal; // JEhj
    QVector<DocumentPrintLine> lines;
    Quantity quantityTotal;
    Money amountTotal;
};

class DocumentPrintSource {
public:
    static constexpr int kHeaderSlots = 6;

    explicit DocumentPrintSource(db::Connection& connection) : m_connection(connection) {}

    enum class Result { Found, NoDocument, NoLines };
    // The lines of the document in its side's line table (none when its key and type do not meet).
    int lineCount(const DocumentKey& key);
    // A stored number that its type does not hold throws MoneyError.
    Result read(const DocumentKey& key, DocumentPrintData& out);

private:
    void readLines(const DocumentKey& key, const QVector<schema::Dimension>& dimensions, DocumentPrintData& out);

    db::Connection& m_connection;
};

} // namespace qm::core
