#pragma once

#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>

namespace qm::vouchers {

// A voucher of a window's list, with the columns the voucher windows read and change.
struct ListedVoucher {
    int autoNum = 0;
    int cerID = 0;
    QDate cerDate;
    bool audited = false;
    QString auditor;
    QString maker;
};

// The client-side voucher list of the entry and audit windows, whose current row is the voucher
// on the sheet, walked with the first, previous, next and last buttons. Like a recordset it may
// stand before its first or after its last row; each move sets the four buttons' enabled states
// by looking one row ahead, and answers whether the window shows the row it reached.
class VoucherCursor {
public:
    enum Button { First, Previous, Next, Last };

    // Rows with the columns AutoNum, 凭证号, 凭证日期, 审核 and, where present, 审核人/审核员
    // and 制单员; the cursor goes to the first row.
    void setRows(const db::RowSet& rows);
    const QVector<ListedVoucher>& rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int position() const { return m_pos; }
    void moveTo(int row) { m_pos = row; }
    bool onRow() const { return m_pos >= 0 && m_pos < m_rows.size(); }
    // The current row; only while onRow().
    ListedVoucher& current() { return m_rows[m_pos]; }
    const ListedVoucher& current() const { return m_rows[m_pos]; }

    bool first();
    bool previous();
    bool next();
    bool last();
    // The row numbered `cerID`, or the last row when there is none; 0 does what last() does.
    bool seek(int cerID);
    // The move of navigation button `button`.
    bool move(Button button);

    bool enabled(Button b) const { return m_enabled[b]; }
    void enableAll() { m_enabled = {true, true, true, true}; }

private:
    void set(bool first, bool previous, bool next, bool last) { m_enabled = {first, previous, next, last}; }

    QVector<ListedVoucher> m_rows;
    int m_pos = 0;
    std::array<bool, 4> m_enabled{true, true, true, true};
};

} // namespace qm::vouchers
