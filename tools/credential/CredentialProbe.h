#pragma once

#include <QHostAddress>
#include <QString>

namespace qm::tools {

// Who answers on a credential port, told from what it sends: nothing; a program that sends no
// credential message; the credential service of another site, whose message does not read with
// this site's scrambler key as the database user it hands out; or this site's own.
class CredentialProbe {
public:
    enum class Answer { Nothing, OtherProgram, OtherSite, ThisSite };

    static Answer ask(const QHostAddress& address, quint16 port, const QString& key, const QString& user);
};

} // namespace qm::tools
