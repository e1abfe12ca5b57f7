// A report-formula client stand-in for the tests of Sumcraft's process: it makes one object,
// reports its path and stays until it is ended. Given a connection string and a number, it opens
// the object on it and sends a batch of that many period calls, no two alike, without waiting for
// the answer; with "JF" after them, that many JF calls filtered by the departments 部0, 部1 ...

#include "platform/db/DbError.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDBusPendingCall>
#include <QTextStream>

#include <optional>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        qm::sumcraft::SumcraftLink link;
        out << "created " << link.path() << Qt::endl;
        std::optional<QDBusPendingCall> batch;
        if (const QStringList args = QCoreApplication::arguments(); args.size() > 2) {
            link.OpenCon(args.at(1));
            QVector<qm::sumcraft::FunCall> calls;
            const bool departments = args.value(3) == QStringLiteral("JF");
            for (int i = 0; i < args.at(2).toInt(); ++i)
                calls << (departments ? qm::sumcraft::FunCall::account(QStringLiteral("JF"), 5, QStringLiteral("1001"),
                                                                       QStringLiteral("金额"), QStringLiteral("部门核算"),
                                                                       QStringLiteral("部%1").arg(i), true)
                                      : qm::sumcraft::FunCall::period(QStringLiteral("GF"), 2026, 1 + i % 12,
                                                                      QStringLiteral("0001"), QStringLiteral("金额"),
                                                                      QStringLiteral("货%1").arg(i), {}, {}, true));
            batch = link.sendAnswers(calls);
            out << "sent" << Qt::endl;
        }
        return QCoreApplication::exec();
    } catch (const qm::db::DbError& e) {
        out << "failed " << e.description() << Qt::endl;
        return 1;
    }
}
