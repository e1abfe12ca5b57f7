#pragma once

// The report window's file helpers: the folder part of a path and its one file dialog.

#include <QString>
#include <QStringList>

class QWidget;

namespace qm::reports {

// The folder part of a path with its trailing separator ("\" or "/"); empty for a path of fewer
// than 3 characters, and for one without a separator or whose only separator is its first
// character.
QString folderOfPath(const QString& path);

// The report files asked for, starting in the folder of `startPath`: the filter list is
// `filterPrefix` followed by the Excel and all-files filters; several files at once with
// `several`. The chosen full names; empty when the user cancelled.
QStringList chooseFile(const QString& filterPrefix, const QString& startPath, bool several, bool forOpening,
                       QWidget* parent = nullptr);

} // namespace qm::reports
