#pragma once

#include <QString>

#include <stdexcept>

namespace qm::net {

// A failure of a web-service call, a download or an unpacking. The kind tells callers apart what
// they report differently (a download that failed, a package that can't be read, a user's cancel).
class NetError : public std::runtime_error {
public:
    enum class Kind {
        Network,   // the server can't be reached or the transfer broke off
        Protocol,  // the answer is not what the service description promises
        Fault,     // the service answered with a SOAP fault
        Cancelled, // the caller gave up waiting
        File,      // a local file can't be written
        Archive,   // the package can't be read completely or names nothing to unpack
        Signature, // the package lacks a valid signature by the site's update-signing key
    };

    NetError(Kind kind, const QString& description, int number = 0);

    Kind kind() const { return m_kind; }
    int number() const { return m_number; } // the transport's or HTTP's own code, 0 when none
    const QString& description() const { return m_description; }

private:
    Kind m_kind;
    int m_number;
    QString m_description;
};

} // namespace qm::net
