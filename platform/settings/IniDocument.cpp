/*
 * Turns the bytes of an INI file into lines of text, answers lookups on them and turns them back
 * into bytes. parse picks the encoding and the line end and keeps both for serialize; the lines
 * are held without their ends. Nothing is indexed: lookups scan the lines on each call, so a line
 * number from findSection or findKey holds only until the next change. headerName and entry decide
 * what a line means, and lookups and edits rest on them.
 */
#include "platform/settings/IniDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qm::settings {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value)
{
    // A lone quote character must not count as both ends of a pair, hence the minimum of two.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    // QStringDecoder decodes only when its result is turned into a QString, so this variable must
    // stay for hasError to have seen the bytes.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

// Byte-order marks decide first. Plain ASCII passes the UTF-8 check, so GBK is chosen only when
// the bytes can't be UTF-8.
IniDocument IniDocument::parse(const QByteArray& bytes)
{
    IniDocument doc;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.m_encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        doc.m_encoding = Encoding::Utf16Le;
        QStringDecoder decoder(QStringConverter::Utf16LE);
        text = decoder.decode(bytes.mid(2));
    } else if (isValidUtf8(bytes)) {
        text = QString::fromUtf8(bytes);
    } else {
        doc.m_encoding = Encoding::Gbk;
        QStringDecoder decoder("GBK");
        text = decoder.decode(bytes);
    }
    // One CRLF pair anywhere selects CRLF for the whole document on writing.
    if (text.contains(QStringLiteral("\r\n")))
        doc.m_lineEnd = QStringLiteral("\r\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // "A\nB\n" splits into A, B and an empty piece, which is dropped because the flag already
    // records the final line end; "A\nB" has none to drop.
    doc.m_endsWithLineEnd = text.isEmpty() || text.endsWith(u'\n');
    if (!text.isEmpty()) {
        doc.m_lines = text.split(u'\n');
        if (doc.m_endsWithLineEnd)
            doc.m_lines.removeLast();
    }
    return doc;
}

QByteArray IniDocument::serialize() const
{
    QString text = m_lines.join(m_lineEnd);
    if (m_endsWithLineEnd && !m_lines.isEmpty())
        text += m_lineEnd;
    switch (m_encoding) {
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Utf8Bom: return "\xEF\xBB\xBF" + text.toUtf8();
    case Encoding::Utf16Le: {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        return "\xFF\xFE" + QByteArray(encoder.encode(text));
    }
    case Encoding::Gbk: {
        // GB18030 writes every GBK character as GBK does and loses none of the others.
        QStringEncoder encoder("GB18030");
        return encoder.encode(text);
    }
    }
    return {};
}

std::optional<QString> IniDocument::headerName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    // A missing bracket is tolerated: "[A" gives A. "[A] x" also gives A, and "[]" gives an empty
    // name, which is still a header.
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (const QString& line : m_lines)
        if (auto name = headerName(line); name && !names.contains(*name, Qt::CaseInsensitive))
            names.append(*name);
    return names;
}

qsizetype IniDocument::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (auto name = headerName(m_lines.at(i)); name && sameName(*name, section))
            return i;
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines.at(i)))
        ++i;
    return i;
}

std::optional<IniDocument::Entry> IniDocument::entry(qsizetype line) const
{
    const QString t = m_lines.at(line).trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return Entry{t, QString()};
    // Only the first equals sign splits, so "a=b=c" has the value "b=c". Quotes go after trimming,
    // which keeps the blanks inside them.
    return Entry{t.left(eq).trimmed(), unquoted(t.mid(eq + 1).trimmed())};
}

qsizetype IniDocument::findKey(qsizetype header, const QString& key) const
{
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (auto e = entry(i); e && sameName(e->key, key))
            return i;
    return -1;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const qsizetype header = findSection(section);
    if (header < 0) {
        m_lines.append(u'[' + section + u']');
        m_lines.append(key + u'=' + value);
        m_endsWithLineEnd = true;
        return;
    }
    if (const qsizetype line = findKey(header, key); line >= 0) {
        // The key keeps the spelling it has in the file, but blanks around the sign go: "Y = 2"
        // set to 20 becomes "Y=20".
        m_lines[line] = entry(line)->key + u'=' + value;
        return;
    }
    // After the section's last non-blank line, so that blank lines before the next section stay.
    qsizetype at = sectionEnd(header);
    // With [A] at 0, X=1 at 1, a blank at 2 and [B] at 3, this steps from 3 to 2. It never passes
    // the header itself.
    while (at - 1 > header && m_lines.at(at - 1).trimmed().isEmpty())
        --at;
    m_lines.insert(at, key + u'=' + value);
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    const qsizetype header = findSection(section);
    // The test for a missing section is needed: findKey with -1 would search the lines before the
    // first header.
    const qsizetype line = header < 0 ? -1 : findKey(header, key);
    if (line < 0)
        return false;
    m_lines.removeAt(line);
    return true;
}

bool IniDocument::removeSection(const QString& section)
{
    bool removed = false;
    // Each removal shifts the later lines, so the search starts again until no header of that name
    // is left.
    for (qsizetype header = findSection(section); header >= 0; header = findSection(section)) {
        m_lines.remove(header, sectionEnd(header) - header);
        removed = true;
    }
    return removed;
}

} // namespace qm::settings
