#pragma once

// What every audit window of numbered records must do, written once for the families that build
// on AuditListForm (settlement documents, statistical sheets): a test fixture of an area derives
// from AuditFormChecks<its own windows fixture> and runs the checks on its family.

#include "common/entry/AuditListForm.h"
#include "common/tests/AuditMarks.h"
#include "platform/db/Engine.h"
#include "platform/testing/EnabledStates.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/QtWarnings.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qm::common::testing {

// One family's audit window as the checks drive it. Every record the checks store is of one type
// the auditor "demo[演示]" may audit, made by "M[甲]" on 2024-03-<key>.
struct AuditFamily {
    QString noun; // "单据", "报表": the word of the window's messages
    QString masterTable;
    // Stores record `key` numbered `number`; with an auditor, audited by them on 2024-01-05.
    std::function<void(int key, const QString& number, const QString& auditor)> add;
    std::function<AuditListForm&()> open;
    std::function<QString(AuditListForm&)> shownNumber;
    std::function<QString(AuditListForm&)> shownAuditor;
    // How a failed write's message begins: the error's number and text as the family shows them.
    QRegularExpression failure;
};

template <class Fixture>
class AuditFormChecks : public Fixture {
protected:
    static constexpr const char* kAuditor = "demo[演示]";

    // Opened on an empty list, every command is off; pressed anyway, each says there is nothing.
    void expectAnEmptyListTurnsEverythingOff(const AuditFamily& family)
    {
        AuditListForm& f = family.open();
        EXPECT_EQ(moves(f), QStringLiteral("00000"));
        EXPECT_EQ(commands(f), QStringLiteral("0000"));
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_FALSE(f.CHKAuto->isChecked());
        EXPECT_EQ(family.shownNumber(f), QString());
        f.Toolbar_ButtonClick(QStringLiteral("sh"));
        f.Toolbar_ButtonClick(QStringLiteral("qx"));
        f.CHKAuto->click();
        EXPECT_EQ(commands(f), QStringLiteral("0001"));
        press(f, "zd");
        f.Option1[1]->click();
        press(f, "zd");
        f.MoveCMD_Click(0);
        EXPECT_EQ(this->dialogs.texts(),
                  (QStringList{words(family, "当前无可审核的%1！"), words(family, "当前无可审核的%1！"),
                               words(family, "当前无%1可以审核！"), words(family, "当前无%1可以取消审核！")}));
    }

    void expectNavigationFollowsTheButtonTable(const AuditFamily& family)
    {
        for (int key = 1; key <= 3; ++key)
            family.add(key, QStringLiteral("N%1").arg(key), {});
        AuditListForm& f = family.open();
        struct Step {
            const char* name;
            int button;
            const char* shown;
            const char* buttons;
        };
        const Step steps[] = {
            {"previous from the last", 1, "N2", "11111"},
            {"previous onto the first", 1, "N1", "00111"},
            {"previous on the first stays", 1, "N1", "00111"},
            {"next", 2, "N2", "11111"},
            {"last", 3, "N3", "11001"},
            {"next on the last stays", 2, "N3", "11001"},
            {"first", 0, "N1", "00111"},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            f.MoveCMD[s.button]->click();
            EXPECT_EQ(family.shownNumber(f), QString::fromLatin1(s.shown));
            EXPECT_EQ(f.currentRow()->number, QString::fromLatin1(s.shown));
            EXPECT_EQ(moves(f), QString::fromLatin1(s.buttons));
        }
    }

