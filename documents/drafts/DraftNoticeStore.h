#pragma once

// The problem-draft notices (HPErrAsk): draft numbers announced as problem drafts, each with its
// amount and who entered or last changed it on which business date.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::documents {

struct DraftNotice {
    QString number;
    core::Money amount;
    QString user;
    QDate date;
};

class DraftNoticeStore {
public:
    explicit DraftNoticeStore(db::Connection& connection) : m_connection(connection) {}

    // Every notice, by number.
    QVector<DraftNotice> notices();
    // False, writing nothing, when the number is listed already.
    bool add(const DraftNotice& notice);
    // The amount and the stamp of a listed number.
    void change(const DraftNotice& notice);
    void remove(const QString& number);
    // The date of the notice on `number` (trimmed); none when it is not listed.
    std::optional<QDate> noticeDate(const QString& number);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
