#pragma once

#include "accounts/chart/AccountClasses.h"
#include "accounts/chart/AccountReader.h"
#include "accounts/chart/AccountRecord.h"
#include "common/masters/CodedEditorStore.h"

#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

using common::EditMode;

// Parts of the editor that the use of an account locks, so that its stored settings stay as they
// are (true = locked).
struct EditorLocks {
    bool quantity = false;   // frame FNumber
    bool journal = false;    // frame fraReJiZ
    bool draft = false;      // frame fraFuZhuKZ
    bool accounting = false; // frame Fpro
    bool detail = false;     // box Detail
    bool direction = false;  // frame FSurDir
    bool partner = false;    // box Cpro(0)
};

// The parts of the editor that were enabled when the user saved; only these are written.
struct EditorParts {
    bool quantity = true;
    bool detail = true;
    bool direction = true;
    bool journal = true;
    bool draft = true;
    bool accounting = true;
    bool partner = true; // box Cpro(0), written with the accounting part

    void removeLocked(const EditorLocks& locks);
};

// What the editor shows after SetCateCode.
struct EditorPreparation {
    QString caption;
    bool codeEditable = true;
    int codeMaxLength = 0;         // 0: no limit
    std::optional<AccountRow> row; // the parent (add) or the account (edit)
    QString proposedCode;          // add under a parent: shown, not reserved
    bool draftAvailable = true;    // "汇票管理" may be ticked
    EditorLocks locks;
};

// A save request: the mode, the SetCateCode code and what the boxes hold.
struct AccountDraft {
    EditMode mode = EditMode::Add;
    QString cateCode;         // the parent (add), the account (edit), empty for a first-level add
    AccountSettings settings; // settings.code is read for a first-level add only
    EditorParts parts;
    db::ReadStamp read; // an edit: the account as the editor read it (CodedEditorStore::asRead)
};

// The code the account was saved under, or the refusal.
using SaveResult = common::CodedSaveResult;

// The data work of the account editor: preparing it, the usage locks, numbering and saving. A
// save is one write-locked transaction: numbering, the account row and, on a rename, the paths of
// its sub-accounts go in together or not at all.
class AccountEditorStore {
public:
    explicit AccountEditorStore(db::Connection& connection);

    QVector<AccountClass> classes();
    const QVector<schema::Dimension>& dimensions() const { return m_reader.dimensions(); }
    std::optional<AccountRow> find(const QString& code) { return m_reader.find(code); }

    EditorPreparation prepare(const QString& cateCode, EditMode mode);
    EditorLocks usageLocks(const AccountRow& account);
    // The mnemonic of a name, from the database procedure that every mnemonic comes from.
    QString mnemonic(const QString& name);
    SaveResult save(const AccountDraft& draft);

private:
    SaveResult add(const AccountDraft& draft, const QString& name);
    SaveResult edit(const AccountDraft& draft, const QString& name);
    std::optional<QString> draftAccount();
    common::StoreResult checkDraftFlag(const AccountDraft& draft, const QString& code);

    db::Connection& m_connection;
    AccountReader m_reader;
};

} // namespace qm::accounts
