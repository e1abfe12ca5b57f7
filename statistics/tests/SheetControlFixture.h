#pragma once

#include "statistics/sheet/SheetHost.h"
#include "statistics/sheet/SheetPickers.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <deque>
#include <stdexcept>

namespace qm::statistics::testing {

// Records each RefreshBB, as an entry form would list the bound type's sheets.
class CountingSheetHost final : public SheetHost {
public:
    void RefreshBB(const QString& Mbbh) override { codes << Mbbh; }
    QStringList codes;
};

// Answers a sheet control's pickers from a script and records what was asked, in order.
class ScriptedSheetPickers final : public SheetPickers {
public:
    std::optional<ItemChoice> pickGroupingItem(const QString& table, const QString& name) override
    {
        asked << table + u'|' + name;
        if (items.empty())
            return std::nullopt;
        ItemChoice c = items.front();
        items.pop_front();
        if (c.number.isEmpty())
            return std::nullopt; // an empty answer closes the picker
        return c;
    }

    std::optional<IndicatorRow> chooseIndicator(const IndicatorFilter& filter) override
    {
        asked << QStringLiteral("indicator|%1|%2").arg(filter.liveOnly).arg(filter.text);
        if (indicators.empty())
            return std::nullopt;
        std::optional<IndicatorRow> c = indicators.front();
        indicators.pop_front();
        return c;
    }

    QStringList asked;
    // The grouping picker's answers in turn; an empty one (or none left) closes it.
    std::deque<ItemChoice> items;
    // The indicator picker's answers in turn: an entry, or nothing for a closed picker.
    std::deque<std::optional<IndicatorRow>> indicators;
};

// The sheet controls on a fresh account set: the business date 2024-03-15, the user 演示, a
// registry of three groupings (部门 XBM_FZ, 项目 XXM_FZ, 门店 XMD_FZ) with an item each.
class SheetControlTest : public StatisticsWindowsTest {
protected:
    // The indicator 产值 that the template rows name.
    static constexpr int kTemplateIndicator = 9005;

    void SetUp() override;

    // A detail type `code` of layout `jichuBS` that records quantities in 吨, captioned 本期/同期
    // 数量/金额 on both parts; `assignments` then set further columns ("BBLB_FZ = 1, ...").
    void addType(const QString& code, int jichuBS, const QString& assignments = {});
    void addTemplateRow(const QString& code, int rowcounts, const QString& name, bool active, bool indicator, int valuType,
                        const QVariantList& decimals, int flagLength);
    // A stored sheet of type T1 with its totals; `columns` and `values` add header columns.
    void addSheet(int key, const QString& number, bool audited, const QString& columns = {}, const QVariantList& values = {});
    // A stored row: gdorzy 1 fixed, 0 free; `columns`/`values` add columns.
    void addLine(int key, int gdorzy, int rowcounts, const QString& name, int valuType, const QVariantList& fourValues,
                 const QString& columns = {}, const QVariantList& values = {});

    template <class W>
    static W& part(QWidget& control, const QString& name)
    {
        W* w = control.findChild<W*>(name);
        if (!w)
            throw std::logic_error(name.toStdString());
        return *w;
    }
    static QString box(QWidget& control, const char* name) { return part<QLineEdit>(control, QLatin1String(name)).text(); }
    static QString label(QWidget& control, const char* name) { return part<QLabel>(control, QLatin1String(name)).text(); }
    static ui::FlexGrid& grid(QWidget& control, const char* name);
    // A grid's data row from column 0 to 8, cells joined by "|".
    static QString rowText(QWidget& control, const char* gridName, int row);
};

} // namespace qm::statistics::testing
