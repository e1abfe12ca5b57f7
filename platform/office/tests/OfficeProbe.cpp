// Starts the shared office with one workbook open, prints the office's process id and then ends:
// "exit" returns from main, "kill" kills itself without any clean-up.

#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeSession.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<qm::office::Application> office;
    try {
        office = std::make_unique<qm::office::Application>();
        office->addWorkbook().worksheet(1).cells(1, 1).setValue(QStringLiteral("probe"));
    } catch (const qm::office::OfficeError& e) {
        std::fprintf(stderr, "%s\n", e.description().toLocal8Bit().constData());
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(qm::office::OfficeSession::shared().processId()));
    std::fflush(stdout);
    if (argc > 1 && std::strcmp(argv[1], "kill") == 0)
        std::raise(SIGKILL);
    return 0;
}
