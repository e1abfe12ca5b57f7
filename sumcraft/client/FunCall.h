#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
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
    static FunCall account(const QString& member, int Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                           const QString& FZHSValue, bool PzFw);
    // GF, XF, GDB or ZYB.
    static FunCall period(const QString& member, int Year, int Month, const QString& CateCode, const QString& measure,
                          const QString& item, const QString& names, const QString& values, bool flag);
    static FunCall openingMonth(); // JianZhangMonth

    // The member and arguments as one text.
    QString key() const;
    // A trapped member answers its failure result and keeps the failure for LastError.
    bool trapped() const;
    // An account member's other calls on the same account, measure, items and choice: both
    // sides of the balance (months 0 to 12) and of the movement (1 to 12), which the server adds
    // up from the same grouped read while its reads are held; none for the other members.
    QVector<FunCall> sameAccount() const;
};

// Many calls as one message carries them (ClsFun's Answers), in arrays of plain values rather
// than one variant an argument: call i is member texts[members[i]] with the next counts[i]
// arguments; each argument's kind is 'n' (16-bit), 'b' (a truth value, 0 or 1) or 's' (a text,
// the index of one of the distinct texts), and its value is in values.
struct FunBatch {
    QList<int> members;
    QList<int> counts;
    QByteArray kinds;
    QList<int> values;
    QStringList texts;

    // Throws DbError for an argument of another type.
    static FunBatch of(const QVector<FunCall>& calls);
    // The calls again; throws DbError for a batch whose parts do not fit together.
    QVector<FunCall> calls() const;
};

} // namespace qm::sumcraft
