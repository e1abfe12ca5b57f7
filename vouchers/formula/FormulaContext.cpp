#include "vouchers/formula/FormulaContext.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>

namespace qm::formula {

namespace {

// Sumcraft could not open the set's database: its log line (program name, tag, number,
// description) as the failure it stands for.
FormulaFailure openFailure(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^\\[[^\\]]*\\](?:\\([^)]*\\))?(-?\\d+)(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(line);
    bool read = false;
    const int number = m.hasMatch() ? m.captured(1).toInt(&read) : 0;
    if (!read)
        return FormulaFailure{ErrorCode::Ref, line, db::DbError::kGenericFailure};
    return FormulaFailure{ErrorCode::Ref, m.captured(2), number};
}

// Adds the time from its making to its end to a total.
class Waiting {
public:
    explicit Waiting(qint64& total) : m_total(total) { m_clock.start(); }
    ~Waiting() { m_total += m_clock.nsecsElapsed(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    qint64& m_total;
    QElapsedTimer m_clock;
};

} // namespace

FormulaContext::FormulaContext() : date(gWorkDate), user(gUserName), connectionString(gZTConnStr)
{
}

FormulaContext::~FormulaContext() = default;

sumcraft::SumcraftLink& FormulaContext::link()
{
    if (!m_link) {
        auto link = std::make_unique<sumcraft::SumcraftLink>();
        link->OpenCon(connectionString);
        if (const QString failure = link->LastError(); !failure.isEmpty())
            throw openFailure(failure);
        // The context sees the books as they stood at its first call: the server may answer
        // every later call from what it read once.
        link->HoldReads();
        m_link = std::move(link);
    }
    return *m_link;
}

double FormulaContext::answer(const sumcraft::FunCall& call)
{
    const QString key = call.key();
    if (const auto it = m_numbers.constFind(key); it != m_numbers.cend())
        return *it;
    if (m_asked) {
        m_asked->push_back(call);
        return 0;
    }
    QVector<sumcraft::FunCall> calls{call};
    calls << call.sameAccount();
    ask(calls);
    if (const auto it = m_numbers.constFind(key); it != m_numbers.cend())
        return *it;
    const double value = alone(call);
    m_numbers.insert(key, value);
    return value;
}

void FormulaContext::ask(const QVector<sumcraft::FunCall>& calls)
{
    takeAnswersAhead();
    const QVector<sumcraft::FunCall> asking = unanswered(calls);
    if (asking.isEmpty())
        return;
    Waiting waiting(m_sumcraftNanoseconds);
    const QVector<std::optional<double>> answers = link().Answers(asking);
    for (qsizetype i = 0; i < asking.size() && i < answers.size(); ++i)
        if (answers.at(i))
            m_numbers.insert(asking.at(i).key(), *answers.at(i));
}

QVector<sumcraft::FunCall> FormulaContext::unanswered(const QVector<sumcraft::FunCall>& calls) const
{
    QVector<sumcraft::FunCall> asking;
    QSet<QString> keys;
    for (const sumcraft::FunCall& c : calls) {
        const QString key = c.key();
        if (!m_numbers.contains(key) && !keys.contains(key)) {
            keys.insert(key);
            asking << c;
        }
    }
    return asking;
}

void FormulaContext::takeAnswersAhead()
{
    if (!m_ahead)
        return;
    const Ahead ahead = std::move(*m_ahead);
    m_ahead.reset();
    Waiting waiting(m_sumcraftNanoseconds);
    try {
        const QVector<std::optional<double>> answers = m_link->answersOf(ahead.sent, ahead.calls.size());
        for (qsizetype i = 0; i < ahead.calls.size(); ++i)
            if (answers.at(i))
                m_numbers.insert(ahead.calls.at(i).key(), *answers.at(i));
    } catch (...) {
        // the calls are made again where they are needed and meet the failure there
    }
}

double FormulaContext::alone(const sumcraft::FunCall& call)
{
    takeAnswersAhead();
    Waiting waiting(m_sumcraftNanoseconds);
    sumcraft::SumcraftLink& l = link();
    const double value = l.number(call);
    // A trapped member's failure is in LastError; that fails the formula.
    if (call.trapped())
        if (const QString failure = l.LastError(); !failure.isEmpty())
            throw FormulaFailure{ErrorCode::Ref, failure, {}};
    return value;
}

QString FormulaContext::rememberedText(const QString& key, const std::function<QString()>& call)
{
    if (const auto it = m_texts.constFind(key); it != m_texts.cend())
        return *it;
    // Texts are not asked ahead.
    if (m_asked)
        return {};
    QString value = [&] {
        Waiting waiting(m_sumcraftNanoseconds);
        return call();
    }();
    m_texts.insert(key, value);
    return value;
}

void FormulaContext::takeVouchers(const QList<int>& autoNums)
{
    takeAnswersAhead();
    m_numbers.clear();
    if (m_link && !autoNums.isEmpty()) {
        Waiting waiting(m_sumcraftNanoseconds);
        m_link->ReadVouchers(autoNums);
    }
}

QVector<sumcraft::FunCall> FormulaContext::gathered(const std::function<void()>& evaluate)
{
    m_asked.emplace();
    try {
        evaluate();
    } catch (...) {
        // what the answers read as 0 led to; the evaluation proper goes its own way
    }
    QVector<sumcraft::FunCall> asked = std::move(*m_asked);
    m_asked.reset();
    return asked;
}

void FormulaContext::prefetch(const std::function<void()>& evaluate)
{
    const QVector<sumcraft::FunCall> asked = gathered(evaluate);
    try {
        ask(asked);
    } catch (...) {
        // the evaluation proper meets the same failure and reports it
    }
}

void FormulaContext::prefetchAhead(const std::function<void()>& evaluate)
{
    takeAnswersAhead();
    const QVector<sumcraft::FunCall> asking = unanswered(gathered(evaluate));
    if (asking.isEmpty())
        return;
    Waiting waiting(m_sumcraftNanoseconds);
    try {
        m_ahead = Ahead{asking, link().sendAnswers(asking)};
    } catch (...) {
        // the evaluation proper meets the same failure and reports it
    }
}

} // namespace qm::formula