    // The single audit and cancel write the record shown. One another workstation changed
    // meanwhile is refused and the list read again: a record still listed is shown as it stands,
    // which a second 审核 then writes (the row kept what the list had read, and every 审核 was
    // refused again), and one audited by the other user leaves the list.
    void expectSingleAuditAndCancelWriteTheShownRecord(const AuditFamily& family)
    {
        family.add(1, QStringLiteral("N1"), {});
        family.add(2, QStringLiteral("N2"), {});
        AuditListForm& f = family.open();
        f.CHKAuto->click();
        ASSERT_TRUE(f.button(QStringLiteral("zd"))->isEnabled());

        press(f, "sh");
        EXPECT_FALSE(f.CHKAuto->isChecked());
        EXPECT_FALSE(f.button(QStringLiteral("zd"))->isEnabled());
        EXPECT_EQ(marks(family, 2), QStringLiteral("1|demo[演示]|") + today());
        EXPECT_EQ(marks(family, 1), QStringLiteral("0|null|null"));
        EXPECT_EQ(family.shownAuditor(f), QString::fromUtf8(kAuditor));
        press(f, "sh");
        EXPECT_EQ(this->dialogs.texts(), QStringList{words(family, "当前%1已经审核！")});

        this->dialogs.clearShown();
        const QString question = QStringLiteral("您真的要取消审核吗？");
        this->dialogs.answer(ui::Answer::No, question);
        {
            // The question names no record: it was once filled in with the noun all the same.
            const qm::testing::QtWarnings warnings;
            press(f, "qx");
            EXPECT_EQ(warnings.texts(), QStringList());
        }
        EXPECT_EQ(marks(family, 2), QStringLiteral("1|demo[演示]|") + today());
        this->dialogs.answer(ui::Answer::Yes, question);
        press(f, "qx");
        EXPECT_EQ(marks(family, 2), QStringLiteral("0|null|") + today()) << "the single cancel leaves the date";
        EXPECT_EQ(family.shownAuditor(f), QString());
        press(f, "qx");
        EXPECT_EQ(this->dialogs.texts().last(), words(family, "当前%1未审核！"));

        const QString changed = words(family, "该%1已被其他用户修改，已重新读入审核列表。");
        // Audited and un-audited at the other workstation on 2024-02-01.
        qm::testing::locked(*this->otherWorkstation())
            .execute(QStringLiteral("UPDATE %1 SET ShengHeDate = ? WHERE AutoNum = 2").arg(family.masterTable),
                     {QDate(2024, 2, 1)});
        this->dialogs.clearShown();
        press(f, "sh");
        EXPECT_EQ(this->dialogs.texts(), QStringList{changed});
        EXPECT_EQ(family.shownNumber(f), QStringLiteral("N2"));
        ASSERT_EQ(f.currentRow()->number, QStringLiteral("N2"));
        EXPECT_EQ(f.currentRow()->auditDate.date(), QDate(2024, 2, 1)) << "the row as it stands";
        press(f, "sh");
        EXPECT_EQ(this->dialogs.texts(), QStringList{changed}) << "the second 审核 writes what is shown";
        EXPECT_EQ(marks(family, 2), QStringLiteral("1|demo[演示]|") + today());

        this->dialogs.answer(ui::Answer::Yes, question);
        press(f, "qx");
        qm::testing::locked(*this->otherWorkstation())
            .execute(QStringLiteral("UPDATE %1 SET ShengHe = 1, ShengHeRen = 'N[乙]' WHERE AutoNum = 2").arg(family.masterTable));
        this->dialogs.clearShown();
        press(f, "sh");
        EXPECT_EQ(this->dialogs.texts(), QStringList{changed});
        EXPECT_EQ(marks(family, 2), QStringLiteral("1|N[乙]|") + today());
        ASSERT_EQ(f.rows().size(), 1) << "another user's audit is not listed";
        EXPECT_EQ(family.shownNumber(f), QStringLiteral("N1"));
        EXPECT_EQ(f.currentRow()->number, QStringLiteral("N1"));
        EXPECT_EQ(f.currentRow()->asRead, f.rows()[0].asRead);
    }

    // With "自动" ticked the batch audits every listed record not audited yet, says nothing and
    // shows the last one with its new mark.
    void expectTheBatchAuditShowsTheLastRecordWithItsNewMark(const AuditFamily& family)
    {
        family.add(1, QStringLiteral("N1"), {});
        family.add(2, QStringLiteral("N2"), QString::fromUtf8(kAuditor));
        family.add(3, QStringLiteral("N3"), {});
        AuditListForm& f = family.open();
        f.MoveCMD[0]->click();
        this->dialogs.clearShown();
        f.CHKAuto->click();
        press(f, "zd");
        EXPECT_TRUE(this->dialogs.texts().isEmpty()) << "a finished batch audit says nothing";
        EXPECT_EQ(marks(family, 1), QStringLiteral("1|demo[演示]|") + today());
        EXPECT_EQ(marks(family, 2), QStringLiteral("1|demo[演示]|2024-01-05"));
        EXPECT_EQ(marks(family, 3), QStringLiteral("1|demo[演示]|") + today());
        EXPECT_EQ(family.shownNumber(f), QStringLiteral("N3"));
        EXPECT_EQ(family.shownAuditor(f), QString::fromUtf8(kAuditor));
        EXPECT_EQ(moves(f), QStringLiteral("00111")) << "the buttons keep their states";
        EXPECT_TRUE(f.CHKAuto->isChecked());
        press(f, "sh");
        EXPECT_EQ(this->dialogs.texts(), QStringList{words(family, "当前%1已经审核！")});
    }

    void expectTheBatchCancelAsksReportsAndClearsTheDates(const AuditFamily& family)
    {
        family.add(1, QStringLiteral("N1"), QString::fromUtf8(kAuditor));
        family.add(2, QStringLiteral("N2"), {});
        family.add(3, QStringLiteral("N3"), QString::fromUtf8(kAuditor));
        AuditListForm& f = family.open();
        f.CHKAuto->click();
        f.Option1[1]->click();
        const QString question = words(family, "您真的要批量取消当前所选范围内%1的已审核状态吗？");
        this->dialogs.answer(ui::Answer::No, question);
        press(f, "zd");
        EXPECT_EQ(this->dialogs.texts(), (QStringList{question, words(family, "所选择范围全部%1未做任何“取消审核”！")}));
        EXPECT_EQ(marks(family, 1), QStringLiteral("1|demo[演示]|2024-01-05"));

        this->dialogs.clearShown();
        this->dialogs.answer(ui::Answer::Yes, question);
        press(f, "zd");
        EXPECT_EQ(this->dialogs.texts(), (QStringList{question, words(family, "所选择范围全部%1已完成取消审核状态！")}));
        EXPECT_EQ(marks(family, 1), QStringLiteral("0|null|null"));
        EXPECT_EQ(marks(family, 3), QStringLiteral("0|null|null"));
        EXPECT_EQ(family.shownNumber(f), QStringLiteral("N3"));
        EXPECT_EQ(family.shownAuditor(f), QString());
    }

