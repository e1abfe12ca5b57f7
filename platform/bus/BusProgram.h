#pragma once

#include <QDBusMessage>
#include <QString>

namespace qm::bus {

// A program of the system that serves the session on the D-Bus session bus (Brenvio, Sumcraft), as
// its clients reach it: started from the program folder when its name is not on the bus, and, when
// it was ending just as a client came, waited for until it has gone and started anew.
class BusProgram {
public:
    struct Description {
        QString serviceName;     // the name it takes on the bus
        QString programName;     // its file in the program folder
        QString unreachable;     // the start of the message when it can't be reached
        QString endingErrorName; // the error it answers while it ends
        int restarts;            // how often a client starts it anew after finding it ending
    };

    explicit BusProgram(Description description);

    // The program's file: in QUILLMARK_APPDIR, or beside the running program.
    static QString programPath(const QString& programName);
    QString programPath() const { return programPath(m_d.programName); }

    // Sends `request` (the client's first call) to the running program, starting it when needed.
    // The reply, an error reply included, goes back to the caller; a program that can't be started
    // or doesn't come up is a db::DbError.
    QDBusMessage attach(const QDBusMessage& request, int timeoutMs) const;

private:
    bool registered() const;
    bool waitFor(bool present, int timeoutMs) const;
    void ensureRunning() const;
    [[noreturn]] void unreachable(const QString& why) const;

    Description m_d;
};

} // namespace qm::bus
