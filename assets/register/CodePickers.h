#pragma once

// The code pickers of the asset windows: each fills the code pick-list with its list, shows it
// and writes the chosen row into its code field, a read-only box whose text is the name and whose
// "tag" property the code; a cancelled pick leaves the field as it was. Choosing a category also
// sets the card's depreciation method and salvage rate from the category's defaults. The two
// account fields of the card take an account code, as text alone, from the account picker.

#include "assets/register/CodeLists.h"

class QComboBox;
class QLineEdit;

namespace qm::assets {

class CodePickers {
public:
    // The code of a code field.
    static QString code(const QLineEdit& field);
    static void setCode(QLineEdit& field, const QString& code, const QString& name);

    // True when a row was chosen.
    static bool pick(CodeList list, QLineEdit& field);
    static bool pickCategory(QLineEdit& field, QComboBox& methods, QLineEdit& rate);
    static bool pickAccount(QLineEdit& field);
};

} // namespace qm::assets
