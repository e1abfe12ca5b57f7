#pragma once

#include <QString>

namespace qm::ui {

// The shift state of a key routine: 1 Shift, 2 Ctrl, 4 Alt, added up.
inline constexpr int kShiftAlt = 4;

// The host toolbar command that Alt with a letter asks for in a voucher or document sheet: "add",
// "can", "del", "edi", "adh", "mb", "pri", "Query", "deh", "clo", and for S "add_sav" while the
// sheet holds a new unsaved entry, else "edi_sav". Empty for any other key or shift state
// (`keyCode` is the virtual-key code).
QString commandForAltKey(int keyCode, int shift, bool newEntry);

} // namespace qm::ui
