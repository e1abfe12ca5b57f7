#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qm::documents {

class DocumentControlBase;
struct DocumentKind;

// What sets the four entry forms apart: their window name and caption, the control they host
// (its kind gives the side and the bill classes) and the caption of their jump dialog.
struct SettlementEntrySettings {
    const char* className;
    QString caption;
    const DocumentKind& kind;
    QString jumpCaption;
    std::function<DocumentControlBase*(QWidget* parent)> makeControl;

    static const SettlementEntrySettings& receipt();      // frmshiSKinput
    static const SettlementEntrySettings& payment();      // frmshiFKinput
    static const SettlementEntrySettings& salesBill();    // frmyinSKinput
    static const SettlementEntrySettings& purchaseBill(); // frmyinFKinput
};

} // namespace qm::documents
