#pragma once

// The texts and amounts of one voucher as its printout shows them, read from the voucher tables.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

struct VoucherPrintLine {
    QString summary; // A: summary, a blank, then the quantities
    QString parent;  // C: the account's path above its own name
    QString account; // E: the account's own name and the line's items
    Money debit;     // G
    Money credit;    // H
};

struct VoucherPrintData {
    int cerID = 0;
    QDate cerDate;
    int enclosure = 0;
    QString maker;
    std::optional<QString> poster;  // only for a posted voucher
    std::optional<QString> auditor; // only for an audited voucher
    QVector<VoucherPrintLine> lines;
    Money debitTotal;
    Money creditTotal;
};

class VoucherPrintSource {
public:
    explicit VoucherPrintSource(db::Connection& connection) : m_connection(connection) {}

    enum class Result { Found, NoVoucher, NoLines };
    // The voucher of that number on that day, with its lines in order. A stored amount that no
    // amount holds throws MoneyError.
    Result read(int cerID, const QDate& cerDate, VoucherPrintData& out);

private:
    QVector<VoucherPrintLine> readLines(int autoNum);
    // "项目/仓库/dimensions" of a line; an item that isn't in its table reads "错误".
    QString itemName(const QString& table, const QVariant& id);

    db::Connection& m_connection;
};

} // namespace qm::core
