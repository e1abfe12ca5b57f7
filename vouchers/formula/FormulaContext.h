#pragma once

#include "vouchers/formula/FormulaNode.h"
#include "vouchers/formula/FormulaValue.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qm::sumcraft {
class SumcraftLink;
}

namespace qm::formula {

// The dimension item a report is computed for: its dimension's name, the item's name and ID
// (what the report names when it fills a workbook per item). Vouchers have none.
struct DimensionFilter {
    QString dimension;
    QString item;
    QString id;
};

// What a formula is evaluated against: the date and user, the posted-only choice, the report's
// dimension filter, the readers of template lines and report cells, and one Sumcraft object on
// the account set. The object is made at the first report function and reused, and so are the
// answers of identical calls: a context sees the books as they stood at its first call, so each
// automatic-voucher definition takes a fresh one to see the vouchers written before it.
class FormulaContext {
public:
    using LineReader = std::function<std::optional<double>(const LineReference&)>;
    using CellReader = std::function<Value(const CellAddress&)>;
    // SUM, SUB and COL over 下级单位 (the function's name, the cell named).
    using UnitReader = std::function<Value(const QString& function, const CellAddress&)>;

    FormulaContext();
    ~FormulaContext();
    FormulaContext(const FormulaContext&) = delete;
    FormulaContext& operator=(const FormulaContext&) = delete;

    QDate date;
    QString user;
    bool postedOnly = true;
    std::optional<DimensionFilter> filter;
    LineReader lineReader;  // none: a line reference is an error
    CellReader cellReader;  // none: a cell reference is an error (vouchers)
    UnitReader unitReader;
    QString connectionString;  // the account set; gZTConnStr unless set

    // The Sumcraft object, made and opened on first use.
    sumcraft::SumcraftLink& link();
    // A remembered answer of an identical call, or the call's answer (then remembered).
    double remembered(const QString& key, const std::function<double()>& call);
    QString rememberedText(const QString& key, const std::function<QString()>& call);

    // Asks ahead for the report numbers that `evaluate` (the formulas about to be evaluated)
    // calls for: it runs once with the calls sent in one batch and their answers read as 0, then
    // the answers are remembered, so that the evaluation that follows waits on Sumcraft once
    // instead of at each call. A call that failed is not remembered: the evaluation makes it
    // again and meets its failure as it would have. Nothing that evaluate returns or throws counts.
    void prefetch(const std::function<void()>& evaluate);

private:
    // A call sent in the batch: its reply's place and how many replies it sent (two when its
    // failure is asked after it).
    struct Asked {
        qsizetype at = 0;
        qsizetype replies = 0;
    };

    std::unique_ptr<sumcraft::SumcraftLink> m_link;
    QHash<QString, double> m_numbers;
    QHash<QString, QString> m_texts;
    // The link in a batch, made and opened first when need be; false when it could not be.
    bool batchOpen();

    std::optional<QHash<QString, Asked>> m_asked;  // by key, while prefetching
    bool m_batchRefused = false;
};

} // namespace qm::formula
