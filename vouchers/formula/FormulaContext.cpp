#include "vouchers/formula/FormulaContext.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QRegularExpression>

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

} // namespace

FormulaContext::FormulaContext() : date(gWorkDate), user(gUserName), connectionString(gZTConnStr) {}

FormulaContext::~FormulaContext() = default;

sumcraft::SumcraftLink& FormulaContext::link()
{
    if (!m_link) {
        auto link = std::make_unique<sumcraft::SumcraftLink>();
        link->OpenCon(connectionString);
        if (const QString failure = link->LastError(); !failure.isEmpty())
            throw openFailure(failure);
        m_link = std::move(link);
    }
    return *m_link;
}

double FormulaContext::remembered(const QString& key, const std::function<double()>& call)
{
    if (const auto it = m_numbers.constFind(key); it != m_numbers.cend())
        return *it;
    if (m_asked) {
        if (!m_asked->contains(key) && batchOpen()) {
            const qsizetype at = m_link->batchSize();
            call();
            m_asked->insert(key, {at, m_link->batchSize() - at});
        }
        return 0;
    }
    const double value = call();
    m_numbers.insert(key, value);
    return value;
}

QString FormulaContext::rememberedText(const QString& key, const std::function<QString()>& call)
{
    if (const auto it = m_texts.constFind(key); it != m_texts.cend())
        return *it;
    // Texts are not asked ahead.
    if (m_asked)
        return {};
    const QString value = call();
    m_texts.insert(key, value);
    return value;
}

bool FormulaContext::batchOpen()
{
    if (m_link && m_link->batching())
        return true;
    if (m_batchRefused)
        return false;
    try {
        link().beginBatch();
        return true;
    } catch (...) {
        // the evaluation proper meets the same failure and reports it
        m_batchRefused = true;
        return false;
    }
}

void FormulaContext::prefetch(const std::function<void()>& evaluate)
{
    m_asked.emplace();
    m_batchRefused = false;
    try {
        evaluate();
    } catch (...) {
        // what the answers read as 0 led to; the evaluation proper goes its own way
    }
    const QHash<QString, Asked> asked = std::move(*m_asked);
    m_asked.reset();
    if (!m_link || !m_link->batching())
        return;
    const QVector<QDBusPendingCall> replies = m_link->endBatch();
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        const Asked& a = it.value();
        if (a.replies < 1 || a.replies > 2 || a.at + a.replies > replies.size())
            continue;
        const QDBusMessage value = replies.at(a.at).reply();
        if (value.type() != QDBusMessage::ReplyMessage || value.arguments().isEmpty())
            continue;
        if (a.replies == 2) {
            const QDBusMessage failure = replies.at(a.at + 1).reply();
            if (failure.type() != QDBusMessage::ReplyMessage || !failure.arguments().value(0).toString().isEmpty())
                continue;
        }
        m_numbers.insert(it.key(), value.arguments().constFirst().toDouble());
    }
}

} // namespace qm::formula
