/*
 * Reads accounts from Category and shapes them into lines ready for a printed sheet. rows turns
 * the scope into a WHERE condition, runs the account query and then works through the result,
 * swapping partner numbers for names and indenting by level. The page helpers are static and need
 * no connection.
 */
#include "accounts/chart/ChartPrintSource.h"

#include "accounts/common/ReportSheetTemplate.h"

#include "accounts/chart/AccountPickerSource.h"
#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "platform/db/Connection.h"

#include <algorithm>

namespace qm::accounts {

const QString ChartPrintSource::kNoAccounts = QStringLiteral("无科目明细记录!");

QVector<ChartPrintRow> ChartPrintSource::rows(Scope scope, const QString& argument)
{
    SqlCondition where{QStringLiteral("1 = 1"), {}};
    // Text that is no number turns into 0 here, so the query then looks for class 0.
    if (scope == Class)
        where = SqlCondition{QStringLiteral("C.Type = ?"), {argument.trimmed().toInt()}};
    else if (scope == Cate)
        where = AccountScope::beginsWith(QStringLiteral("C.Code"), argument);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT T.Name AS TypeName, C.Layering, C.Code, C.Name AS CateName, C.ZJM, C.SurDir, C.Unit "
                       "FROM Category C JOIN IDCateType T ON T.ID = C.Type WHERE %1 ORDER BY C.CodeXH")
            .arg(where.sql),
        where.params);
    PartnerNames partners(m_connection);
    QVector<ChartPrintRow> out;
    for (int r = 0; r < rs.recordCount(); ++r) {
        const auto text = [&](int column) { return db::RowSet::toText(rs.valueAt(r, column)).trimmed(); };
        ChartPrintRow row;
        row.typeName = text(0);
        row.layering = static_cast<int>(db::RowSet::toNumber(rs.valueAt(r, 1)));
        row.code = text(2);
        QString name = text(3);
        QString partnerName, partnerZjm;
        // Ordinary names never read as numbers: such a name is a partner's number.
        if (readsAsNumber(name) && partners.lookup(name, partnerName, partnerZjm))
            name = partnerName;
        // Level 1 gets no blanks and level 3 gets four; the lower bound of 0 keeps a level of 0 or
        // less from giving a negative length.
        row.name = QString(2 * std::max(row.layering - 1, 0), u' ') + name;
        row.zjm = text(4);
        row.surDir = text(5);
        row.unit = text(6);
        out.push_back(row);
    }
    return out;
}

int ChartPrintSource::pageCount(int rows)
{
    // Rounds up: 0 rows give 0 pages, 40 give 1, and 41 give (41 + 39) / 40 = 2.
    return (rows + kRowsPerPage - 1) / kRowsPerPage;
}

QString ChartPrintSource::pageLine(int pages, int page)
{
    return reportPageLine(pages, page);
}

} // namespace qm::accounts
