#pragma once

#include "sumcraft/client/ClsFunMembers.h"
#include "sumcraft/client/FunCall.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

class HeldReads;
class ItemResolver;

// One report-function object: its own connection to one account-set database, opened by
// OpenCon, and the functions that read it (SELECT only). The names a message's calls filter by
// are resolved once for that message (one ItemResolver, emptied at its end): the next message
// sees the items as they stand then, and the object keeps nothing of them between messages.
// Trapped members (OpenCon, the code lookups, DW, JF, GF, MJ, MD) catch every failure, write one
// line to the event log (the program's name, the member's tag, the number and the description)
// and answer their failure result; LastError then returns that line. The other members
// (JianZhangMonth, DF, XF, GDB, ZYB) let a failure reach the caller as a db::DbError.
class ClsFun {
public:
    ClsFun();
    ~ClsFun();
    ClsFun(const ClsFun&) = delete;
    ClsFun& operator=(const ClsFun&) = delete;

    // The functions, in their order on the bus (client/Sumcraft.ClsFun.xml), OpenCon to LastError
    // (the last trapped failure's log line; empty when the last call succeeded).
    QM_CLSFUN_MEMBERS(QM_CLSFUN_DECLARE)
    // Many numeric members at once (JF, DF, MJ, MD, GF, XF, GDB, ZYB, JianZhangMonth): each
    // call's value, or nothing when it failed or names no such member. Nothing is logged and
    // LastError stays empty: a caller meets a failure by making that call again. A batch of more
    // than kUnheldCalls calls is answered with the reads held for it, whether held or not before.
    QVector<std::optional<double>> Answers(const QVector<FunCall>& calls);
    static constexpr qsizetype kUnheldCalls = 8;
    // A batch answered a part at a time, so that the server may take other messages between the
    // parts; Answers is one such run to its end. The item names of the calls' filters, and their
    // goods and indicator groups, are all read ahead before the first answer, some thousand at a
    // time, their trees counted, and then read a part at a time; what was held for the batch, and
    // read ahead, goes with the run.
    class Answering {
    public:
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;
        // Answers the calls in order until every one is answered (true), or until `enough` says
        // so after a call (false: the run goes on later).
        bool answerOn(const std::function<bool()>& enough);
        const QVector<std::optional<double>>& values() const { return m_values; }

        static constexpr qsizetype kItemsAhead = 2'000;

    private:
        friend class ClsFun;
        Answering(ClsFun& fun, QVector<FunCall> calls);
        // Reads ahead the filter items of the calls from the next one on, kItemsAhead or more, and
        // the goods and indicator groups they name.
        void readAhead();
        ClsFun& m_fun;
        QVector<FunCall> m_calls;
        QVector<std::optional<double>> m_values;
        bool m_heldForIt = false;
        qsizetype m_readAheadTo = 0; // the calls before it read ahead
    };
    std::unique_ptr<Answering> startAnswers(QVector<FunCall> calls);
    // While held, the functions' reads are taken once and answered from memory (HeldReads): for a
    // client that asks a batch ahead and writes nothing meanwhile. OpenCon lets go of them.
    void HoldReads();
    void ReleaseReads();
    // The held reads take in the lines of vouchers the client wrote since (their AutoNums), so
    // that a client may go on asking after writing; nothing while not held.
    void ReadVouchers(const QList<int>& AutoNums);

    static constexpr int kCommandTimeoutSeconds = 30;
    static constexpr int kWorkMemoryMegabytes = 64;

private:
    db::Connection& connection();
    ItemResolver& itemResolver();
    HeldReads& reads();
    // The item columns the dimension names of the lists stand for, those that resolve.
    QStringList itemColumns(const QSet<QString>& nameLists);
    template <class T, class Body>
    T trapped(const QString& tag, T failure, Body&& body);
    template <class Body>
    auto untrapped(Body&& body) -> decltype(body());
    QString lookup(const QString& table, const QString& column, const QString& code);
    double accountValue(const QString& member, qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw);
    double periodValue(const QString& member, qint16 Year, qint16 Month, const QString& CateCode, const QString& measure,
                       const QString& item, const QString& names, const QString& values, bool flag);
    std::optional<double> answer(const FunCall& call);
    // What one message read ahead goes at its end.
    void endMessage();

    std::unique_ptr<db::Connection> m_connection;
    std::unique_ptr<ItemResolver> m_resolver;
    std::unique_ptr<HeldReads> m_reads;
    bool m_held = false;
    QString m_lastError;
};

} // namespace qm::sumcraft
