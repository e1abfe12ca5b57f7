#pragma once

#include "sumcraft/ClsFun.h"

#include <QDBusContext>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qm::sumcraft {

// One ClsFun object served on the bus at a path of its own, for the client that created it, through
// the adaptor generated from the interface description (client/Sumcraft.ClsFun.xml), which calls
// the members below. A failure of an untrapped member goes back as an error reply with its number
// and description.
class ClsFunObject : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    ClsFunObject(QString owner, QObject* parent = nullptr);

    const QString& owner() const { return m_owner; }

signals:
    void released();

public:
    // The functions, each forwarded to ClsFun.
    QM_CLSFUN_MEMBERS(QM_CLSFUN_DECLARE)
    QList<double> Answers(const QList<int>& Members, const QList<int>& ArgumentCounts, const QByteArray& Kinds,
                          const QList<int>& Arguments, const QStringList& Texts, QList<bool>& Answered);
    void HoldReads();
    void ReleaseReads();
    void ReadVouchers(const QList<int>& AutoNums);
    void Release();

private:
    // Runs a member for its owner; anyone else, and a failure, get an error reply.
    template <class Body>
    auto serve(Body&& body) -> decltype(body());
    bool fromOwner();

    ClsFun m_fun;
    QString m_owner;
};

} // namespace qm::sumcraft
