#pragma once

#include "documents/control/DocumentPickers.h"

#include <deque>
#include <functional>

namespace qm::documents::testing {

// Answers a document control's pickers from a script and records what was asked, in order.
class ScriptedDocumentPickers final : public DocumentPickers {
public:
    std::optional<BillTypeChoice> chooseBillType(const QString& condition, const QString& preselect) override
    {
        asked << QStringLiteral("YSF|%1|%2").arg(condition, preselect);
        return billType;
    }
    std::optional<ItemChoice> pickSupportItem(const QString& index, const QString& cateCode, const QString& indexName) override
    {
        asked << QStringLiteral("%1|%2|%3").arg(index, cateCode, indexName);
        if (items.empty())
            return std::nullopt;
        ItemChoice c = items.front();
        items.pop_front();
        return c;
    }
    std::optional<QStringList> chooseGoods(const GoodsCondition& condition) override
    {
        asked << QStringLiteral("goods|%1").arg(condition.text);
        return goods ? goods(condition) : std::nullopt;
    }

    QStringList asked;
    std::optional<BillTypeChoice> billType;
    std::deque<ItemChoice> items;
    // The goods picker's answer: the chosen row's cells, or nothing for "clo".
    std::function<std::optional<QStringList>(const GoodsCondition&)> goods;
};

} // namespace qm::documents::testing
