#pragma once

#include "common/pickers/PickerChoices.h"
#include "documents/goods/GoodsQuery.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm::documents {

using common::ItemChoice;

// A bill type chosen in the template picker.
struct BillTypeChoice {
    QString code;
    QString name;
};

// The shared modal windows a document control asks: each call loads the window, presets it,
// shows it modal, reads it back and unloads it. The control takes them through this service so
// that tests can script the answers.
class DocumentPickers {
public:
    virtual ~DocumentPickers() = default;

    // FrmSupportYSF with "xz" and "clo" enabled, the class condition in Text2 and `preselect`
    // preselected; nothing unless a template was chosen.
    virtual std::optional<BillTypeChoice> chooseBillType(const QString& condition, const QString& preselect) = 0;
    // FrmSupport through GridInitialze(index, cateCode, indexName), the project list whole; nothing
    // unless a row was chosen.
    virtual std::optional<ItemChoice> pickSupportItem(const QString& index, const QString& cateCode,
                                                      const QString& indexName) = 0;
    // FrmProdacts under `condition`: the chosen row's cells by column number; nothing when closed.
    virtual std::optional<QStringList> chooseGoods(const GoodsCondition& condition) = 0;
};

// The service over the real windows.
DocumentPickers& defaultDocumentPickers();

} // namespace qm::documents
