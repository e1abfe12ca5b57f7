#pragma once

#include "shell/clsMenuItem.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::shell {

// The menu-rights class: what the three list bars hold (the central menu tables) and which items
// the signed-in user (gUserCode) may use in the current account set (gZT). It keeps a central
// connection of its own, opened on the central connection string kept at sign-in; when that
// fails it writes the event log and carries on without one. Nothing is cached: every call reads
// the central database afresh.
class clsSysLogin {
public:
    clsSysLogin();
    ~clsSysLogin();
    clsSysLogin(const clsSysLogin&) = delete;
    clsSysLogin& operator=(const clsSysLogin&) = delete;

    // The groups of a group table, by MenuGroupID: identifiers and captions, pairwise.
    void MenuGroup(const QString& YWXZ, QVector<qint16>& MenuI, QStringList& MenuG);
    // The items of a group, in item order, each marked for the user, followed by one empty slot
    // (two for a group without items).
    void MenuItem(const QString& YWXZ, const QString& MenuGroupID, std::vector<std::optional<clsMenuItem>>& MenuI);
    // The key of an item whose right the user holds in the set; "" otherwise. Sets gMenuCaption.
    QString GetMenuItem(const QString& YWXZ, qint16 MGID, qint16 MIID);
    // Replaces the user's password in S_Acc_User (stored as a salted hash) when the old one matches.
    bool ChangePassword(const QString& OldPass, const QString& NewPass);

    // Whether the user holds the right of an item that carries `key` in an item table.
    bool holdsKey(const QString& YWXZ, const QString& key);
    bool connected() const { return m_conn != nullptr; }

private:
    std::unique_ptr<db::Connection> m_conn;
};

// The menu tables by bar, the only table names the class accepts.
inline const QString kFinanceGroups = QStringLiteral("DBM_G_Name");
inline const QString kFinanceItems = QStringLiteral("DBM_I_List");
inline const QString kBusinessGroups = QStringLiteral("DBM_G_YW");
inline const QString kBusinessItems = QStringLiteral("DBM_I_List_YW");
inline const QString kStatisticsGroups = QStringLiteral("DBM_G_TZ");
inline const QString kStatisticsItems = QStringLiteral("DBM_I_List_TZ");

} // namespace qm::shell
