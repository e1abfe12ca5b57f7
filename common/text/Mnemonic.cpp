/*
 * Turns a name into a short upper-case code, built letter by letter from its characters. The text
 * is normalized first, then walked by code point: a listed word gives its fixed letters, ASCII
 * letters and digits pass through, and a Han character goes through ICU, which yields its first
 * Latin letter. Characters that fit none of these add nothing. The database route reaches the
 * result through a stored procedure call instead of this walk.
 */
#include "common/text/Mnemonic.h"

#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"

#include <QHash>

#include <unicode/translit.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include <memory>

namespace qm::common {

namespace {

// Words whose common reading in bookkeeping differs from the one the transliteration gives each
// character on its own.
const QHash<QString, QString>& readings()
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("银行"), QStringLiteral("YH")}, {QStringLiteral("行业"), QStringLiteral("HY")},
        {QStringLiteral("长期"), QStringLiteral("CQ")}, {QStringLiteral("长途"), QStringLiteral("CT")},
        {QStringLiteral("会计"), QStringLiteral("KJ")}, {QStringLiteral("还款"), QStringLiteral("HK")},
        {QStringLiteral("调整"), QStringLiteral("TZ")}, {QStringLiteral("调拨"), QStringLiteral("DB")},
        {QStringLiteral("发行"), QStringLiteral("FX")}, {QStringLiteral("重庆"), QStringLiteral("CQ")},
        {QStringLiteral("单位"), QStringLiteral("DW")}, {QStringLiteral("差旅"), QStringLiteral("CL")},
    };
    return words;
}

// Counted in characters, and the upper bound of the lookup in Mnemonic::of: a longer word added to
// readings() is matched only if this grows with it.
constexpr int kLongestWord = 2;

// One transliterator per thread: ICU's instances are not meant to be shared between threads.
icu::Transliterator& hanToLatin()
{
    // The initializer runs once per thread even when ICU fails, so a failure leaves a null pointer
    // and each later call on that thread throws again without a retry.
    thread_local std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            t.reset();
        return t;
    }();
    if (!instance)
        throw std::runtime_error("ICU Han-Latin transliteration is not available");
    return *instance; // NOLINT(clang-analyzer-cplusplus.NewDelete): thread_local, freed when the thread ends, not here
}

bool isHan(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

// The result is null when the transliteration holds no ASCII letter, as for a character ICU has no
// reading for; the caller then adds nothing. Latin-ASCII has already removed tone marks, so 中
// becomes "zhong" and gives Z.
QChar initialOf(char32_t han)
{
    icu::UnicodeString s(static_cast<UChar32>(han));
    hanToLatin().transliterate(s);
    for (int i = 0; i < s.length(); ++i) {
        const char16_t c = s.charAt(i);
        if (c < 0x80 && QChar(c).isLetter())
            return QChar(c).toUpper();
    }
    return {};
}

} // namespace

QString Mnemonic::of(const QString& text)
{
    // Compatibility composition turns full-width letters and digits into ASCII ones, so "Ａ１" gives
    // "A1" just as "A1" does.
    const QString normalized = text.normalized(QString::NormalizationForm_KC);
    // Code points instead of UTF-16 units keep a Han character outside the basic plane in one
    // element.
    const QList<uint> chars = normalized.toUcs4();
    QString out;
    for (qsizetype i = 0; i < chars.size() && out.size() < kMaxLength; ++i) {
        bool matched = false;
        // Words are tried before single characters. In 中国银行, 中 and 国 start no listed word and give
        // Z and G, then 银行 gives YH: "ZGYH".
        for (int len = kLongestWord; len >= 2 && !matched; --len) {
            if (i + len > chars.size())
                continue;
            const auto word =
                readings().constFind(QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + i), len));
            if (word != readings().constEnd()) {
                out += *word;
                // Together with the loop's own increment this steps past the whole word.
                i += len - 1;
                matched = true;
            }
        }
        if (matched)
            continue;
        const char32_t c = chars.at(i);
        if (c < 0x80) {
            const QChar ascii(static_cast<char16_t>(c));
            if (ascii.isLetterOrNumber())
                out += ascii.toUpper();
        } else if (isHan(c)) {
            const QChar initial = initialOf(c);
            if (!initial.isNull())
                out += initial;
        }
    }
    // A word adds two letters at once, so a result of 29 can grow to 31 before the loop stops; the
    // cut brings it back to 30.
    return out.left(kMaxLength);
}

QString Mnemonic::fromDatabase(db::Connection& connection, const QString& name)
{
    db::ProcParams params = {{QStringLiteral("HZ"), name.trimmed()}, {QStringLiteral("ZJM"), QString(), true}};
    connection.call(QStringLiteral("gethzpy"), params);
    return db::paramValue(params, QStringLiteral("ZJM")).toString();
}

} // namespace qm::common
