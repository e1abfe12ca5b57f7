#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qm::net {

struct SoapOperation;

// The SOAP 1.1 envelope of a call with text arguments, and the text result read from the answer.
class SoapEnvelope {
public:
    // Arguments fill the operation's parameters in order; values are written as XML text, so
    // that no value can change the envelope's structure.
    static QByteArray request(const SoapOperation& operation, const QStringList& arguments);

    // The text of the answer's one result element (empty when the operation returns nothing).
    // A SOAP fault throws NetError(Fault) with its fault string; anything else unreadable throws
    // NetError(Protocol).
    static QString result(const QByteArray& response);
};

} // namespace qm::net
