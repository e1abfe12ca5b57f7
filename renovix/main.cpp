// Renovix, the updater: started by Quillmark with the application title, the product code and the
// address of the update service's description.

#include "platform/ui/Messages.h"
#include "renovix/ModUpdate.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    const QString commandLine = qm::renovix::commandLineOf(words);
    // An empty command line ends the program before anything, even a display connection, is set up.
    if (commandLine.isEmpty())
        return 0;

    // Qt sees none of the words, so none is taken for one of its own options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(qm::renovix::programTitle());
    qm::ui::setApplicationTitle(qm::renovix::programTitle());
    return qm::renovix::Main(commandLine, QCoreApplication::applicationDirPath());
}
