#include "platform/db/DbError.h"

#include "platform/db/TextWidths.h"

namespace qm::db {

DbError::DbError(int number, const QString& description) : NumberedError(number, description)
{
}

DbError DbError::textTooLong(std::optional<int> width)
{
    return DbError(kTextTooLong, width ? QStringLiteral("输入的文字超过了允许的长度(最多 %1 个字符)，不能保存！").arg(*width)
                                       : QStringLiteral("输入的文字超过了允许的长度，不能保存！"));
}

QString DbError::wireText() const
{
    return QString::number(number()) + u':' + description();
}

std::optional<DbError> DbError::fromWireText(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    bool ok = false;
    const int number = text.left(colon).toInt(&ok);
    if (colon <= 0 || !ok)
        return std::nullopt;
    return DbError(number, text.mid(colon + 1));
}

DbError DbError::fromSql(const QSqlError& error)
{
    const QString native = error.nativeErrorCode();
    if (TextWidths::isTooLong(native, error.databaseText()))
        return textTooLong(TextWidths::reportedWidth(error.databaseText()));
    bool numeric = false;
    int number = native.toInt(&numeric);
    if (!numeric && !native.isEmpty()) {
        // PostgreSQL reports a five-character SQLSTATE; read as base 36 each state keeps its
        // own number.
        number = native.toInt(&numeric, 36);
    }
    if (!numeric)
        number = kGenericFailure;
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return DbError(number, text);
}

} // namespace qm::db
