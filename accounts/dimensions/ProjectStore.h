#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The data work of the project window: the projects (XMHS_ID) and the accounts each is opened on
// (ItemCate). A project's Lock says that accounts are attached to it.
class ProjectStore {
public:
    struct Project {
        int id = 0;
        QString name; // trimmed
        QString zjm;  // trimmed

        bool operator==(const Project&) const = default;
    };
    struct Account {
        QString code; // trimmed
        QString name; // trimmed
    };
    struct Attachment {
        int projectId = 0;
        QString code; // trimmed
        QString name; // the account's name, trimmed
    };

    explicit ProjectStore(db::Connection& connection) : m_connection(connection) {}

    QVector<Project> projects();
    // The accounts under project accounting (Category.xmhs_ID = 1).
    QVector<Account> projectAccounts();
    QVector<Attachment> attachments();
    bool accountExists(const QString& code);

    // Qitemmax plus 1, or 1 for an empty table.
    int nextId();
    QString mnemonic(const QString& name);

    // Refused (no icon) when the number or the name was taken meanwhile.
    common::StoreResult add(int id, const QString& name, const QString& zjm);
    // Finds the project by its ID; another project of the same name refuses.
    // The project of `id` as stored; none when it is gone.
    std::optional<Project> project(int id);
    // Refused with kGone when the project is gone, with db::StaleRecord's text when it no longer
    // holds what the window read, and (no icon) for a name another project has.
    common::StoreResult edit(const Project& read, const QString& name, const QString& zjm);

    // Deletion: none when the project is gone (the window reloads), else its refusals in order.
    enum class DeleteCheck { Gone, Refused, Free };
    DeleteCheck checkDelete(int id, const QString& name, QStringList& refusals);
    // The checks of checkDelete again and the delete of the project the window showed as
    // `shown` (its grid row), under one write lock: every refusal in order (kGone for a project
    // gone meanwhile, db::StaleRecord's text for one that no longer is the one shown), nothing
    // deleted then; none when it went.
    QStringList remove(const Project& shown);

    // Attaches the account to the project the tree showed as `shown` (its ID and name): refused
    // with kGone when that project went, with db::StaleRecord's text when it was renamed or
    // another took its ID (the window loads again after either), when the account is attached
    // to it already, and when the account was deleted since the window listed it.
    common::StoreResult attach(const Project& shown, const QString& code, const QString& accountText);
    // Whether the account may be detached: refused when the pair is gone, or vouchers or
    // automatic vouchers book the project on the account.
    common::StoreResult checkDetach(int id, const QString& code, const QString& accountText, const QString& projectText);
    // Detaches after the confirmation, the checks run again under the lock: a voucher booked on
    // the pair meanwhile keeps the account attached (refused), and a project gone or no longer
    // named `projectText` as the tree showed it is refused with kGone.
    common::StoreResult detach(int id, const QString& code, const QString& accountText, const QString& projectText);

    static const QString kGone; // "此项目已经不存在,将刷新数据!"

private:
    bool exists(const QString& sql, const QVariantList& params);

    db::Connection& m_connection;
};

} // namespace qm::accounts
