#pragma once

#include "common/lists/StoreResult.h"
#include "core/SignInContext.h"

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>
#include <utility>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The header of an automatic transfer-voucher definition: its number within its kind, its
// description and the users who may run it.
struct AutoVoucherHeader {
    QString number;
    QString description;
    QString users;
    bool operator==(const AutoVoucherHeader&) const = default;
};

// One line of a definition. `items` holds the item of each dimension column by its field
// (XMHS_ID, DBck_ID and each registered dimension): an item's ID, 0 for a dimension the account
// carries with no item fixed, -1 for one it does not carry, null on expanded lines.
struct AutoVoucherLine {
    int row = 0;
    QString summary;
    QString code; // a trailing "*" marks a line whose items are combined when it is run
    QString side; // 借 or 贷
    QString money;
    bool isQuantity = false;
    QString quantity;
    QString price;
    QVariantMap items;
    bool operator==(const AutoVoucherLine&) const = default;
};

// What an account of the chart asks of a definition line: a fixed side, quantities, and its
// dimensions (name and key: XMHS_ID, DBCK_ID, a registry field) in the editor's order.
struct AutoAccountRules {
    bool debitOnly = false;  // jffs
    bool creditOnly = false; // dffs, where jffs is off
    bool quantity = false;
    QVector<std::pair<QString, QString>> dimensions;
};

// The definitions of one kind (AutoCerFather) and their numbered lines (AutoCerChild). Every
// statement keeps to the kind, so the same number may serve one definition in each kind. Changes
// that touch several rows run in one transaction under the write lock.
class AutoVoucherStore {
public:
    AutoVoucherStore(db::Connection& connection, AutoVoucherKind kind) : m_connection(connection), m_kind(int(kind)) {}

    // By number.
    QVector<AutoVoucherHeader> definitions();
    std::optional<AutoVoucherHeader> definition(const QString& number);
    // Each is refused with the warning that stopped it. The number is stored without surrounding
    // blanks.
    common::StoreResult add(const AutoVoucherHeader& header);
    // Writes `header` over the definition `read` (what the dialog was filled with) while it still
    // holds that; a new number takes the definition's lines along.
    common::StoreResult change(const AutoVoucherHeader& read, const AutoVoucherHeader& header);
    // Deletes the definition `read` with its lines, in one transaction, while it still holds the
    // header and the lines the window read; refused, nothing deleted, otherwise.
    common::StoreResult remove(const AutoVoucherHeader& read, const QVector<AutoVoucherLine>& readLines);

    // By line number.
    QVector<AutoVoucherLine> lines(const QString& number);
    // The item names the line editor showed beside the items, by field.
    using ItemNames = QMap<QString, QString>;
    // Writes `line` over the line the window read as `read`, at that line's number: refused,
    // nothing written, when the definition no longer has a line of that number or the line there
    // is no longer the one read (changed, or another line moved into its number), and as
    // insertLines refuses. An item missing from `items` is written -1, a null one NULL.
    common::StoreResult writeLine(const QString& number, const AutoVoucherLine& read, const AutoVoucherLine& line,
                                  const ItemNames& shown = {});
    // Adds lines, in the caller's write-locked transaction: refused, nothing written, when the
    // definition, a line's account or an item a line fixes was deleted since the window offered
    // it; a line already at its number fails (DbError).
    common::StoreResult insertLines(const QString& number, const QVector<AutoVoucherLine>& lines, const ItemNames& shown = {});
    common::StoreResult insertLine(const QString& number, const AutoVoucherLine& line) { return insertLines(number, {line}); }
    bool hasLine(const QString& number, int row);
    // The lines the window read as `upper` and `lower` exchange their numbers; refused, nothing
    // changed, unless both still stand at their numbers as read.
    common::StoreResult swapLines(const QString& number, const AutoVoucherLine& upper, const AutoVoucherLine& lower);
    // Deletes the line the window read as `read` and moves the later lines up by one; refused,
    // nothing changed, with the warning when no line has its number, or when the line there is no
    // longer the one read.
    common::StoreResult deleteLine(const QString& number, const AutoVoucherLine& read);

    // The account's rules; none when the chart has no such account.
    std::optional<AutoAccountRules> accountRules(const QString& code);
    // The name of item `id` of a dimension's item table (XMHS_ID or a registry field), trimmed;
    // empty when there is none.
    QString itemName(const QString& table, int id);

    static QString existsText(const QString& number) { return QStringLiteral("序号 < %1 > 已经存在!").arg(number); }

private:
    QStringList itemFields();
    // Under the lock: the definition, and every account and fixed item the lines name, still
    // stand. Their deletes look for definition lines under the same lock, so one of the two
    // always sees the other.
    common::StoreResult namedStand(const QString& number, const QVector<AutoVoucherLine>& lines, const ItemNames& shown);
    void insertOne(const QString& number, const AutoVoucherLine& line);
    QVector<AutoVoucherLine> linesWhere(const QString& condition, const QVariantList& params);
    // Under the lock: the line at the number of `read` is still the one read (another line moved
    // into its number is not); refused with `gone` when no line has the number.
    common::StoreResult lineAsRead(const QString& number, const AutoVoucherLine& read, const QString& gone,
                                   ui::Icon goneIcon = ui::Icon::Exclamation);

    db::Connection& m_connection;
    int m_kind;
};

} // namespace qm::vouchers
