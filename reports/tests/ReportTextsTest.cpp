#include "reports/common/PeriodTexts.h"
#include "reports/common/ReportFiles.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

TEST(ReportTexts, PeriodTextsOfADate)
{
    EXPECT_EQ(periodTexts(QDate(2008, 2, 3)),
              (QStringList{QStringLiteral("2008年"), QStringLiteral("2008年2月"), QStringLiteral("2008年2月3日")}));
    EXPECT_EQ(periodTexts(QDate(2008, 11, 15)),
              (QStringList{QStringLiteral("2008年"), QStringLiteral("2008年11月"), QStringLiteral("2008年11月15日")}));
}

TEST(ReportTexts, FolderOfPath)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"C:", ""},
        {"a.xls", ""},
        {"\\a.xls", ""},
        {"/a.xls", ""},
        {"D:\\报表\\a.xls", "D:\\报表\\"},
        {"/home/demo/报表/a.xls", "/home/demo/报表/"},
        {"D:\\报表/月报\\a.xls", "D:\\报表/月报\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(folderOfPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
    }
}

TEST(ReportTexts, TheFileDialogOpensInTheFolderOfTheStartPath)
{
    const QTemporaryDir folder;
    qm::testing::ScriptedDialogs dialogs;
    dialogs.chooseFiles({QStringLiteral("/tmp/a.xls"), QStringLiteral("/tmp/b.xls")}).cancelFile();
    EXPECT_EQ(chooseFile(QStringLiteral("单位报表|*.xls|"), folder.path() + QStringLiteral("/上月.xls"), true, true).size(), 2);
    EXPECT_TRUE(chooseFile({}, {}, false, true).isEmpty()) << "cancelled";
    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    const ui::FileRequest& first = dialogs.fileRequests().front();
    EXPECT_EQ(first.filter, QStringLiteral("单位报表|*.xls|Excel (*.xls)|*.xls|All Files (*.*)|*.*|"));
    EXPECT_EQ(first.initialFolder, folder.path() + u'/');
    EXPECT_TRUE(first.multiSelect);
    EXPECT_EQ(first.mode, ui::FileRequest::Mode::Open);
    EXPECT_FALSE(dialogs.fileRequests().back().multiSelect);
}

} // namespace
} // namespace qm::reports
