#pragma once

// The statistical sheets of the account set: the entry list of a type, a header read afresh, and
// the three writes. Each write is one transaction under the write lock: the key and the number are
// taken there, and the stored header is checked again just before an edit or a delete, so that
// two workstations never share a key or a number and nobody writes over an audit made meanwhile.
// An edit or a delete also compares the whole stored sheet with what the window read (asRead), so
// that a change another workstation saved meanwhile is never written over; a new sheet is stored
// only in the layout its type still has, and every line names an indicator that still exists.
// A refusal (a month not open, a sheet audited by another, a sheet, its type or an indicator
// changed or deleted meanwhile) is the store result the window shows; every other failure is a
// NumberedError shown as "错误" + number + ":" + description. Nothing is written on either.

#include "common/entry/DocumentNumber.h"
#include "common/lists/StoreResult.h"
#include "statistics/entry/SaveStrategy.h"
#include "statistics/sheet/SheetModel.h"

#include "platform/db/DbError.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <exception>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

// One sheet as the entry lists show it.
struct SheetListRow {
    int key = 0;    // AutoNum
    QString number; // 报表编号
    QDate date;     // 报表日期
    QString typeCode;
    int categoryId = 0; // BBLB_FZ
    int flagId = 0;     // tjBz_FZ
    QString maker;      // 制单员
    bool audited = false;
    QString auditor; // 审核员
    QDate auditDate;
};

class SheetStore {
public:
    static const QString kEditLocked;    // "该报表已审核，不能编辑！"
    static const QString kDeleteLocked;  // "该报表已审核，不能删除！"
    static const QString kChanged;       // "该报表已被其他用户修改，请重新打开。"
    static const QString kLayoutChanged; // the type's layout or groupings changed since the sheet was opened
    // An indicator or flag a line names was deleted since it was picked: "指标 [name] ...".
    static QString indicatorGone(const QString& name);
    static constexpr int kMaxKey = 32767;

    explicit SheetStore(db::Connection& connection) : m_connection(connection) {}

    // The numbered sheets of detail type `code` dated from January of the business year up to the
    // end of the business month, unaudited or audited with a stamp; by number.
    QVector<SheetListRow> entryList(const QString& code, const QDate& workDate);
    // The stored header of `key`, whatever the lists' conditions; nothing when it is gone.
    std::optional<SheetListRow> header(int key);
    // How many rows the stored sheet `key` has (its printout's lines).
    int rowCount(int key);
    // The stored sheet (header and lines) as the window reads it to show it; an edit or a delete
    // goes through only while the sheet still holds it.
    db::ReadStamp asRead(int key);

    struct Saved {
        int key = 0;
        QString number;
    };
    // A new sheet of the model's type and date, under the next key and the next number of its
    // type and head, audited by its maker; refused with kLayoutChanged when the type's layout or
    // groupings are no longer the model's, and with common::entryRecordGoneText() when the type is
    // gone.
    common::StoreValue<Saved> addSave(const SheetModel& model, const SaveStrategy& strategy);
    // The sheet of the model's key written anew, its key, number and type kept; yields the number.
    // Refused with kChanged when the stored sheet no longer holds `read`, with
    // common::entryRecordGoneText() when it is gone; the book months are not compared, so a sheet
    // of a closed month can still be corrected.
    common::StoreValue<QString> editSave(const SheetModel& model, const SaveStrategy& strategy, const db::ReadStamp& read);
    // The sheet's rows, then its header; refused when its month is closed or it moved. A sheet
    // deleted meanwhile is done: it is gone, as the delete asked.
    common::StoreResult remove(int key, const db::ReadStamp& read);

    // The header totals of a sheet that quantifies: the totals rule applied to the rows as they
    // will be stored, every value column a row does not open counting 0.
    static SheetTotals storedTotals(const SheetModel& model);
    // What the user is shown for a failed write: a refusal's own message, any other failure as
    // "错误" + number + ":" + description.
    static QString failureText(const std::exception& failure);

private:
    // The write of addSave, under the lock.
    common::StoreValue<Saved> add(const SheetModel& model, const SaveStrategy& strategy, const common::NumberSigns& signs);
    common::StoreResult checkPeriod(const QDate& date);
    int nextKey();
    // Refused with `lockedMessage` when someone other than its maker has audited the stored sheet.
    static common::StoreResult unlocked(const SheetListRow& stored, const QString& lockedMessage);
    // Under the lock: the type still lays its sheets out as the model (refused with
    // kLayoutChanged), and every indicator and flag the model names still exists (db::StaleRecord
    // with indicatorGone otherwise, met at the write's boundary).
    common::StoreResult checkLayout(const SheetModel& model);
    void checkNames(const SheetModel& model);
    // The header of a new sheet, or over the stored one (db::StaleRecord with
    // common::entryRecordGoneText() when none is stored, met at the write's boundary).
    void writeHeader(int key, const SheetModel& model, bool add, const QString& number);
    void writeRows(int key, const SheetModel& model, const SaveStrategy& strategy);

    db::Connection& m_connection;
};

} // namespace qm::statistics
