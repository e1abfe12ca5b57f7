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
    void OpenCon(const QString& ConString);
    QString CateName(const QString& CateCode);
    QString PZName(const QString& CateCode);
    QString Unit(const QString& CateCode);
    QString PZGg(const QString& CateCode);
    QString PZXh(const QString& CateCode);
    QString tzZBName(const QString& CateCode);
    QString tzZBTJBm(const QString& CateCode);
    QString tzUnit(const QString& CateCode);
    QString tzBBTJBZz(short Year, const QString& BaobiaoCode, const QString& TJBZ);
    QString jxcPiaojuLXName(const QString& CateCode);
    QString sldgBaobiaoLXName(const QString& CateCode);
    short JianZhangMonth();
    QString DW();
    double JF(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
              const QString& FZHSValue, bool PzFw);
    double GF(short Year, short Month, const QString& CateCode, const QString& RMB, const QString& PZ,
              const QString& FZHSName, const QString& FZHSValue, bool PzFw);
    double DF(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
              const QString& FZHSValue, bool PzFw);
    double XF(short Year, short Month, const QString& CateCode, const QString& RMB, const QString& PZ,
              const QString& FZHSName, const QString& FZHSValue, bool PzFw);
    double GDB(short Year, short Month, const QString& CateCode, const QString& SZLX, const QString& tjZBMC,
               const QString& FZBZName, const QString& FZBZValue, bool ZBFw);
    double ZYB(short Year, short Month, const QString& CateCode, const QString& SZLX, const QString& tjZBMC,
               const QString& FZBZName, const QString& FZBZValue, bool ZBFw);
    double MJ(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
              const QString& FZHSValue, bool PzFw);
    double MD(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
              const QString& FZHSValue, bool PzFw);
    QString LastError();
    QList<double> Answers(const QList<int>& Members, const QList<int>& ArgumentCounts, const QByteArray& Kinds,
                          const QList<int>& Arguments, const QStringList& Texts, QList<bool>& Answered);
    void HoldReads();
    void ReleaseReads();
    void ReadVouchers(const QList<int>& AutoNums);
    void Release();

private:
    // Runs a member for its owner; anyone else, and a failure, get an error reply.
    template <class Body> auto serve(Body&& body) -> decltype(body());
    bool fromOwner();

    ClsFun m_fun;
    QString m_owner;
};

} // namespace qm::sumcraft
