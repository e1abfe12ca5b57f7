#pragma once

#include <QString>
#include <QStringList>

namespace qm::shell {

// Brenvio's answers to CheckUser as the sign-in windows read them.
class LinkAnswer {
public:
    // Asks gLink for `set`; a call that fails (Brenvio gone, its database failing) answers "".
    static QString checkUser(const QString& userCode, QString& name, const QString& password, const QString& set,
                             QStringList& rights, QString& supervisor);
    // The message for the refusals "1" to "4"; empty for any other answer.
    static QString refusal(const QString& answer);
    // A connection string: neither a refusal nor empty.
    static bool grants(const QString& answer) { return !answer.isEmpty() && refusal(answer).isEmpty(); }
};

} // namespace qm::shell
