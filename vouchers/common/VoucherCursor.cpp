/*
 * Fills the voucher list from a query result and walks it, keeping the position and the four
 * button states together. setRows puts the cursor on row 0 but leaves the button states alone; the
 * moves and seek set them. On an empty list every move returns false and changes nothing.
 */
#include "vouchers/common/VoucherCursor.h"

namespace qm::vouchers {

void VoucherCursor::setRows(const db::RowSet& rows)
{
    m_rows.clear();
    m_pos = 0;
    // Leaves before the columns are looked up, so an empty result ends with no rows, position 0
    // and onRow() false.
    if (rows.recordCount() == 0)
        return;
    // The auditor's column goes by one of two names. When neither is there, auditorCol becomes -1
    // and the auditor stays empty.
    const QString auditor = rows.hasField(QStringLiteral("审核人")) ? QStringLiteral("审核人") : QStringLiteral("审核员");
    const int key = rows.fieldIndex(QStringLiteral("AutoNum"));
    const int number = rows.fieldIndex(QStringLiteral("凭证号"));
    const int date = rows.fieldIndex(QStringLiteral("凭证日期"));
    const int audited = rows.fieldIndex(QStringLiteral("审核"));
    const int auditorCol = rows.hasField(auditor) ? rows.fieldIndex(auditor) : -1;
    const int maker = rows.hasField(QStringLiteral("制单员")) ? rows.fieldIndex(QStringLiteral("制单员")) : -1;
    auto whole = [&rows](int r, int c) { return static_cast<int>(db::RowSet::toNumber(rows.valueAt(r, c))); };
    for (int r = 0; r < rows.recordCount(); ++r) {
        ListedVoucher v;
        v.autoNum = whole(r, key);
        v.cerID = whole(r, number);
        v.cerDate = db::RowSet::toDateTime(rows.valueAt(r, date)).date();
        v.audited = whole(r, audited) != 0;
        if (auditorCol >= 0)
            v.auditor = db::RowSet::toText(rows.valueAt(r, auditorCol));
        if (maker >= 0)
            v.maker = db::RowSet::toText(rows.valueAt(r, maker));
        m_rows.push_back(v);
    }
    m_pos = 0;
}

bool VoucherCursor::first()
{
    if (isEmpty())
        return false;
    m_pos = 0;
    set(false, false, true, true);
    return true;
}

bool VoucherCursor::last()
{
    if (isEmpty())
        return false;
    m_pos = static_cast<int>(m_rows.size()) - 1;
    set(true, true, false, false);
    return true;
}

// From row 1 this reaches row 0, disables First and Previous and returns true; from row 0 it stays
// there and returns false.
bool VoucherCursor::previous()
{
    if (isEmpty())
        return false;
    m_enabled[Next] = m_enabled[Last] = true;
    // A cursor that moveTo has put before the first row is left where it is.
    if (m_pos < 0) {
        m_enabled[First] = m_enabled[Previous] = false;
        return false;
    }
    if (--m_pos < 0) {
        m_pos = 0;
        m_enabled[First] = m_enabled[Previous] = false;
        return false;
    }
    if (m_pos == 0)
        m_enabled[First] = m_enabled[Previous] = false;
    else
        m_enabled[First] = true;
    return true;
}

// With three rows, a step from row 1 reaches row 2, disables Next and Last and returns true; a
// further step is held at row 2 and returns false.
bool VoucherCursor::next()
{
    if (isEmpty())
        return false;
    m_enabled[First] = m_enabled[Previous] = true;
    const int lastRow = static_cast<int>(m_rows.size()) - 1;
    if (m_pos > lastRow) {
        m_enabled[Next] = m_enabled[Last] = false;
        return false;
    }
    if (++m_pos > lastRow) {
        m_pos = lastRow;
        m_enabled[Next] = m_enabled[Last] = false;
        return false;
    }
    if (m_pos == lastRow)
        m_enabled[Next] = m_enabled[Last] = false;
    else
        m_enabled[Last] = true;
    return true;
}

bool VoucherCursor::move(Button button)
{
    switch (button) {
    case First: return first();
    case Previous: return previous();
    case Next: return next();
    case Last: return last();
    }
    return false;
}

bool VoucherCursor::seek(int cerID)
{
    if (cerID == 0)
        return last();
    if (isEmpty())
        return false;
    // The first row with the number wins. All four buttons come on even at either end of the list;
    // a step beyond that end then returns false and disables its pair.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].cerID == cerID) {
            m_pos = i;
            enableAll();
            return true;
        }
    }
    // True here means that a row is shown, not that the number was found.
    m_pos = static_cast<int>(m_rows.size()) - 1;
    set(true, true, false, false);
    return true;
}

} // namespace qm::vouchers
