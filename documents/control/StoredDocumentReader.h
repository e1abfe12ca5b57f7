#pragma once

#include "core/DocumentPrintSource.h"
#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// A registered dimension's item as stored on a header or a line: its field, the item's ID and
// the item's name (empty when the item no longer exists).
struct StoredItem {
    QString field;
    int id = 0;
    QString name;
};

struct StoredHeader {
    int autoNum = 0;
    QString templateCode;
    QString number;
    QDate date;
    QString auditor; // the auditor's stamp when the document is audited, else empty
    QString maker;
    core::Quantity quantity;
    core::Money amount;
    QString unit;
    QString bankCode;
    QString bankName; // the name stored with the document
    int project = 0;
    QString projectName;
    int partner = 0;
    QString partnerName;
    int warehouse = 0;
    QString warehouseName;
    QString basisCode;
    QString basisNumber;
    QVector<StoredItem> items; // every registered dimension, in the registry's order
};

struct StoredLine {
    int rowCounts = 0;
    QString goods;
    QString catalogueName; // empty when the catalogue holds no goods of that name
    QString barCode;
    QString mnemonic;
    QString guiGe; // the goods' size (规格)
    QString model;
    QString unit;
    core::Quantity quantity;
    core::Quantity gainLoss;
    // The same two as stored, to 7 places: the audited-document viewer shows and totals them so.
    core::Fixed<7> storedQuantity;
    core::Fixed<7> storedGainLoss;
    core::UnitPrice price;
    core::UnitPrice bonusPrice;
    core::Money amount;
    QString remark; // as stored, not trimmed
    bool stock = false;
    int warehouse = 0;
    QString warehouseName;
    int partner = 0;
    QString partnerName;
    QString bankCode;
    QString bankName; // the account's path name in the chart
    int project = 0;
    QString projectName;
    QVector<StoredItem> items;
};

// Reads a stored settlement document of one side by its key: the header, and the lines in line
// order. Every name comes from an outer join, so a missing partner, project, warehouse, account
// or item never hides a document or a line; Nulls read as empty text or 0. A line's goods is
// matched to one catalogue row: the live single goods of that name with the lowest ID, else the
// lowest ID, letter case ignored.
// Which headers a reader finds: any, the audited ones, or the audited ones of a bill type that
// goes by ticket inspection (YPjs).
enum class StoredDocumentFilter { Any, Audited, AuditedTicket };

// Whether a stored document may be taken into editing: free, audited by another user (an audit
// locks it by the entry forms' one rule), or gone or off the list the jump dialog offers for entry
// (settled, made over, or the user's edit right taken away).
enum class StoredEditState { Free, AuditedByAnother, NotListed };

class StoredDocumentReader {
public:
    StoredDocumentReader(db::Connection& connection, core::DocumentSide side);

    std::optional<StoredHeader> header(int autoNum, StoredDocumentFilter filter = StoredDocumentFilter::Any);
    QVector<StoredLine> lines(int autoNum);
    // The document read again as the entry list of template `billType` in the month of
    // `workDate` would list it for `userCode`.
    StoredEditState editState(int autoNum, const QString& billType, const QDate& workDate, const QString& userCode);

private:
    db::Connection& m_connection;
    core::DocumentSide m_side;
};

} // namespace qm::documents
