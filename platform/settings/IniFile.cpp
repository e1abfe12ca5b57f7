/*
 * Offers single reads and changes of an INI file, each a full pass over it: load parses the file
 * into an IniDocument, the document answers or is edited, and save writes it back. Only the path
 * is kept between calls. A file that can't be opened reads as one without sections, and setValue
 * then starts from an empty document.
 */
#include "platform/settings/IniFile.h"

#include "platform/settings/IniDocument.h"

#include <QFile>
#include <QSaveFile>

#include <optional>
#include <utility>

namespace qm::settings {

namespace {

std::optional<IniDocument> load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return IniDocument::parse(file.readAll());
}

bool save(const QString& path, const IniDocument& doc)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(doc.serialize());
    // QSaveFile writes to a temporary file and replaces the real one only here. commit also fails
    // when an earlier write did, so write needs no check of its own.
    return file.commit();
}

bool breaksLines(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Names are judged as they would read back: a trimmed key starting with "[" would be a header, one
// starting with ";" a comment.
bool isSafeName(const QString& name)
{
    const QString t = name.trimmed();
    return !t.isEmpty() && !breaksLines(name) && !t.startsWith(u'[') && !t.startsWith(u';');
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path))
{
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto doc = load(m_path);
    // Without a document the header is -1, and that keeps the next lines from dereferencing an
    // empty optional.
    const qsizetype header = doc ? doc->findSection(section) : -1;
    const qsizetype line = header < 0 ? -1 : doc->findKey(header, key);
    return line < 0 ? defaultValue : doc->entry(line)->value;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    const auto doc = load(m_path);
    const qsizetype header = doc ? doc->findSection(section) : -1;
    return header >= 0 && doc->findKey(header, key) >= 0;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    for (const auto& [key, value] : entries(section))
        names.append(key);
    return names;
}

QList<std::pair<QString, QString>> IniFile::entries(const QString& section) const
{
    QList<std::pair<QString, QString>> out;
    const auto doc = load(m_path);
    const qsizetype header = doc ? doc->findSection(section) : -1;
    if (header < 0)
        return out;
    const qsizetype end = doc->sectionEnd(header);
    // Repeated keys are all listed here, although value sees only the first.
    for (qsizetype i = header + 1; i < end; ++i)
        if (auto e = doc->entry(i))
            out.append({e->key, e->value});
    return out;
}

QStringList IniFile::sections() const
{
    const auto doc = load(m_path);
    return doc ? doc->sections() : QStringList();
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // A section "S]X" would read back as S, and a key "K=X" as K. The value may hold equals signs,
    // since reading splits at the first.
    if (!isSafeName(section) || section.contains(u']') || !isSafeName(key) || key.contains(u'=') || breaksLines(value))
        return false;
    IniDocument doc = load(m_path).value_or(IniDocument());
    doc.setValue(section.trimmed(), key.trimmed(), value);
    return save(m_path, doc);
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    auto doc = load(m_path);
    // With nothing to remove the file isn't rewritten, and that counts as success.
    if (!doc || !doc->removeKey(section, key))
        return true;
    return save(m_path, *doc);
}

bool IniFile::removeSection(const QString& section)
{
    auto doc = load(m_path);
    if (!doc || !doc->removeSection(section))
        return true;
    return save(m_path, *doc);
}

} // namespace qm::settings
