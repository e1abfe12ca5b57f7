#pragma once

// The problem-draft notices (HPErrAsk): draft numbers announced as problem drafts, each with its
// amount and who entered or last changed it on which business date.

#include "common/lists/StoreResult.h"
#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

struct DraftNotice {
    QString number;
    core::Money amount;
    QString user;
    QDate date;

    bool operator==(const DraftNotice&) const = default;
};

class DraftNoticeStore {
public:
    explicit DraftNoticeStore(db::Connection& connection) : m_connection(connection) {}

    // Every notice, by number.
    QVector<DraftNotice> notices();
    // Refused, writing nothing, when the number is listed already.
    common::StoreResult add(const DraftNotice& notice);
    // The amount and the stamp of the notice the window read as `read`; refused with
    // db::StaleRecord's text, writing nothing, when the stored notice no longer holds what was read.
    common::StoreResult change(const DraftNotice& read, const DraftNotice& notice);
    // Deletes the notice read as `read`, refused the same way when it moved meanwhile.
    common::StoreResult remove(const DraftNotice& read);
    // The date of the notice on `number` (trimmed); none when it is not listed.
    std::optional<QDate> noticeDate(const QString& number);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
