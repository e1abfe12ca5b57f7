#pragma once

#include "core/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/ui/Messages.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace qm::brenvio::test {

// Rows of the central database as the site tool would add them, and a few it never would
// (disabled users, duplicate codes).
inline void addUser(db::Connection& c, const QString& code, const QString& name, const QString& password, int qx = 1)
{
    c.execute(QStringLiteral("INSERT INTO ACCOUNT (AccountID, Name, Password, qx) VALUES (?, ?, ?, ?)"),
              {code, name, core::PasswordHash::make(password), qx});
}

inline void addRights(db::Connection& c, const QString& user, const QString& set, const QStringList& rights)
{
    for (const QString& r : rights)
        c.execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"), {user, set, r});
}

inline void addSet(db::Connection& c, const QString& name, const QString& database, const QVariant& supervisor)
{
    c.execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, ?)"), {name, database, supervisor});
}

// Records every message box and answers OK; restores the previous handler when it goes.
class RecordedMessages : public ui::MessageHandler {
public:
    RecordedMessages() : m_previous(ui::setMessageHandler(this)) {}
    ~RecordedMessages() override { ui::setMessageHandler(m_previous); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    ui::Answer show(const ui::MessageRequest& request, QWidget*) override
    {
        shown.push_back(request);
        return ui::Answer::Ok;
    }

    std::vector<ui::MessageRequest> shown;

private:
    ui::MessageHandler* m_previous;
};

} // namespace qm::brenvio::test
