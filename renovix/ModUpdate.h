#pragma once

#include <QString>
#include <QStringList>

namespace qm::renovix {

// The caption of Renovix's message boxes.
QString programTitle();

// The command line as one text: the program's arguments joined by single blanks, so that the
// window splits it into its words.
QString commandLineOf(const QStringList& arguments);

// Renovix's start: an empty command line ends the program at once, without a window or a
// message; otherwise the window is shown modally until it is unloaded. Returns the exit code.
int Main(const QString& commandLine, const QString& programFolder);

} // namespace qm::renovix
