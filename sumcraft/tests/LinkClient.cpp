// A report-formula client stand-in for the tests of Sumcraft's process: it makes one object,
// reports its path and stays until it is ended.

#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        qm::sumcraft::SumcraftLink link;
        out << "created " << link.path() << Qt::endl;
        return QCoreApplication::exec();
    } catch (const qm::db::DbError& e) {
        out << "failed " << e.description() << Qt::endl;
        return 1;
    }
}
