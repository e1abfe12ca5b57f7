/*
 * Writes a four-level tree of coded rows through the caller's add, parents first because each
 * child needs the ID that add returned for its parent.
 */
#include "bench/CodeTreeFill.h"

#include "bench/ServerStatistics.h"
#include "platform/db/Transaction.h"

namespace qm::bench {

// With 2 groups and 10 items this makes 2 + 4 + 8 groups and 80 detail items, the last coded
// B000200020010. The rows belong to the transaction only if add writes through c.
int fillCodeTree(db::Connection& c, int groups, int items, const AddCodedRow& add)
{
    db::Transaction tx(c, db::Transaction::WriteLock);
    const auto serial = [](int n) { return QString::number(n).rightJustified(4, u'0'); };
    int firstTop = 0;
    for (int a = 0; a < groups; ++a) {
        const QString top = QString(QChar(u'A' + a));
        const int topId = add(top, 0, false, false);
        if (a == 0)
            firstTop = topId;
        for (int b = 1; b <= groups; ++b) {
            const QString second = top + serial(b);
            const int secondId = add(second, topId, false, false);
            for (int g = 1; g <= groups; ++g) {
                const QString third = second + serial(g);
                const int thirdId = add(third, secondId, false, false);
                for (int n = 1; n <= items; ++n)
                    add(third + serial(n), thirdId, true, n % 10 == 0);
            }
        }
    }
    tx.commit();
    analyzeOnServer(c);
    return firstTop;
}

} // namespace qm::bench
