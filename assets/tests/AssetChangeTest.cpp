#include "assets/register/AllocationFrames.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetChangeStore.h"
#include "assets/register/CodePickers.h"
#include "assets/register/FrmGDZCbzdjbd.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace qm::assets {
namespace {

using ui::Answer;

class AssetChangeTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        addCardCodes();
        AssetCard c = sampleCard();
        AssetCardStore(db()).add(c, QStringLiteral("登记员甲"));
        c.departments.clear();
        c.accounts.clear();
        AssetCardStore(db()).add(c, QStringLiteral("登记员甲")); // 00000002: no share rows
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    FrmGDZCbzdjbd& window(const QString& number)
    {
        FrmGDZCbzdjbd& w = ui::form<FrmGDZCbzdjbd>();
        w.openFor(number);
        return w;
    }
    void save(FrmGDZCbzdjbd& w)
    {
        dialogs.answer(Answer::Yes, QStringLiteral("您真的要变动编号为 [00000001] 的固定资产记录吗？"));
        w.Command1_Click(2);
    }
    // A change of the loaded card on 2024-05-01 by method 31 to project 21, its shares kept.
    static AssetChange changeOf(const LoadedAssetCard& loaded)
    {
        AssetChange change;
        change.number = loaded.card.number;
        change.date = QDate(2024, 5, 1);
        change.method = 31;
        change.project = 21;
        change.departments = loaded.card.departments;
        change.accounts = loaded.card.accounts;
        return change;
    }
    int historyRows() { return count(QStringLiteral("SELECT count(*) FROM GDZCbiandong WHERE BianHao = '00000001'")); }

    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(AssetChangeTest, TheFirstSaveWritesTheStartingRowThenOneRowADate)
{
    FrmGDZCbzdjbd& w = window(QStringLiteral("1"));
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    EXPECT_EQ(w.loadedState(), (AllocationState{0, QStringLiteral(" 销售部 生产部"), QStringLiteral("6602")}));
    w.Command1_Click(2);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("变动方式未输，请更正。")});
    CodePickers::setCode(*w.Text3[0], QStringLiteral("31"), QStringLiteral("部门调拨"));
    w.Text3[2]->setText(QStringLiteral("二号库"));
    w.DTPbdrq->setDate(QDate(2024, 5, 10));
    save(w);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("编号为：00000001 的 变动 记录已保存！"));
    EXPECT_EQ(value(QStringLiteral("SELECT CunFangDD FROM GDZCDJB WHERE BianHao = '00000001'")).toString(),
              QStringLiteral("二号库"));
    ASSERT_EQ(historyRows(), 2);
    const db::RowSet start = db().query(QStringLiteral("SELECT * FROM GDZCbiandong WHERE BianDongRQ IS NULL"));
    EXPECT_EQ(start.text(QStringLiteral("CunFangDD")), QStringLiteral("一号库"));
    EXPECT_EQ(start.text(QStringLiteral("CaoZuoYuan")), QStringLiteral("登记员甲"));
    EXPECT_EQ(start.text(QStringLiteral("BuMen")), QStringLiteral(" 销售部 生产部"));
    EXPECT_EQ(start.integer(QStringLiteral("BianDongFF")), 31);
    const db::RowSet row = db().query(QStringLiteral("SELECT * FROM GDZCbiandong WHERE BianDongRQ IS NOT NULL"));
    EXPECT_EQ(row.text(QStringLiteral("CunFangDD")), QStringLiteral("二号库"));
    EXPECT_EQ(row.text(QStringLiteral("CaoZuoYuan")), QStringLiteral("演示"));
    EXPECT_EQ(row.integer(QStringLiteral("XiangMu")), 21) << "the project left alone";

    w.Text3[2]->setText(QStringLiteral("三号库"));
    save(w);
    EXPECT_EQ(historyRows(), 2) << "the same date overwrites its row";
    EXPECT_EQ(value(QStringLiteral("SELECT CunFangDD FROM GDZCbiandong WHERE BianDongRQ IS NOT NULL")).toString(),
              QStringLiteral("三号库"));
    w.DTPbdrq->setDate(QDate(2024, 6, 1));
    save(w);
    EXPECT_EQ(historyRows(), 3) << "another date adds one";
}

