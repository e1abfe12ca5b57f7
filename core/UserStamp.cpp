#include "core/UserStamp.h"

#include <algorithm>

namespace qm::core {

QString userStamp(const QString& code, const QString& name)
{
    return code + u'[' + name + u']';
}

QString stampCode(const QString& stamp)
{
    const QString s = stamp.trimmed();
    const qsizetype open = s.indexOf(u'[');
    return open < 0 ? s : s.left(open).trimmed();
}

QString stampName(const QString& stamp)
{
    QString s = stamp.trimmed();
    const qsizetype open = s.indexOf(u'[');
    if (open < 0)
        return s;
    return s.mid(open + 1, std::max<qsizetype>(s.size() - open - 2, 0));
}

} // namespace qm::core
