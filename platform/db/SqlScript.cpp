/*
 * Walks the script once, copying characters into the current statement; quoted text and $$ bodies
 * are copied whole, so a semicolon in them does not split.
 */
#include "platform/db/SqlScript.h"

namespace qm::db {

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString current;
    auto flush = [&] {
        const QString s = current.trimmed();
        if (!s.isEmpty())
            statements << s;
        current.clear();
    };

    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == u'-' && next == u'-') { // line comment
            while (i < n && script.at(i) != u'\n')
                ++i;
            // The newline stays in place of the comment, so the words around it do not run
            // together.
            current += u'\n';
        } else if (c == u'\'' || c == u'"') { // quoted text or identifier
            // A doubled quote needs no case of its own: 'it''s' is copied as two quoted pieces,
            // 'it' and 's'. An unclosed quote takes the rest of the script.
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n - 1 : end;
            current += script.mid(i, stop - i + 1);
            i = stop;
        } else if (c == u'$' && next == u'$') { // PostgreSQL function body
            const qsizetype end = script.indexOf(QStringLiteral("$$"), i + 2);
            const qsizetype stop = end < 0 ? n - 1 : end + 1;
            current += script.mid(i, stop - i + 1);
            i = stop;
        } else if (c == u';') {
            flush();
        } else {
            current += c;
        }
    }
    // The last statement needs no semicolon.
    flush();
    return statements;
}

} // namespace qm::db
