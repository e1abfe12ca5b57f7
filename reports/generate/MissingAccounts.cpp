/*
 * Collects the account codes quoted in a sheet's formula texts, each with the cells that use it,
 * keeps those without a row in Category and words them as one notice. Grouping comes before the
 * lookup, so a code costs one query however many cells name it.
 */
#include "reports/generate/MissingAccounts.h"

#include "platform/db/Connection.h"
#include "platform/office/CellReference.h"

#include <QRegularExpression>

namespace qm::reports {

QVector<MissingAccount> MissingAccounts::of(db::Connection& connection, const QVector<QStringList>& cells)
{
    // The word boundary keeps out longer names that merely end in QC, and the first argument must
    // be a quoted text: QC(A1) is passed over, while qc( "6001" gives 6001.
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:QC|QM|QJ|LJ)\s*\(\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    QVector<MissingAccount> named;
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells.at(r).size(); ++c)
            for (auto m = call.globalMatch(cells.at(r).at(c)); m.hasNext();) {
                const QString code = m.next().captured(1).trimmed();
                if (code.isEmpty() || code.contains(u'*') || code.contains(u'?'))
                    continue;
                // Indexes count from 0 and cell names from 1, so r = 3, c = 1 is B4.
                const QString cell = office::columnLetters(c + 1) + QString::number(r + 1);
                auto it = std::find_if(named.begin(), named.end(), [&code](const MissingAccount& a) { return a.code == code; });
                // A code used twice in one cell lists that cell once.
                if (it == named.end())
                    named.push_back({code, {cell}});
                else if (!it->cells.contains(cell))
                    it->cells << cell;
            }
    QVector<MissingAccount> missing;
    for (const MissingAccount& a : named)
        if (connection.query(QStringLiteral("SELECT Code FROM Category WHERE Code = ?"), {a.code}).eof())
            missing << a;
    return missing;
}

QString MissingAccounts::message(const QString& report, const QVector<MissingAccount>& missing)
{
    QStringList parts;
    for (const MissingAccount& a : missing)
        parts << a.code + QStringLiteral("（") + a.cells.join(QStringLiteral("、")) + QStringLiteral("）");
    return QStringLiteral("报表<") + report + QStringLiteral(">的公式中有账套里不存在的科目，取数为 0：")
           + parts.join(QStringLiteral("；")) + QStringLiteral("。");
}

} // namespace qm::reports