// The window read the card; another workstation changes it before the save: the save is refused
// and nothing of it is written, the other's change row of the same date included.
TEST_P(AssetChangeTest, ACardChangedElsewhereSinceTheLoadRefusesTheSave)
{
    const auto other = otherWorkstation();
    const auto changeElsewhere = [&] {
        const LoadedAssetCard loaded = *AssetCardStore(*other).load(QStringLiteral("1"));
        AssetChange c;
        c.number = loaded.card.number;
        c.date = QDate(2024, 5, 10);
        c.method = 31;
        c.project = loaded.card.project;
        c.location = QStringLiteral("三号库");
        c.useState = loaded.card.useState;
        c.departments = loaded.card.departments;
        c.accounts = loaded.card.accounts;
        c.basis = AssetChangeStore(*other).basis(loaded);
        ASSERT_TRUE(AssetChangeStore(*other).save(c, QStringLiteral("别人")));
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a change of the same date saved there", changeElsewhere},
        {"the department shares", [&] { qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCsybm SET BiLi = 50")); }},
        {"the use state", [&] { qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCDJB SET ShiYongQK = 1")); }},
        {"a change row of another date",
         [&] {
             qm::testing::locked(*other).execute(
                 QStringLiteral("INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF) VALUES "
                                "('00000001', ?, 31)"),
                 {QDate(2024, 4, 1)});
         }},
        {"the card deleted, another taking its number",
         [&] {
             for (const char* sql : {"DELETE FROM GDZCDJB WHERE BianHao = '00000001'",
                                     "UPDATE GDZCDJB SET BianHao = '00000001', Name = '铣床' WHERE BianHao = '00000002'"})
                 qm::testing::locked(*other).execute(QString::fromUtf8(sql));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrmGDZCbzdjbd& w = window(QStringLiteral("1"));
        CodePickers::setCode(*w.Text3[0], QStringLiteral("31"), QStringLiteral("部门调拨"));
        w.Text3[2]->setText(QStringLiteral("二号库"));
        w.DTPbdrq->setDate(QDate(2024, 5, 10));
        c.change();
        const QString locationBefore =
            value(QStringLiteral("SELECT CunFangDD FROM GDZCDJB WHERE BianHao = '00000001'")).toString();
        const int rowsBefore = historyRows();
        save(w);
        EXPECT_EQ(dialogs.texts().last(), AssetCardStore::changedMessage(QStringLiteral("00000001")));
        EXPECT_EQ(value(QStringLiteral("SELECT CunFangDD FROM GDZCDJB WHERE BianHao = '00000001'")).toString(), locationBefore);
        EXPECT_EQ(historyRows(), rowsBefore);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCbiandong WHERE CunFangDD = '二号库'")), 0);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT CaoZuoYuan FROM GDZCbiandong WHERE BianDongRQ = ?"), {QDate(2024, 5, 10)}).toString(),
              QStringLiteral("别人"));
    // Opened again, the change goes through.
    FrmGDZCbzdjbd& w = window(QStringLiteral("1"));
    CodePickers::setCode(*w.Text3[0], QStringLiteral("31"), QStringLiteral("部门调拨"));
    w.Text3[2]->setText(QStringLiteral("二号库"));
    save(w);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("编号为：00000001 的 变动 记录已保存！"));
}

TEST_P(AssetChangeTest, SharesAloneAreNoChange)
{
    FrmGDZCbzdjbd& w = window(QStringLiteral("00000001"));
    CodePickers::setCode(*w.Text3[0], QStringLiteral("31"), QStringLiteral("部门调拨"));
    w.Allocation->departmentShares().setShare(0, QStringLiteral("50"));
    w.Allocation->departmentShares().setShare(1, QStringLiteral("50"));
    w.Text3[2]->clear(); // an emptied location alone is no change either
    w.Command1_Click(2);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有变动任何项目，不需要保存。")});
    EXPECT_EQ(historyRows(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT BiLi FROM GDZCsybm WHERE BianHao = '00000001' AND BuMen = 3")).toDouble(), 60);
}

TEST(ValidateAssetChange, WhatCountsAsAChange)
{
    AssetChangeEntry same;
    same.department = QStringLiteral("销售部");
    same.account = QStringLiteral("6602");
    same.loaded = same.now = {0, QStringLiteral("销售部"), QStringLiteral("6602")};
    same.cardLocation = same.location = QStringLiteral("一号库");
    EXPECT_FALSE(ValidateAssetChange(same).changed);
    AssetChangeEntry several = same;
    several.singleDepartment = false;
    several.departmentTotal = QStringLiteral("100");
    several.now.departments = departmentText(false, {{3, QStringLiteral("销售部"), ShareNumber::full()}});
    EXPECT_TRUE(ValidateAssetChange(several).changed) << "单个 to 多个 with the same department";
    AssetChangeEntry incomplete = same;
    incomplete.singleDepartment = false;
    incomplete.departmentTotal = QStringLiteral("90");
    incomplete.account.clear();
    EXPECT_EQ(ValidateAssetChange(incomplete).failures,
              (QStringList{QStringLiteral("变动信息中  <科目代码> 为空,请检查"),
                           QStringLiteral("变动信息中  <使用部门多部门>比例合计不为 100%,请检查")}));
}

TEST_P(AssetChangeTest, ACardWithoutRowsAfterOneWithRowsHasEmptyTexts)
{
    FrmGDZCbzdjbd& w = window(QStringLiteral("00000001"));
    w.openFor(QStringLiteral("00000002"));
    EXPECT_EQ(w.loadedState(), (AllocationState{0, QString(), QString()}));
    EXPECT_EQ(w.Allocation->departmentShares().rowCount(), 0);
}

TEST_P(AssetChangeTest, AFailedLoadDisablesTheSave)
{
    FrmGDZCbzdjbd& w = window(QStringLiteral("00000001"));
    w.openFor(QStringLiteral("00000099"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("00000099 编号不存在！请检查")});
    EXPECT_FALSE(w.Command1[2]->isEnabled());
}

TEST_P(AssetChangeTest, AFailureOnTheChangeRowLeavesTheCardAsItWas)
{
    const LoadedAssetCard loaded = *AssetCardStore(db()).load(QStringLiteral("1"));
    AssetChange change = changeOf(loaded);
    change.location = QStringLiteral("二号库");
    change.departments = {{4, QStringLiteral("生产部"), ShareNumber::full()}};
    change.basis = AssetChangeStore(db()).basis(loaded);
    qm::testing::locked(db()).execute(QStringLiteral("DROP TABLE GDZCbiandong"));
    EXPECT_ANY_THROW(AssetChangeStore(db()).save(change, QStringLiteral("演示")));
    const LoadedAssetCard after = *AssetCardStore(db()).load(QStringLiteral("1"));
    EXPECT_EQ(after.card.location, QStringLiteral("一号库"));
    EXPECT_EQ(after.card.departments, loaded.card.departments);
}

// A code picked in the window and gone by the save (deleted by another workstation meanwhile, or
// an account not in the chart) refuses the save with the code's own text; nothing is written.
TEST_P(AssetChangeTest, ACodeGoneByTheSaveRefusesIt)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCbddm (ID, Name, LeiBie) VALUES (22, '二车间', 'xiangmu')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (5, '财务部')"));
    const struct {
        const char* what;
        const char* meanwhile;
        void (*pick)(AssetChange&);
        const char* refusal;
    } cases[] = {
        {"a new project", "DELETE FROM GDZCbddm WHERE ID = 22", [](AssetChange& c) { c.project = 22; },
         "项目已被删除，请重新选择。"},
        {"a new department", "DELETE FROM BMHS_ID WHERE ID = 5",
         [](AssetChange& c) {
             c.departments = {{5, QStringLiteral("财务部"), ShareNumber::full()}};
         },
         "使用部门 [财务部] 已被删除，请重新选择。"},
        {"an account not in the chart", nullptr,
         [](AssetChange& c) {
             c.accounts = {{QStringLiteral("6699"), {}, {}, {}, ShareNumber::full()}};
         },
         "折旧费用科目 [6699] 已被删除，请重新选择。"},
        {"the method", "DELETE FROM GDZCbddm WHERE ID = 31", [](AssetChange&) {}, "变动方式已被删除，请重新选择。"},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedAssetCard loaded = *AssetCardStore(db()).load(QStringLiteral("2"));
        AssetChange change = changeOf(loaded);
        change.location = QStringLiteral("二号库");
        c.pick(change);
        change.basis = AssetChangeStore(db()).basis(loaded);
        if (c.meanwhile)
            qm::testing::locked(*other).execute(QString::fromUtf8(c.meanwhile));
        const common::StoreValue<AssetChangeBasis> saved = AssetChangeStore(db()).save(change, QStringLiteral("演示"));
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.result.message, QString::fromUtf8(c.refusal));
        EXPECT_EQ(value(QStringLiteral("SELECT CunFangDD FROM GDZCDJB WHERE BianHao = '00000002'")).toString(),
                  QStringLiteral("一号库"));
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCbiandong WHERE BianHao = '00000002'")), 0);
    }
}

// A card used by many departments with long names keeps them all in its history.
TEST_P(AssetChangeTest, ManyLongDepartmentNamesAreKeptWhole)
{
    const LoadedAssetCard loaded = *AssetCardStore(db()).load(QStringLiteral("1"));
    AssetChange change = changeOf(loaded);
    for (int i = 0; i < 60; ++i) {
        change.now.departments += QStringLiteral(" 第%1生产车间设备维修与动力保障部").arg(i);
        change.now.accounts += QStringLiteral(" 6602-%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    ASSERT_GT(change.now.departments.size(), 1000);
    change.loaded = change.now;
    change.basis = AssetChangeStore(db()).basis(loaded);
    ASSERT_TRUE(AssetChangeStore(db()).save(change, QStringLiteral("演示")));
    EXPECT_EQ(value(QStringLiteral("SELECT BuMen FROM GDZCbiandong WHERE BianDongRQ IS NOT NULL")).toString(),
              change.now.departments);
    EXPECT_EQ(value(QStringLiteral("SELECT KeMu FROM GDZCbiandong WHERE BianDongRQ IS NULL")).toString(), change.now.accounts);
}

QM_INSTANTIATE_ENGINES(AssetChangeTest);

} // namespace
} // namespace qm::assets
