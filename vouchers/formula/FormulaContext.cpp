#include "vouchers/formula/FormulaContext.h"

#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftLink.h"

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
    const double value = call();
    m_numbers.insert(key, value);
    return value;
}

QString FormulaContext::rememberedText(const QString& key, const std::function<QString()>& call)
{
    if (const auto it = m_texts.constFind(key); it != m_texts.cend())
        return *it;
    const QString value = call();
    m_texts.insert(key, value);
    return value;
}

} // namespace qm::formula
