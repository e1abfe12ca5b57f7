#include "shell/OutsideComponent.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/PerSetSettings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qm::shell {

namespace {

// The installation's own customer-data component. A file source is an SQLite database file (in
// place of an Access file); a server source is a database of the site's engine.
class CustomerSource final : public OutsideComponent {
public:
    void OpenSource(QString& connectionText) override
    {
        static const QRegularExpression fileSource(QStringLiteral("^Provider=[^;]*;Data Source=(.*);Persist Security Info=\\w*$"),
                                                   QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch file = fileSource.match(connectionText);
        if (file.hasMatch())
            m_source = openFile(file.captured(1));
        else
            m_source = db::Connection::open(connectionText);
    }

private:
    static std::unique_ptr<db::Connection> openFile(const QString& path)
    {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isFile())
            throw db::DbError(3044, QStringLiteral("'%1' 不是一个有效的路径。").arg(path));
        if (info.suffix().compare(QStringLiteral("db"), Qt::CaseInsensitive) != 0)
            throw db::DbError(3343, QStringLiteral("不可识别的数据库格式 '%1'。").arg(path));
        db::SiteSettings site;
        site.engine = db::Engine::Sqlite;
        site.dataFolder = info.absolutePath();
        return db::Connection::open(QStringLiteral("driver={sql server};database=") + info.completeBaseName()
                                        + QStringLiteral(";uid=;pwd=;server=localhost"),
                                    site);
    }

    std::unique_ptr<db::Connection> m_source;
};

} // namespace

std::unique_ptr<OutsideComponent> OutsideComponent::create(const QString& identifier)
{
    if (identifier.trimmed().compare(PerSetSettings::kDefaultComponent, Qt::CaseInsensitive) == 0)
        return std::make_unique<CustomerSource>();
    throw db::DbError(429, QStringLiteral("ActiveX 部件不能创建对象"));
}

} // namespace qm::shell
