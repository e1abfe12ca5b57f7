/*
 * Builds document numbers from six signs: a prefix, date segments and a serial field marked by
 * "000". BHfd joins the signs into one text, pattern splits that text into head and serial width,
 * and next asks the database for the highest serial stored under the head and adds one. next only
 * reads, so without the caller's write lock two saves could be given the same number.
 */
#include "common/entry/DocumentNumber.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

namespace qm::common {

namespace {

const QString kSerialMark = QStringLiteral("000");

// Every character QString::trimmed takes for white space; none lies above the ideographic space.
const QString& whiteSpace()
{
    // Built once, then bound as the character set of rtrim and ltrim in next, so that the database
    // strips the same characters as the program.
    static const QString set = [] {
        QString out;
        for (char16_t c = 0; c <= 0x3000; ++c) {
            if (QChar(c).isSpace())
                out += QChar(c);
        }
        return out;
    }();
    return set;
}

// The longest date code at `text[pos]`, letter case ignored, with what it gives for `date`.
QString dateCode(const QString& text, qsizetype& pos, const QDate& date)
{
    const auto at = [&](const char* code) {
        const QString c = QString::fromLatin1(code);
        return text.mid(pos, c.size()).compare(c, Qt::CaseInsensitive) == 0;
    };
    const auto take = [&pos](qsizetype n, const QString& out) {
        pos += n;
        return out;
    };
    // Longer codes are tried first, or "yyyy" would be read as "yy" twice. For 2024-03-05 "yyyymm"
    // gives "202403" and "md" gives "35"; a single y is no code and stays as typed.
    if (at("yyyy"))
        return take(4, QString::number(date.year()).rightJustified(4, u'0'));
    if (at("yy"))
        return take(2, QString::number(date.year() % 100).rightJustified(2, u'0'));
    if (at("mm"))
        return take(2, QString::number(date.month()).rightJustified(2, u'0'));
    if (at("m"))
        return take(1, QString::number(date.month()));
    if (at("dd"))
        return take(2, QString::number(date.day()).rightJustified(2, u'0'));
    if (at("d"))
        return take(1, QString::number(date.day()));
    return take(1, text.mid(pos, 1));
}

} // namespace

QString DocumentNumber::formatDate(const QDate& date, const QString& sign)
{
    QString out;
    // dateCode moves pos on by at least one character, which ends the loop.
    for (qsizetype pos = 0; pos < sign.size();)
        out += dateCode(sign, pos, date);
    return out;
}

QString DocumentNumber::BHfd(const QDate& date, NumberSigns& signs)
{
    // Left at the size when no serial sign is found; then nothing is cleared and every sign goes
    // into the text.
    int serial = static_cast<int>(signs.size());
    for (int i = 0; i < static_cast<int>(signs.size()); ++i) {
        if (signs[i].contains(kSerialMark)) {
            serial = i;
            break;
        }
    }
    for (int i = serial + 1; i < static_cast<int>(signs.size()); ++i)
        signs[i].clear();
    // For 2024-03-05 the signs " xs", "-", "yyyymm", "-", "0000" and "dd" give "XS-202403-0000",
    // and the "dd" is emptied in the caller's array.
    QString out = signs[0].trimmed().toUpper();
    for (int i = 1; i < serial; ++i)
        out += signs[i] == u"-" ? signs[i] : formatDate(date, signs[i]);
    if (serial < static_cast<int>(signs.size()))
        out += signs[serial];
    return out;
}

NumberPattern DocumentNumber::pattern(const QDate& date, NumberSigns signs)
{
    NumberPattern p;
    // Works on this method's own copy of the signs, so the clearing does not reach the caller.
    p.text = BHfd(date, signs);
    const qsizetype mark = p.text.indexOf(kSerialMark);
    if (mark < 0)
        return p;
    p.head = p.text.left(mark);
    // For "XS-202403-0000" the head is "XS-202403-" and the width 4.
    p.width = static_cast<int>(p.text.size() - mark);
    return p;
}

QString DocumentNumber::preview(NumberSigns& signs, const QDate& today)
{
    return BHfd(today, signs);
}

bool DocumentNumber::hasSerialField(const QString& pattern)
{
    return pattern.contains(kSerialMark);
}

StoreValue<QString> DocumentNumber::next(db::Connection& connection, const NumberedTable& table, const QString& billType,
                                         const NumberSigns& signs, const QDate& date)
{
    const NumberPattern p = pattern(date, signs);
    if (!p.hasSerial())
        return StoreValue<QString>::refused(QStringLiteral("票据类型 [%1] 的编号缺少序号段!").arg(billType));
    // Only numbers of this pattern count: the head, then digits alone, the stored number trimmed
    // of white space as the program trims text. The highest is found by the database, which spares
    // reading every number of the type.
    const QString serial = QStringLiteral("substr(ltrim(rtrim(%1, ?), ?), ?)").arg(table.numberColumn);
    const QString& spaces = whiteSpace();
    // Values are bound in the order of the text: the two trim sets, the start of the serial, then
    // the filter. After a ten-character head the serial starts at 11. The limit of ten digits
    // keeps the cast within BIGINT.
    const qint64 highest = db::RowSet::toWholeNumber(connection.scalar(
        QStringLiteral("SELECT max(CAST(s AS BIGINT)) FROM (SELECT %1 AS s FROM %2 WHERE %3 = ? AND substr(%4, 1, ?) = ?) x "
                       "WHERE length(s) <= 10 AND %5")
            .arg(serial, table.table, table.typeColumn, table.numberColumn,
                 db::onlyDigits(connection.engine(), QStringLiteral("s"))),
        {spaces, spaces, static_cast<int>(p.head.size()) + 1, billType, static_cast<int>(p.head.size()), p.head}));
    // A stored 32766 still gives 32767; after that the head has no serial left.
    if (highest + 1 > kMaxSerial)
        return StoreValue<QString>::refused(QStringLiteral("票据类型 [%1] 的编号 %2 的序号已用完！").arg(billType, p.head));
    // Padding never cuts: with width 4, a highest of 12 gives "0013" and 9999 gives "10000".
    return StoreValue<QString>::done(p.head + QString::number(highest + 1).rightJustified(p.width, u'0'));
}

} // namespace qm::common
