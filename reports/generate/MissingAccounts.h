#pragma once

// The accounts a report template's formulas name that the account set does not have. A report
// function on such an account gives 0 like an account without figures, so the run names them
// rather than let a report show a silent 0 (a template written for another chart of accounts).

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

struct MissingAccount {
    QString code;
    QStringList cells; // "B4", in the order of the sheet, rows first

    bool operator==(const MissingAccount&) const = default;
};

class MissingAccounts {
public:
    // The codes named as the first argument of QC, QM, QJ and LJ in the sheet's texts (rows of
    // cells from A1), in order of first use; a pattern ("5001*") names no one account.
    static QVector<MissingAccount> of(db::Connection& connection, const QVector<QStringList>& cells);
    // "报表<利润表>的公式中有账套里不存在的科目，取数为 0：6001（B4、C4）；6401（B5）。"
    static QString message(const QString& report, const QVector<MissingAccount>& missing);
};

} // namespace qm::reports
