#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace qm::net::testing {

// Writes a file whole; false when it can't.
bool writeFile(const QString& path, const QByteArray& data);

// A file's content, or "<missing>".
QByteArray readFile(const QString& path);

// Every file below a folder, hidden ones too, by path relative to it, with its content; a link
// shows as "-> " and its target. Comparing two of them shows any file written, changed or left over.
std::map<QString, QByteArray> fileTree(const QString& root);

} // namespace qm::net::testing
