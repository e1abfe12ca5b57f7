#pragma once

#include <QString>

#include <optional>

namespace qm::shell {

// A bill type picked for document entry: its code and the name of its class ("应收", "收款",
// "应付", "付款" or "其他").
struct EntryBillType {
    QString code;
    QString className;
};

// The document-entry chooser FrmSupportDJ as the business toolbar's 单据录入 and the background
// panel use it: shown modally with "选入" and "关闭" enabled, read, and unloaded; nothing when it
// was closed without a choice.
class EntryBillTypeChooser {
public:
    static std::optional<EntryBillType> choose();
};

} // namespace qm::shell
