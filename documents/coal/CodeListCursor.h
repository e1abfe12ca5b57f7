#pragma once

// The code lists of the coal documents that can be changed: settlement, stock-movement and
// sales or purchase methods. A document positions one on an ID or a name and reads ID and
// MingCheng; the writers add, rename and delete entries of the list.

#include "common/lists/StoreResult.h"
#include "common/lists/ItemLookupCursor.h"

namespace qm::documents {

struct CodeListKind {
    common::ItemLookupKind lookup;
    QString mnemonicColumn; // loaded into ZJM and written back; empty: ZJM is the caller's
    bool databaseKey;       // the database gives the key; otherwise the largest + 1
};

class CodeListCursor : public common::ItemLookupCursor {
public:
    QString ZJM; // the mnemonic

    // A new entry of ZJM (where the list keeps one) and MingCheng, then loaded.
    bool AddNew();
    // ZJM (where kept) and MingCheng into the current entry; the variables are not reloaded.
    // Yields false without an open list; refused with coal::changedMeanwhile(), nothing written,
    // when the entry moved since it was read.
    common::StoreValue<bool> Modfiy();
    // The entry whose ID is held in ID; the cursor then stands on nothing. Yields false when there
    // is none; when the cursor stands on it, one changed since it was read is refused with
    // coal::changedMeanwhile(), nothing deleted.
    common::StoreValue<bool> Delete();

protected:
    explicit CodeListCursor(const CodeListKind& kind);
    void refreshExtra() override;

private:
    QString entryQuery() const;
    const CodeListKind& m_list;
};

// Settlement methods (jxcJieSuanFS); names load as stored.
class clsJSFS : public CodeListCursor {
public:
    clsJSFS();
};

// Stock-movement methods (DBCRK_FS; PreItem 1 inbound, 2 outbound).
class ClsCRKFS : public CodeListCursor {
public:
    ClsCRKFS();
};

// Sales and purchase methods (XHFS_ID).
class clsJHXZ : public CodeListCursor {
public:
    clsJHXZ();
};

} // namespace qm::documents