    // Another user audited or un-audited listed records after the window read its list: the batch
    // skips them and says how many, instead of finishing silently or reporting them all done.
    void expectABatchSaysHowManyRecordsAnotherUserChangedMeanwhile(const AuditFamily& family)
    {
        for (int key = 1; key <= 3; ++key)
            family.add(key, QStringLiteral("N%1").arg(key), {});
        AuditListForm& f = family.open();
        const QString table = family.masterTable;
        qm::testing::locked(*this->otherWorkstation())
            .execute(QStringLiteral("UPDATE %1 SET ShengHe = 1, ShengHeRen = 'M[甲]', ShengHeDate = ? WHERE AutoNum IN (1, 3)")
                         .arg(table),
                     {QDate(2024, 3, 1)});
        this->dialogs.clearShown();
        f.CHKAuto->click();
        press(f, "zd");
        EXPECT_EQ(this->dialogs.texts(), QStringList{words(family, "所选择范围内有 2 张%1已被其他用户修改，未做处理！")});
        EXPECT_EQ(marks(family, 1), QStringLiteral("1|M[甲]|2024-03-01"));
        EXPECT_EQ(marks(family, 2), QStringLiteral("1|demo[演示]|") + today());

        qm::testing::locked(*this->otherWorkstation())
            .execute(QStringLiteral("UPDATE %1 SET ShengHe = 0, ShengHeRen = NULL, ShengHeDate = ? WHERE AutoNum = 2").arg(table),
                     {QDate(2024, 3, 2)});
        this->dialogs.clearShown();
        f.Option1[1]->click();
        const QString question = words(family, "您真的要批量取消当前所选范围内%1的已审核状态吗？");
        this->dialogs.answer(ui::Answer::Yes, question);
        press(f, "zd");
        EXPECT_EQ(this->dialogs.texts(),
                  (QStringList{question, words(family, "所选择范围内有 1 张%1已被其他用户修改，未做处理！")}));
        EXPECT_EQ(marks(family, 2), QStringLiteral("0|null|2024-03-02"));
    }

    // A pass that fails part-way writes nothing, shows the failure and claims no completion.
    void expectAFailedBatchWritesNothingAndReportsNoCompletion(const AuditFamily& family)
    {
        family.add(1, QStringLiteral("N1"), QString::fromUtf8(kAuditor));
        family.add(2, QStringLiteral("N2"), QString::fromUtf8(kAuditor));
        AuditListForm& f = family.open();
        refuseUpdatesOfKey2(family.masterTable);
        this->dialogs.clearShown();
        f.CHKAuto->click();
        f.Option1[1]->click();
        this->dialogs.answer(ui::Answer::Yes);
        press(f, "zd");
        ASSERT_EQ(this->dialogs.texts().size(), 2);
        EXPECT_TRUE(family.failure.match(this->dialogs.texts()[1]).hasMatch()) << this->dialogs.texts()[1].toStdString();
        EXPECT_EQ(marks(family, 1), QStringLiteral("1|demo[演示]|2024-01-05"));
        EXPECT_TRUE(f.rows()[0].audited());
    }

    static QString today() { return QDate::currentDate().toString(Qt::ISODate); }
    // The enabled states of MoveCMD(0) to (4) as "10101".
    static QString moves(AuditListForm& f) { return qm::testing::enabledStates(f.MoveCMD); }
    // The enabled states of "sh", "qx", "bc" and "zd".
    static QString commands(AuditListForm& f)
    {
        return qm::testing::enabledStates({f.button(QStringLiteral("sh")), f.button(QStringLiteral("qx")),
                                           f.button(QStringLiteral("bc")), f.button(QStringLiteral("zd"))});
    }
    static void press(AuditListForm& f, const char* key) { f.button(QString::fromLatin1(key))->trigger(); }

private:
    QString marks(const AuditFamily& family, int key) { return auditMarks(this->db(), family.masterTable, key); }
    static QString words(const AuditFamily& family, const char* text) { return QString::fromUtf8(text).arg(family.noun); }

    void refuseUpdatesOfKey2(const QString& table)
    {
        if (this->engine() == db::Engine::Sqlite) {
            qm::testing::locked(this->db())
                .execute(QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON %1 WHEN NEW.AutoNum = 2 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(table));
            return;
        }
        qm::testing::locked(this->db())
            .execute(QStringLiteral("CREATE FUNCTION refuse_cancel() RETURNS trigger AS $$ BEGIN RAISE "
                                    "EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"));
        qm::testing::locked(this->db())
            .execute(QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON %1 FOR EACH ROW WHEN (NEW.AutoNum = 2) "
                                    "EXECUTE FUNCTION refuse_cancel()")
                         .arg(table));
    }
};

} // namespace qm::common::testing
