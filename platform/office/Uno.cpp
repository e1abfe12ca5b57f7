/*
 * Carries Qt paths, argument lists and UNO exception texts across the border between Qt and the
 * office.
 */
#include "platform/office/Uno.h"

#include <QUrl>

namespace qm::office::uno {

rtl::OUString fileUrl(const QString& path)
{
    return toOU(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

Sequence<css::beans::PropertyValue> properties(std::initializer_list<std::pair<const char*, Any>> values)
{
    Sequence<css::beans::PropertyValue> result(static_cast<sal_Int32>(values.size()));
    css::beans::PropertyValue* out = result.getArray();
    for (const auto& [name, value] : values) {
        out->Name = rtl::OUString::createFromAscii(name);
        out->Value = value;
        ++out;
    }
    return result;
}

QString describe(const css::uno::Exception& e)
{
    QString text = toQ(e.Message);
    // Cut at the last match, so an earlier " at ./" within the message itself is kept; without a
    // match the text is only trimmed.
    const qsizetype at = text.lastIndexOf(QStringLiteral(" at ./"));
    if (at >= 0)
        text.truncate(at);
    return text.trimmed();
}

} // namespace qm::office::uno
