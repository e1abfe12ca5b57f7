#pragma once

#include "platform/db/RowSet.h"

#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace qm::core {

// Brenvio's ClsMain as Quillmark holds it in gLink. Brenvio is a program of its own that serves
// every Quillmark of the session on the D-Bus session bus; an object of this class is one of its
// clients. Creating the first client starts Brenvio when it is not running and waits while it
// fetches the database credentials; Brenvio ends when its last client is gone.
// Every failure of a call reaches the caller as a db::DbError: the database's own number and
// description when the database failed inside Brenvio, a generic failure when Brenvio could not
// be reached.
class BrenvioLink {
public:
    BrenvioLink();
    ~BrenvioLink();
    BrenvioLink(const BrenvioLink&) = delete;
    BrenvioLink& operator=(const BrenvioLink&) = delete;

    // A read query on the central database, every row returned.
    db::RowSet GetUserTable(const QString& Temp);
    // 0 changed, 1 failure, 2 wrong old password, 3 no enabled user with that code.
    qint16 ChangeMM(const QString& UserID, const QString& OldMM, const QString& NewMM);
    // The account-set names; none without a central link.
    std::optional<db::RowSet> ZhangTao();
    // "1" no central link, "2" wrong user or password, "3" no right in the set, "4" no such set,
    // otherwise a connection string. Name, QX and KJZG are written as the result allows.
    QString CheckUser(const QString& UserID, QString& Name, const QString& password, const QString& ZhangTao, QStringList& QX,
                      QString& KJZG);

    // The program started when Brenvio is not on the bus.
    static QString programPath();

private:
    QDBusMessage call(const QString& method, const QVariantList& args, int timeoutMs);
    void attach();

    uint m_cookie = 0;
};

} // namespace qm::core
