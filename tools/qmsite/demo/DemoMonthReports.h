#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's finance monthly reports (group 月报) of the month before `workDate`, generated as
// 报表生成 generates the whole group and saved where it saves them (月报/月报2024年2月.XLS beside
// the template book), so that the work month's first run finds last month's figures (上月数). The
// report functions are answered by Sumcraft on the session bus, for the set `connectionString`
// reaches. Nothing in January, the books' first month, which has no month before it in the books,
// and nothing when the file is there already. Returns the file saved, else empty; a run that
// can't make it throws, saying why.
QString generateDemoLastMonthReports(db::Connection& connection, const QString& connectionString, const QString& userName,
                                     const QString& reportFolder, const QDate& workDate);

} // namespace qm::tools
