#pragma once

#include "sumcraft/client/FunCall.h"
#include "vouchers/formula/FormulaNode.h"
#include "vouchers/formula/FormulaValue.h"

#include <QDBusPendingCall>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace qm::sumcraft {
class SumcraftLink;
} // namespace qm::sumcraft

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
// the account set. The object is made at the first report function and holds its reads for the
// context's life, and the answers of identical calls are reused: a context sees the books as they
// stood at its first call, and the vouchers its user wrote since once it is told of them
// (takeVouchers).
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
    LineReader lineReader; // none: a line reference is an error
    CellReader cellReader; // none: a cell reference is an error (vouchers)
    UnitReader unitReader;
    QString connectionString; // the account set; gZTConnStr unless set

    // The Sumcraft object, made, opened and its reads held on first use.
    sumcraft::SumcraftLink& link();
    // The answer of a numeric member: remembered from an identical call, or asked now together
    // with the account's other sides and months (which the server adds up from the same read),
    // in one message. A call that failed there is made alone and fails as that member fails: a trapped
    // member's failure (its log line) as a #REF! failure, another's as the database error.
    double answer(const sumcraft::FunCall& call);
    // A remembered answer of an identical text call, or the call's answer (then remembered).
    QString rememberedText(const QString& key, const std::function<QString()>& call);

    // Asks ahead for the report numbers that `evaluate` (the formulas about to be evaluated)
    // calls for: it runs once with the calls gathered and their answers read as 0, then they are
    // asked in one message and remembered, so that the evaluation that follows waits on Sumcraft
    // once instead of at each call. A call that failed is not remembered: the evaluation makes it
    // again and meets its failure as it would have. Nothing that evaluate returns or throws counts.
    void prefetch(const std::function<void()>& evaluate);
    // The same ask sent without waiting for the answers: they are taken in at the next call that
    // needs Sumcraft, so that the client's other work meanwhile overlaps the server's reads.
    void prefetchAhead(const std::function<void()>& evaluate);

    // Vouchers written since the first call (their AutoNums) count from now on: the answers
    // remembered are forgotten and Sumcraft takes their lines into the reads it holds.
    void takeVouchers(const QList<int>& autoNums);

    // The time spent waiting on Sumcraft so far.
    qint64 sumcraftNanoseconds() const { return m_sumcraftNanoseconds; }

private:
    // Asks the calls not yet remembered in one message and remembers what was answered.
    void ask(const QVector<sumcraft::FunCall>& calls);
    // The call made alone, through its member.
    double alone(const sumcraft::FunCall& call);
    // The calls `evaluate` asks for, their answers read as 0.
    QVector<sumcraft::FunCall> gathered(const std::function<void()>& evaluate);
    // The calls not remembered yet, each once.
    QVector<sumcraft::FunCall> unanswered(const QVector<sumcraft::FunCall>& calls) const;
    // Remembers the answers of an ask sent ahead, waiting for them; nothing when none was sent.
    void takeAnswersAhead();

    std::unique_ptr<sumcraft::SumcraftLink> m_link;
    QHash<QString, double> m_numbers;
    QHash<QString, QString> m_texts;
    std::optional<QVector<sumcraft::FunCall>> m_asked; // while prefetching
    struct Ahead {
        QVector<sumcraft::FunCall> calls;
        QDBusPendingCall sent;
    };
    std::optional<Ahead> m_ahead;
    qint64 m_sumcraftNanoseconds = 0;
};

} // namespace qm::formula
