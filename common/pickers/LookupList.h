#pragma once

#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// The code and name lookup picker (frmQI) without its window: the rows of one kind, each with
// the three columns ID, MingCheng and ZJM, and the current row that the grid marks.
class LookupList {
public:
    static const QString kNothingToChoose; // "没有可选择的记录信息！"

    static QString caption(const QString& kind); // "  [ kind ]  选择"
    // The grid's headings over the three columns for the kind: what each column holds for it
    // (编码, 名称, 助记码 for a list of named items).
    static QStringList headings(const QString& kind);

    // refGrid: partners, a partner's sub-accounts, bank accounts, partner control accounts and the
    // coal code lists, from the account set; a kind it does not know gives no rows.
    void load(db::Connection& accountSet, const QString& kind, int partnerId);
    // RefGridFZ: the lists of the outside operations database.
    void loadOutside(db::Connection& outside, const QString& kind);

    const db::RowSet& rows() const { return m_rows; }
    int current() const { return m_current; }
    bool hasCurrent() const { return m_current >= 0 && m_current < m_rows.recordCount(); }
    void setCurrent(int row) { m_current = row; }

    // The find box: the first row whose ZJM contains the text (letter case ignored); none leaves
    // no current row. An empty text, or an empty list, changes nothing.
    void find(const QString& text);

    int ID() const;
    QString MingCheng() const;
    QString ZJM() const;

private:
    void take(db::RowSet rows);
    QString cell(int column) const;

    db::RowSet m_rows;
    int m_current = -1;
};

} // namespace qm::common
