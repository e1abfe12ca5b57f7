#pragma once

// What every entry list form must do when another workstation changes or deletes the record it
// shows, written once for the families that build on the form: a test fixture of an area derives
// from EntryListFormChecks<its own windows fixture> and runs the checks on its family.

#include "common/entry/EntryFormWindow.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace qm::common::testing {

// One family's form as the checks drive it.
struct EntryFamily {
    QString noun; // "单据", "报表": the word of the form's messages
    QString masterTable;
    QString childTable;
    QString valueColumn; // a value of the stored lines, changed by another workstation
    std::function<EntryFormWindow&()> open;
    std::function<void(EntryFormWindow&)> fill; // types what the check asks for into a new record
    std::function<int(EntryFormWindow&)> shownKey;
    std::function<qsizetype(EntryFormWindow&)> listed;
};

template <class Fixture>
class EntryListFormChecks : public Fixture {
protected:
    // What the form read when it showed a record is what the edit and the delete expect: a change
    // another workstation saves after that, before 编辑 or while editing, is never written over.
    void expectChangesElsewhereNeverWrittenOver(const EntryFamily& family)
    {
        this->dialogs.clearShown();
        EntryFormWindow* f = &family.open();
        const int key = saveNew(family, *f);
        ASSERT_NE(key, 0);
        const QString changed = QStringLiteral("该") + family.noun + QStringLiteral("已被其他用户修改，请重新打开。");
        const auto changeElsewhere = [&](int value) {
            qm::testing::locked(*this->otherWorkstation())
                .execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AutoNum = ?").arg(family.childTable, family.valueColumn),
                         {value, key});
        };
        // 取消 reads the record again, as stored after the change before.
        for (const auto& [beforeEdit, value] : {std::pair{true, 99}, {false, 98}}) {
            SCOPED_TRACE(beforeEdit ? "changed before 编辑" : "changed while editing");
            this->dialogs.clearShown();
            if (beforeEdit)
                changeElsewhere(value);
            f->ToolBar_ButtonClick(QStringLiteral("edi"));
            ASSERT_TRUE(editing(*f));
            if (!beforeEdit)
                changeElsewhere(value);
            f->ToolBar_ButtonClick(QStringLiteral("edi_sav"));
            EXPECT_EQ(this->dialogs.texts(), QStringList{changed});
            EXPECT_TRUE(editing(*f)) << "the form keeps the typing";
            EXPECT_EQ(storedValue(family, key), value);
            f->ToolBar_ButtonClick(QStringLiteral("can"));
        }

        // The delete compares too; opened again, the record is the form's to delete.
        this->dialogs.clearShown();
        changeElsewhere(7);
        this->dialogs.answer(ui::Answer::Yes);
        f->ToolBar_ButtonClick(QStringLiteral("del"));
        EXPECT_EQ(this->dialogs.texts().last(), changed);
        EXPECT_EQ(storedValue(family, key), 7);
        ui::unload(*f);
        f = &family.open();
        this->dialogs.answer(ui::Answer::Yes);
        f->ToolBar_ButtonClick(QStringLiteral("del"));
        EXPECT_EQ(this->dialogs.texts().last(), QStringLiteral("删除") + family.noun + QStringLiteral("成功！"));
        EXPECT_EQ(family.listed(*f), 0);
        EXPECT_EQ(this->number(QStringLiteral("SELECT count(*) FROM %1 WHERE AutoNum = ?").arg(family.childTable), {key}), 0);
        ui::unload(*f);
    }

    // A record another workstation deleted after the list was read: 编辑 tells it is gone and the
    // form stays browsing; 删除 asks, counts it as deleted and lists what is left.
    void expectRecordDeletedElsewhereGone(const EntryFamily& family)
    {
        this->dialogs.clearShown();
        EntryFormWindow& f = family.open();
        const int first = saveNew(family, f);
        const int second = saveNew(family, f);
        ASSERT_EQ(family.listed(f), 2);
        ASSERT_EQ(family.shownKey(f), second);
        for (const QString& table : {family.childTable, family.masterTable})
            qm::testing::locked(*this->otherWorkstation())
                .execute(QStringLiteral("DELETE FROM %1 WHERE AutoNum = ?").arg(table), {second});
        this->dialogs.clearShown();
        f.ToolBar_ButtonClick(QStringLiteral("edi"));
        EXPECT_EQ(this->dialogs.texts(),
                  QStringList{QStringLiteral(
                      "错误3021:BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。")});
        EXPECT_FALSE(editing(f));
        EXPECT_TRUE(f.ToolBar->button(QStringLiteral("edi"))->isVisible());

        const QString question = QStringLiteral("您真的要删除 ") + f.lastBianHao() + u' ' + family.noun + QStringLiteral("吗?");
        this->dialogs.answer(ui::Answer::Yes, question);
        f.ToolBar_ButtonClick(QStringLiteral("del"));
        EXPECT_EQ(this->dialogs.texts().last(), QStringLiteral("删除") + family.noun + QStringLiteral("成功！"));
        EXPECT_EQ(family.listed(f), 1);
        EXPECT_EQ(family.shownKey(f), first);
        ui::unload(f);
    }

private:
    // A new record saved through the form; answers its key.
    int saveNew(const EntryFamily& family, EntryFormWindow& f)
    {
        f.ToolBar_ButtonClick(QStringLiteral("add"));
        family.fill(f);
        f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
        EXPECT_EQ(this->dialogs.texts(), QStringList{});
        return family.shownKey(f);
    }

    int storedValue(const EntryFamily& family, int key)
    {
        return this->number(QStringLiteral("SELECT max(%1) FROM %2 WHERE AutoNum = ?").arg(family.valueColumn, family.childTable),
                            {key});
    }

    static bool editing(EntryFormWindow& f) { return f.ToolBar->button(QStringLiteral("edi_sav")) != nullptr; }
};

} // namespace qm::common::testing
