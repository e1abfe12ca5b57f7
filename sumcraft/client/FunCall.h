#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace qm::sumcraft {

// One call of a numeric ClsFun member as data: the member's name and its arguments in the
// member's order and bus types (years and months 16-bit), so that many calls travel in one
// message (ClsFun::Answers) and a client can remember their answers by key.
struct FunCall {
    QString member;
    QVariantList args;

    // JF, DF, MJ or MD.
    static FunCall account(const QString& member, int Month, const QString& CateCode, const QString& RMB,
                           const QString& FZHSName, const QString& FZHSValue, bool PzFw);
    // GF, XF, GDB or ZYB.
    static FunCall period(const QString& member, int Year, int Month, const QString& CateCode, const QString& measure,
                          const QString& item, const QString& names, const QString& values, bool flag);
    static FunCall openingMonth();  // JianZhangMonth

    // The member and arguments as one text.
    QString key() const;
    // A trapped member answers its failure result and keeps the failure for LastError.
    bool trapped() const;
    // An account member's other calls on the same account, measure, items and choice: both
    // sides of the balance (months 0 to 12) and of the movement (1 to 12), which the server adds
    // up from the same grouped read while its reads are held; none for the other members.
    QVector<FunCall> sameAccount() const;
};

} // namespace qm::sumcraft
