#pragma once

// The data work of the bill-type editor (FrmPiaojuLXChild): preparing it, the use of a type by
// documents, numbering and saving. A save is one write-locked transaction: the serial, the type
// row and, on a rename, the paths below it go in together or not at all; a refusal writes nothing.

#include "common/entry/DocumentNumber.h"
#include "common/masters/CodedEditorStore.h"
#include "documents/common/BillTypeRecord.h"

#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

using common::EditMode;
using common::StoreResult;

// A dimension row of the editor: its switch, and which option is selected (none, 主记录 or 子记录).
struct DimensionChoice {
    bool on = false;
    std::optional<bool> header;
};

// What the editor holds when the user saves; the *Enabled members say which frames were enabled.
struct BillTypeDraft {
    EditMode mode = EditMode::Add;
    QString cateCode;   // the parent (add), the type (edit), empty for a first-level add
    db::ReadStamp read; // an edit: the type as the editor read it (CodedEditorStore::asRead)
    QString code;       // typed, for a first-level add only
    QString name;
    QString zjm;
    std::optional<int> type; // the class selected
    bool detail = false;
    bool detailEnabled = true;
    bool quantity = false;
    QString unit;
    bool numberEnabled = true; // frame FNumber
    common::NumberSigns signs;
    bool ypjs = false;
    bool dimensionsEnabled = true;       // frame Fpro
    QVector<DimensionChoice> dimensions; // in the order of the reader's dimension slots
};

using BillTypeSaveResult = common::CodedSaveResult;

struct BillTypePreparation {
    QString caption;
    bool codeEditable = true;
    int codeMaxLength = 0;
    std::optional<BillTypeRecord> row; // the parent (add) or the type (edit)
    QString proposedCode;              // shown, not reserved
    bool inUse = false;                // edit: documents name the type
    QString inUseMessage;
};

class BillTypeEditorStore {
public:
    static const QString kDefaultCaption; // "应收(付)票据类型编辑"

    explicit BillTypeEditorStore(db::Connection& connection);

    const QVector<BillTypeDimension>& dimensionSlots() const { return m_reader.dimensionSlots(); }
    std::optional<BillTypeRecord> find(const QString& code) { return m_reader.find(code); }
    // The classes (jxcPjType) by ID: (ID, trimmed name).
    QVector<QPair<int, QString>> classes();

    BillTypePreparation prepare(const QString& cateCode, EditMode mode);
    bool inUse(const QString& code);
    bool hasSubTypes(const QString& code);
    QString mnemonic(const QString& name);

    // The checks on the inputs alone, in the editor's order; nothing is read.
    static StoreResult checkInputs(const BillTypeDraft& draft, const QVector<BillTypeDimension>& dimSlots);
    BillTypeSaveResult save(const BillTypeDraft& draft);

private:
    BillTypeSaveResult add(const BillTypeDraft& draft, const QString& name);
    BillTypeSaveResult edit(const BillTypeDraft& draft, const QString& name);
    QString pathUnder(const QString& parentCode, const QString& name);
    std::optional<QString> pathHolder(const QString& path);
    common::Assignments settings(const BillTypeDraft& draft, const QString& code);

    db::Connection& m_connection;
    BillTypeReader m_reader;
};

} // namespace qm::documents
