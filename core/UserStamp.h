#pragma once

// The user stamp kept in maker, auditor, poster and owner columns: the user code followed by the
// user name in square brackets, "code[name]".

#include <QString>

namespace qm::core {

QString userStamp(const QString& code, const QString& name);
// The text before the first "[" (the whole stamp when it has none), trimmed.
QString stampCode(const QString& stamp);
// The name as printouts show it: the text after the first "[" up to the stamp's last character
// (its closing "]"), empty when that "[" ends the stamp; a stamp without "[" is a name itself.
QString stampName(const QString& stamp);

} // namespace qm::core
