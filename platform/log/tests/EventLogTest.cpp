/*
 * Checks the text of the log lines, their way through writeEvent to an installed sink, and what
 * syslog(3) itself puts out. The first two tests need no system log: one compares returned
 * strings, the other records lines in memory. The last one redirects the process's standard error
 * to a temporary file and has to put both the sink and the descriptor back.
 */
#include "platform/log/EventLog.h"

#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>
#include <vector>

namespace qm::log {
namespace {

// Installs itself when built and puts the previous sink back when destroyed, so a failed assertion
// that leaves the test early restores it too. Nested instances must end in reverse order of their
// creation.
class RecordingSink : public EventSink {
public:
    RecordingSink() : m_previous(setEventSink(this)) {}
    ~RecordingSink() override { setEventSink(m_previous); }
    void write(Severity severity, const QString& line) override { lines.emplace_back(severity, line); }
    std::vector<std::pair<Severity, QString>> lines;

private:
    EventSink* m_previous;
};

TEST(EventLog, LinesKeepTheirDocumentedForm)
{
    struct Case {
        const char* name;
        QString line;
        QString expected;
    };
    // The cases cover the joints: a negative number follows the message directly, an empty
    // description still leaves " - " at the end, and without a tag the number 0 joins the program
    // name as "qm_log_tests0".
    const Case cases[] = {
        {"data class", dataClassLine(QStringLiteral("[往来单位] 数据连接初始化 产生错误!"), -2147467259, "Login failed"),
         QStringLiteral("[Vantora软件][往来单位] 数据连接初始化 产生错误!-2147467259 - Login failed")},
        {"data class, empty description", dataClassLine(QStringLiteral("[SysLogin] 数据连接初始化 产生错误!"), 3709, ""),
         QStringLiteral("[Vantora软件][SysLogin] 数据连接初始化 产生错误!3709 - ")},
        {"program with tag", programLine("(JF)", 13, QStringLiteral("类型不匹配")),
         QStringLiteral("qm_log_tests(JF)13类型不匹配")},
        {"program without tag", programLine("", 0, ""), QStringLiteral("qm_log_tests0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line, c.expected);
    }
}

TEST(EventLog, EachEventIsOneErrorLineToTheSink)
{
    RecordingSink sink;
    logDataClassError(QStringLiteral("[销售] 数据连接初始化 产生错误!"), 5, "bad call");
    writeEvent("note", Severity::Information);
    ASSERT_EQ(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines[0].first, Severity::Error);
    EXPECT_EQ(sink.lines[0].second, QStringLiteral("[Vantora软件][销售] 数据连接初始化 产生错误!5 - bad call"));
    EXPECT_EQ(sink.lines[1].first, Severity::Information);
}

// syslog(3) itself: with LOG_PERROR the C library copies the formatted entry to standard error, so
// the test reads what syslog was given without a log daemon.
TEST(EventLog, SyslogReceivesTheLine)
{
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    // Text still buffered for the real standard error must go out before the descriptor is
    // redirected, and captured text before it is put back.
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(capture.handle(), STDERR_FILENO), 0);
    SyslogSink sink(true);
    EventSink* previous = setEventSink(&sink);
    logDataClassError(QStringLiteral("[采购] 数据连接初始化 产生错误!"), 91, QStringLiteral("对象变量未设置"));
    // The sink is a local object, so the global pointer must leave it before the test ends.
    setEventSink(previous);
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    // A second QFile has its own read position at the start; the capture's handle shares its
    // position with the redirected descriptor, which stands behind the written text.
    QFile read(capture.fileName());
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(read.readAll());
    // LOG_PID puts the process id in brackets after the name, so only the name and the opening
    // bracket can be compared.
    EXPECT_TRUE(text.contains(QStringLiteral("qm_log_tests[")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Vantora软件][采购] 数据连接初始化 产生错误!91 - 对象变量未设置")))
        << text.toStdString();
}

} // namespace
} // namespace qm::log
