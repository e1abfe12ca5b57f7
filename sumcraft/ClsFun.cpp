/*
 * Answers lookups and account or period figures on one database connection, with a resolver and a
 * read cache that are created on first use and dropped whenever OpenCon runs. Single calls go
 * through trapped, which records a failure and returns a fallback value, or untrapped, which
 * rethrows it as a DbError; both clear the last error first and end the message afterwards.
 * Batches go through Answering instead: it prepares the reads, resolves names ahead in portions,
 * then answers call by call and pauses when its caller has had enough.
 */
#include "sumcraft/ClsFun.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/error/NumberedError.h"
#include "platform/log/EventLog.h"
#include "sumcraft/AccountBalances.h"
#include "sumcraft/AccountMovements.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/CodeLookups.h"
#include "sumcraft/FilterLists.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/ItemResolver.h"
#include "sumcraft/PeriodTotals.h"

#include <QScopeGuard>
#include <QSet>

namespace qm::sumcraft {

namespace {

const QString kNoTag;
const QString kFailedLookup;

// The members answer over D-Bus, whose numbers are doubles: an exact value leaves as one here.
double onTheBus(Measure value)
{
    return value.toDouble();
}

} // namespace

ClsFun::ClsFun() = default;
ClsFun::~ClsFun() = default;

db::Connection& ClsFun::connection()
{
    // Fails before the first OpenCon, and also after one with an empty connection string, which
    // only closes.
    if (!m_connection)
        throw FunErrors::notOpen();
    return *m_connection;
}

ItemResolver& ClsFun::itemResolver()
{
    if (!m_resolver)
        m_resolver = std::make_unique<ItemResolver>(connection());
    return *m_resolver;
}

HeldReads& ClsFun::reads()
{
    if (!m_reads) {
        m_reads = std::make_unique<HeldReads>(connection());
        if (m_held)
            m_reads->hold();
    }
    return *m_reads;
}

void ClsFun::HoldReads()
{
    // The flag is kept besides the call because the cache may not exist yet; reads() applies the
    // hold when it creates one.
    m_held = true;
    if (m_reads)
        m_reads->hold();
}

void ClsFun::ReleaseReads()
{
    m_held = false;
    if (m_reads)
        m_reads->release();
}

void ClsFun::ReadVouchers(const QList<int>& AutoNums)
{
    untrapped([&] {
        // Only an existing cache takes the numbers. When nothing has been read yet the call does
        // nothing, and does not need an open connection.
        if (m_reads)
            m_reads->addVouchers(AutoNums);
        return 0;
    });
}

// Ends what was kept for one message in the resolver and the cache; both objects live on for the
// next message. It must not run between the calls of a batch, which share what was read ahead.
void ClsFun::endMessage()
{
    if (m_resolver)
        m_resolver->forgetAhead();
    if (m_reads)
        m_reads->endMessage();
}

template <class T, class Body>
T ClsFun::trapped(const QString& tag, T failure, Body&& body)
{
    m_lastError.clear();
    // The guard runs on success and on failure alike, after the body has produced its value.
    const auto end = qScopeGuard([&] { endMessage(); });
    // This number stands for exceptions that carry none of their own.
    int number = db::DbError::kGenericFailure;
    QString description;
    try {
        return body();
    } catch (const error::NumberedError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    }
    // The caller sees only the fallback, so 0.0 or an empty text can be a real answer or a
    // failure. LastError tells them apart: it is empty after a success.
    m_lastError = log::programLine(tag, number, description);
    log::logProgramError(tag, number, description);
    return failure;
}

template <class Body>
auto ClsFun::untrapped(Body&& body) -> decltype(body())
{
    m_lastError.clear();
    const auto end = qScopeGuard([&] { endMessage(); });
    try {
        return body();
    } catch (const error::NumberedError& e) {
        // Whatever NumberedError or standard exception the body throws leaves as a DbError with
        // number and text. Nothing is logged here and the last error stays empty, since the caller
        // gets the failure itself.
        throw db::DbError(e.number(), e.description());
    } catch (const std::exception& e) {
        throw db::DbError(db::DbError::kGenericFailure, QString::fromLocal8Bit(e.what()));
    }
}

void ClsFun::OpenCon(const QString& ConString)
{
    trapped(kNoTag, 0, [&] {
        // The previous connection goes whatever becomes of the new one, and what was read on it.
        m_resolver.reset();
        // The resolver and the cache were built on the old connection, so they go before it does.
        // A hold does not carry over to the new connection.
        m_reads.reset();
        m_held = false;
        m_connection.reset();
        // An empty string is a plain close: it leaves no connection and reports no error.
        if (ConString.isEmpty())
            return 0;
        // If opening throws, trapped records it and m_connection stays empty, so later members
        // fail as not open.
        m_connection = db::Connection::open(ConString);
        m_connection->setCommandTimeout(kCommandTimeoutSeconds);
        // Held reads group every account's lines of the year at once.
        m_connection->setWorkMemory(kWorkMemoryMegabytes);
        return 0;
    });
}

QString ClsFun::CateName(const QString& CateCode)
{
    return trapped(kNoTag, kFailedLookup, [&] { return CodeLookups(connection()).CateName(CateCode); });
}

// Shared path of the single-column lookups. The members below fix the table and the column, and
// only the code comes from the client; a failure gives an empty text and sets LastError.
QString ClsFun::lookup(const QString& table, const QString& column, const QString& code)
{
    return trapped(kNoTag, kFailedLookup, [&] { return CodeLookups(connection()).lookup(table, column, code); });
}

QString ClsFun::PZName(const QString& CateCode)
{
    return lookup(QStringLiteral("jxcPingZhong"), QStringLiteral("Name"), CateCode);
}

QString ClsFun::Unit(const QString& CateCode)
{
    return lookup(QStringLiteral("jxcPingZhong"), QStringLiteral("Unit"), CateCode);
}

QString ClsFun::PZGg(const QString& CateCode)
{
    return lookup(QStringLiteral("jxcPingZhong"), QStringLiteral("GuiGe"), CateCode);
}

QString ClsFun::PZXh(const QString& CateCode)
{
    return lookup(QStringLiteral("jxcPingZhong"), QStringLiteral("XingHao"), CateCode);
}

QString ClsFun::tzZBName(const QString& CateCode)
{
    return lookup(QStringLiteral("sldgZHiBiao"), QStringLiteral("Name"), CateCode);
}

QString ClsFun::tzZBTJBm(const QString& CateCode)
{
    return lookup(QStringLiteral("sldgZHiBiao"), QStringLiteral("TJbm"), CateCode);
}

QString ClsFun::tzUnit(const QString& CateCode)
{
    return lookup(QStringLiteral("sldgZHiBiao"), QStringLiteral("Unit"), CateCode);
}

QString ClsFun::tzBBTJBZz(qint16, const QString& BaobiaoCode, const QString&)
{
    // The year and the flag take no part: the unit of the indicator with that code.
    return tzUnit(BaobiaoCode);
}

QString ClsFun::jxcPiaojuLXName(const QString& CateCode)
{
    return lookup(QStringLiteral("jxcPiaojuLX"), QStringLiteral("Name"), CateCode);
}

QString ClsFun::sldgBaobiaoLXName(const QString& CateCode)
{
    return lookup(QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("Name"), CateCode);
}

qint16 ClsFun::JianZhangMonth()
{
    // There is no fallback month: a failure reaches the caller as an error and cannot be mistaken
    // for an answer.
    return untrapped([&] { return CodeLookups(connection()).JianZhangMonth(); });
}

QString ClsFun::DW()
{
    return trapped(kNoTag, CodeLookups::kNotFound, [&] { return CodeLookups(connection()).DW(); });
}

// The member name carries two choices, the side and the kind of figure: JF is the debit movement,
// DF the credit movement, MJ the balance from the debit side and MD from the credit side. Any
// other name would end up as MD, so callers must pass one of these four.
double ClsFun::accountValue(const QString& member, qint16 Month, const QString& CateCode, const QString& RMB,
                            const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    ItemResolver& resolver = itemResolver();
    const bool debit = member == QStringLiteral("JF") || member == QStringLiteral("MJ");
    const AccountSide side = debit ? AccountSide::Debit : AccountSide::Credit;
    if (member == QStringLiteral("JF") || member == QStringLiteral("DF"))
        return onTheBus(AccountMovements(reads(), resolver).movement(side, Month, CateCode, RMB, FZHSName, FZHSValue, PzFw));
    return onTheBus(AccountBalances(reads(), resolver).balance(side, Month, CateCode, RMB, FZHSName, FZHSValue, PzFw));
}

// One calculation serves GF, XF, GDB and ZYB; the TotalsKind found by name carries their
// differences. The parameters `measure` and `item` take RMB and PZ for the first two, SZLX and
// tjZBMC for the others.
double ClsFun::periodValue(const QString& member, qint16 Year, qint16 Month, const QString& CateCode, const QString& measure,
                           const QString& item, const QString& names, const QString& values, bool flag)
{
    ItemResolver& resolver = itemResolver();
    const TotalsKind& kind = TotalsKind::of(member);
    return onTheBus(PeriodTotals(reads(), resolver, kind).total(Year, Month, CateCode, measure, item, names, values, flag));
}

double ClsFun::JF(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName, const QString& FZHSValue,
                  bool PzFw)
{
    return trapped(QStringLiteral("(JF)"), 0.0,
                   [&] { return accountValue(QStringLiteral("JF"), Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

// Unlike JF, which answers 0.0 when it fails, this member passes the failure to the caller.
double ClsFun::DF(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName, const QString& FZHSValue,
                  bool PzFw)
{
    return untrapped([&] { return accountValue(QStringLiteral("DF"), Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

double ClsFun::MJ(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName, const QString& FZHSValue,
                  bool PzFw)
{
    return trapped(QStringLiteral("(MJ)"), 0.0,
                   [&] { return accountValue(QStringLiteral("MJ"), Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

double ClsFun::MD(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName, const QString& FZHSValue,
                  bool PzFw)
{
    // Fails like MJ with 0.0, but the recorded line has no member tag.
    return trapped(kNoTag, 0.0,
                   [&] { return accountValue(QStringLiteral("MD"), Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

double ClsFun::GF(qint16 Year, qint16 Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                  const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return trapped(QStringLiteral("(GF)"), 0.0,
                   [&] { return periodValue(QStringLiteral("GF"), Year, Month, CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw); });
}

double ClsFun::XF(qint16 Year, qint16 Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                  const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return untrapped(
        [&] { return periodValue(QStringLiteral("XF"), Year, Month, CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw); });
}

double ClsFun::GDB(qint16 Year, qint16 Month, const QString& CateCode, const QString& SZLX, const QString& tjZBMC,
                   const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return untrapped(
        [&] { return periodValue(QStringLiteral("GDB"), Year, Month, CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw); });
}

double ClsFun::ZYB(qint16 Year, qint16 Month, const QString& CateCode, const QString& SZLX, const QString& tjZBMC,
                   const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return untrapped(
        [&] { return periodValue(QStringLiteral("ZYB"), Year, Month, CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw); });
}

// Answers one call of a batch. It bypasses trapped and untrapped, so the last error is not touched
// and the message is not ended between calls, which keeps the read-ahead alive for the next one.
// An empty result means "not answered here", for a failure as well as for an unknown member or a
// wrong number of arguments.
std::optional<double> ClsFun::answer(const FunCall& call)
{
    static const QStringList accountMembers{QStringLiteral("JF"), QStringLiteral("DF"), QStringLiteral("MJ"),
                                            QStringLiteral("MD")};
    static const QStringList periodMembers{QStringLiteral("GF"), QStringLiteral("XF"), QStringLiteral("GDB"),
                                           QStringLiteral("ZYB")};
    const QVariantList& a = call.args;
    const auto int16 = [&](int i) {
        bool ok = false;
        const int n = a.value(i).toInt(&ok);
        // The cast must give the number back: 40000 fits an int but becomes -25536 in 16 bits, so
        // it is refused. A missing or non-numeric argument is refused in the same way.
        if (!ok || n != qint16(n))
            throw FunErrors::overflow();
        return qint16(n);
    };
    const auto text = [&](int i) { return a.value(i).toString(); };
    try {
        if (accountMembers.contains(call.member) && a.size() == 6)
            return accountValue(call.member, int16(0), text(1), text(2), text(3), text(4), a.at(5).toBool());
        if (periodMembers.contains(call.member) && a.size() == 8)
            return periodValue(call.member, int16(0), int16(1), text(2), text(3), text(4), text(5), text(6), a.at(7).toBool());
        if (call.member == QStringLiteral("JianZhangMonth") && a.isEmpty())
            return CodeLookups(connection()).JianZhangMonth();
    } catch (const CallBounds::TooManyLeaves&) {
        // Too many leaves ends the whole batch instead of leaving one value empty. This handler
        // has to stand before the catch-all, which would swallow the error.
        throw CallBounds::batchOfTooManyLeaves();
    } catch (...) {
        // the client makes the call again and meets its failure there
    }
    return std::nullopt;
}

QString ClsFun::LastError()
{
    return m_lastError;
}

QStringList ClsFun::itemColumns(const QSet<QString>& nameLists)
{
    QStringList columns;
    for (const QString& list : nameLists)
        for (const QString& item : FilterLists::ListItems(list)) {
            const QString name = item.trimmed();
            try {
                // Unknown names are left out and a column named by several lists is kept once.
                if (const std::optional<QString> column = name.isEmpty() ? std::nullopt : itemResolver().AuxColumnOf(name))
                    if (!columns.contains(*column))
                        columns << *column;
            } catch (...) {
                // the function that names it meets the failure
            }
        }
    return columns;
}

QVector<std::optional<double>> ClsFun::Answers(const QVector<FunCall>& calls)
{
    const std::unique_ptr<Answering> run = startAnswers(calls);
    // The callback never asks for a pause, so a single answerOn runs through to the last call.
    run->answerOn([] { return false; });
    return run->values();
}

std::unique_ptr<ClsFun::Answering> ClsFun::startAnswers(QVector<FunCall> calls)
{
    return std::unique_ptr<Answering>(new Answering(*this, std::move(calls)));
}

// Prepares a batch: takes a hold when the batch is large enough, and tells the cache and the
// resolver what is coming. The figures themselves are left to answerOn. The ClsFun is kept by
// reference and must outlive this object.
ClsFun::Answering::Answering(ClsFun& fun, QVector<FunCall> calls) : m_fun(fun), m_calls(std::move(calls))
{
    m_fun.m_lastError.clear();
    m_values.reserve(m_calls.size());
    // Read one by one, a batch of calls would cost a read or more each: held, it costs a few.
    m_heldForIt = !m_fun.m_held && m_calls.size() > kUnheldCalls;
    // A hold that was already on is not taken over: m_heldForIt stays false then, and the
    // destructor leaves that hold in place.
    if (m_heldForIt)
        m_fun.HoldReads();
    // Without a connection the read-ahead is marked as finished. answerOn then goes straight to
    // the calls, and each of them comes back empty.
    if (!m_fun.m_connection) {
        m_readAheadTo = m_calls.size();
        return;
    }
    QSet<QString> accounts;
    QSet<QString> names;
    for (const FunCall& call : std::as_const(m_calls))
        if (call.args.size() == 6) {
            accounts.insert(call.args.at(1).toString());
            names.insert(call.args.at(3).toString());
        } else if (call.args.size() == 8) {
            PeriodTotals::expect(m_fun.reads(), call.member, call.args);
        }
    QStringList dimensions;
    for (const QString& list : std::as_const(names))
        for (const QString& name : FilterLists::ListItems(list))
            dimensions << name.trimmed();
    m_fun.itemResolver().readColumnsAhead(dimensions);
    // Distinct account codes count here, not calls: 500 calls on one account are 1, and do not by
    // themselves ask for the wide read.
    if (accounts.size() >= HeldReads::kSingleAccountReads) {
        m_fun.reads().expectManyAccounts();
        m_fun.reads().expectItemColumns(m_fun.itemColumns(names));
    }
}

ClsFun::Answering::~Answering()
{
    // Runs for a batch dropped halfway too, so a hold taken for it never outlasts it.
    if (m_heldForIt)
        m_fun.ReleaseReads();
    m_fun.endMessage();
}

// Plans one portion of the batch, from m_readAheadTo until about kItemsAhead filter items are
// gathered or the calls run out. The position is a member, so the next run continues where this
// one stopped.
void ClsFun::Answering::readAhead()
{
    QVector<AuxFilter::Lists> lists;
    QVector<std::pair<QString, AuxFilter::Lists>> periodLists; // by member
    QSet<QString> pairs;
    QHash<QString, QStringList> groups; // goods and indicator names, by tree
    qsizetype items = 0;
    for (; m_readAheadTo < m_calls.size() && items < kItemsAhead; ++m_readAheadTo) {
        const FunCall& call = m_calls.at(m_readAheadTo);
        const QVariantList& a = call.args;
        const bool period = a.size() == 8;
        // "无" in the item argument names no group, so there is no tree to plan for it.
        if (period && a.at(4).toString() != QStringLiteral("无"))
            groups[TotalsKind::of(call.member).treeTable] << a.at(4).toString();
        // The filter pairs of the account members, and the period members' by family.
        const qsizetype at = a.size() == 6 ? 3 : period ? 5 : -1;
        if (at < 0 || a.at(at).toString().isEmpty())
            continue;
        const AuxFilter::Lists l{a.at(at).toString(), a.at(at + 1).toString()};
        // Period members with the same master and part share a family, so equal lists among them
        // are planned once. Account members have an empty family.
        const QString family =
            period ? TotalsKind::of(call.member).master + QString::number(TotalsKind::of(call.member).part.value_or(-1))
                   : QString();
        // The separator keeps pairs apart that would otherwise join to the same text, such as "a"
        // with "bc" and "ab" with "c". Only new pairs count towards the portion.
        if (const QString pair = family + QChar(0x1f) + l.names + QChar(0x1f) + l.values; !pairs.contains(pair)) {
            pairs.insert(pair);
            if (period)
                periodLists.push_back({call.member, l});
            else
                lists << l;
            items += FilterLists::CountListItems(l.names);
        }
    }
    AuxFilter::readAhead(m_fun.itemResolver(), lists);
    for (const auto& [member, l] : std::as_const(periodLists))
        PeriodTotals(m_fun.reads(), m_fun.itemResolver(), TotalsKind::of(member)).planFiltersAhead(l.names, l.values);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        m_fun.itemResolver().planGroupsAhead(it.key(), it.value());
}

// Does the batch in steps and returns false when `enough` stopped it, true when all values are
// there. Progress is kept in m_readAheadTo, the resolver and m_values, so calling it again resumes
// the work.
bool ClsFun::Answering::answerOn(const std::function<bool()>& enough)
{
    try {
        // Every name of the batch is read ahead, and the trees below its groups counted, before
        // the first answer: a batch beyond the bound is refused before any of it is worked on. The
        // trees then come a part at a time, others let in between.
        while (m_readAheadTo < m_calls.size()) {
            // The work comes before the question, so each run gets at least one portion further
            // even if `enough` is true at once.
            readAhead();
            if (enough())
                return false;
        }
        // The pointer is tested directly because a batch without a connection has no resolver, and
        // itemResolver() would throw here.
        while (m_fun.m_resolver && m_fun.m_resolver->readAheadPart())
            if (enough())
                return false;
    } catch (const CallBounds::TooManyLeaves&) {
        throw CallBounds::batchOfTooManyLeaves();
    }
    while (m_values.size() < m_calls.size()) {
        // The number of values so far is the index of the next call, so each value, empty ones
        // included, stays at the place of its call.
        m_values << m_fun.answer(m_calls.at(m_values.size()));
        // After the last value `enough` is no longer asked: a finished batch returns true, not a
        // pause with nothing left to do.
        if (m_values.size() < m_calls.size() && enough())
            return false;
    }
    return true;
}

} // namespace qm::sumcraft
