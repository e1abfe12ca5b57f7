/*
 * Makes a voucher from an automatic definition: its lines are expanded, their formulas evaluated,
 * and the lines with an amount handed to VoucherWriter. create is the outer shell that turns
 * exceptions into an Outcome, and run does the steps in order, stopping at the first refusal with
 * its message. The formula context is kept in m_context between calls, so that successive
 * definitions can share what was already read. It is dropped after a failed formula or a numbered
 * error, and contextFor then builds a new one.
 */
#include "vouchers/autovouchers/AutoVoucherEngine.h"

#include "core/Money.h"
#include "core/UserStamp.h"
#include "platform/error/NumberedError.h"
#include "platform/error/Refusal.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/autovouchers/DimensionCombinations.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/formula/Formula.h"
#include "vouchers/formula/FormulaContext.h"
#include "vouchers/formula/FormulaTools.h"

#include <optional>

namespace qm::vouchers {

namespace {

// Copies what a line and its expansions have in common. The position is given later by `add`, and
// the items are filled in by the caller, because they differ between a plain line and a
// combination.
ExpandedLine expandedFrom(const AutoVoucherLine& line, const QString& code)
{
    ExpandedLine e;
    e.summary = line.summary.trimmed();
    e.code = code;
    e.side = line.side.trimmed();
    e.money = line.money.trimmed();
    e.isQuantity = line.isQuantity;
    e.quantity = line.quantity.trimmed();
    e.price = line.price;
    return e;
}

// The column that carries a combination part's item: the warehouse's field is spelt DBCK_ID in
// formulas and combinations.
QString itemColumn(const QString& field)
{
    // draftLine looks the warehouse up as DBck_ID and map keys are case-sensitive, so an item
    // stored under DBCK_ID would not be found and its column would stay unset.
    return field.compare(QStringLiteral("DBCK_ID"), Qt::CaseInsensitive) == 0 ? QStringLiteral("DBck_ID") : field;
}

// Starts from the messages of manual entry and replaces three of them. Two carry the definition's
// number, which tells the user which one failed when several are run.
WriterMessages automaticMessages(const QString& number)
{
    WriterMessages m = WriterMessages::entry();
    m.laterDateTail = QStringLiteral(" ]， 请重新选择日期!");
    m.unbalanced = QStringLiteral("(%1)借贷不平!将不能生成凭证!").arg(number);
    m.noLines = QStringLiteral("(%1)无凭证明细!将不能生成凭证!").arg(number);
    return m;
}

// The evaluated values of a line's formulas: the amount and the unit price to the fen, an exact
// half to the even fen; the quantity as far as a quantity goes.
struct LineValues {
    core::Money amount;
    core::Quantity quantity;
    core::Money unitPrice;
};

// Evaluates the formulas of one run and remembers what went wrong. value() does not stop at a
// failure, so its 0 can stand for an error; failure() has to be asked before the numbers are used.
class LineEvaluator {
public:
    explicit LineEvaluator(formula::FormulaContext& context) : m_context(context) {}
    // The report numbers of every line asked of Sumcraft at once, before the lines are evaluated
    // one by one.
    void prefetch(const QVector<ExpandedLine>& lines)
    {
        // The callback evaluates the same formulas that run evaluates later: the amount of each
        // line, and quantity and price for quantity lines alone. The results are dropped here. The
        // two selections have to stay in step, or a formula could be left out of the joint
        // request.
        m_context.prefetch([&] {
            for (const ExpandedLine& e : lines)
                for (const QString* f : {&e.money, &e.quantity, &e.price})
                    if (f == &e.money || e.isQuantity)
                        formula::Formula::evaluateNumber(*f, formula::Dialect::Language, m_context);
        });
    }
    // The formula's number; a failure is remembered (the first one is named) and gives 0.
    double value(const QString& formulaText)
    {
        const formula::Value v = formula::Formula::evaluateNumber(formulaText, formula::Dialect::Language, m_context);
        if (v.isError() || !v.isNumber()) {
            if (!m_failed)
                m_failed = formulaText;
            // The cause may come from a later formula than m_failed. If the first formula is
            // malformed and the third meets a numbered database error, failure() reports the third
            // one's error, since m_cause is tested first.
            if (v.isError() && v.asError().failureNumber && !m_cause)
                m_cause = v.asError();
            return 0;
        }
        return v.asNumber();
    }
    // What the run shows: the failure of the database or Sumcraft behind a formula, as its number
    // and description, else the formula that failed.
    std::optional<QString> failure() const
    {
        if (m_cause)
            return QStringLiteral("错误%1:%2").arg(*m_cause->failureNumber).arg(m_cause->detail);
        if (m_failed)
            return QStringLiteral("解析公式<%1>错误!").arg(*m_failed);
        return std::nullopt;
    }

private:
    formula::FormulaContext& m_context;
    std::optional<QString> m_failed;
    std::optional<formula::FormulaError> m_cause;
};

VoucherLineDraft draftLine(const ExpandedLine& e, const LineValues& v, const QStringList& dimensionFields)
{
    VoucherLineDraft d;
    d.CateCode = e.code;
    d.Summary = e.summary;
    d.RowsCount = e.position;
    (e.side == QStringLiteral("借") ? d.Debit : d.Credit) = v.amount;
    if (e.isQuantity) {
        d.DJ = v.unitPrice;
        d.Quantity = v.quantity;
    }
    // Only real items are written; 0 and -1 leave the column as it is.
    const int project = e.items.value(QStringLiteral("XMHS_ID"), -1).toInt();
    const int warehouse = e.items.value(QStringLiteral("DBck_ID"), -1).toInt();
    d.Item = project > 0 ? project : -1;
    d.CKID = warehouse > 0 ? warehouse : -1;
    for (const QString& field : dimensionFields)
        if (const int id = e.items.value(field, -1).toInt(); id > 0)
            d.dimensions.append({field, id});
    return d;
}

} // namespace

AutoVoucherEngine::AutoVoucherEngine(db::Connection& connection, AutoVoucherKind kind) : m_connection(connection), m_kind(kind)
{
}

AutoVoucherEngine::~AutoVoucherEngine() = default;

// Returns the kept context when date, posting choice, connection string and user are all
// unchanged, else a new one. The reference is valid until m_context is reset or replaced, so a
// caller must not hold it across another call.
formula::FormulaContext& AutoVoucherEngine::contextFor(const QDate& date, bool includeUnposted, const QString& connectionString)
{
    const QString set = connectionString.isEmpty() ? gZTConnStr : connectionString;
    // postedOnly is the opposite of includeUnposted, so the two being equal means that the kept
    // context was made for the other choice.
    if (!m_context || m_context->date != date || m_context->postedOnly == includeUnposted || m_context->connectionString != set
        || m_context->user != gUserName) {
        m_context = std::make_unique<formula::FormulaContext>();
        m_context->date = date;
        m_context->user = gUserName;
        m_context->postedOnly = !includeUnposted;
        m_context->connectionString = set;
    }
    return *m_context;
}

// Turns the stored lines into the lines to evaluate. A code without a trailing "*" gives one line
// with its stored items; a code with it gives a line for each combination of the account's
// dimension items. A refusal returns no lines at all, not the ones gathered so far.
common::StoreValue<QVector<ExpandedLine>> AutoVoucherEngine::expanded(const QString& number)
{
    using Expanded = common::StoreValue<QVector<ExpandedLine>>;
    AutoVoucherStore store(m_connection, m_kind);
    DimensionCombinations combinations(m_connection);
    QVector<ExpandedLine> result;
    // Numbers the lines from 1 across the whole definition, not within one stored line. It returns
    // false once kMaxLines are held, so exactly that many are still accepted.
    auto add = [&result](ExpandedLine e) {
        if (result.size() >= kMaxLines)
            return false;
        e.position = int(result.size()) + 1;
        result.append(std::move(e));
        return true;
    };
    Expanded tooMany = Expanded::refused(QStringLiteral("自动凭证展开后超过%1行，不能生成凭证!").arg(kMaxLines));
    for (const AutoVoucherLine& line : store.lines(number)) {
        const QString code = line.code.trimmed();
        if (!code.endsWith(u'*')) {
            ExpandedLine e = expandedFrom(line, code);
            e.items = line.items;
            if (!add(std::move(e)))
                return tooMany;
            continue;
        }
        // "1001*" becomes "1001": the marker is cut off, with blanks before it, and does not reach
        // the voucher's account code.
        const QString account = code.chopped(1).trimmed();
        const auto dimensions = combinations.accountDimensions(account);
        if (!dimensions)
            return Expanded::refused(dimensions.result);
        const auto combined = DimensionCombinations::combinations(dimensions.value);
        if (!combined)
            return Expanded::refused(combined.result);
        for (const Combination& combination : combined.value) {
            ExpandedLine e = expandedFrom(line, account);
            for (const CombinationPart& part : combination) {
                // Replaces one dimension after another in this line's own copies of the formulas,
                // so the next combination starts again from the definition's text.
                for (QString* f : {&e.money, &e.quantity, &e.price})
                    *f = formula::FormulaTools::replacedDimensionValue(*f, part.dimension, part.item.name);
                e.items.insert(itemColumn(part.field), part.item.id);
            }
            if (!add(std::move(e)))
                return tooMany;
        }
    }
    return Expanded::done(std::move(result));
}

// The two exceptions differ in what they leave behind: a Refusal keeps the formula context for the
// next definition, while a NumberedError drops it. Either way the outcome carries the requested
// date and voucher number 0.
AutoVoucherEngine::Outcome AutoVoucherEngine::create(const QString& number, const QDate& date, bool includeUnposted,
                                                     const QString& connectionString)
{
    try {
        return run(number.trimmed(), date, includeUnposted, connectionString);
    } catch (const error::Refusal& r) {
        return Outcome{false, r.message(), date, 0};
    } catch (const error::NumberedError& e) {
        m_context.reset();
        return Outcome{false, QStringLiteral("错误%1:%2").arg(e.number()).arg(e.description()), date, 0};
    }
}

AutoVoucherEngine::Outcome AutoVoucherEngine::run(const QString& number, const QDate& date, bool includeUnposted,
                                                  const QString& connectionString)
{
    Outcome outcome{false, {}, date, 0};
    if (AutoVoucherStore(m_connection, m_kind).lines(number).isEmpty()) {
        outcome.message = QStringLiteral("自动凭证无明细!");
        return outcome;
    }
    const common::StoreValue<QVector<ExpandedLine>> made = expanded(number);
    if (!made) {
        outcome.message = made.result.message;
        return outcome;
    }
    const QVector<ExpandedLine>& lines = made.value;

    // The definitions of a run share a context, which takes in each voucher written: a later
    // definition sees the earlier ones' vouchers without reading the books again.
    LineEvaluator evaluator(contextFor(date, includeUnposted, connectionString));
    // Has to come before the loop below, which asks for the same formulas one by one.
    evaluator.prefetch(lines);
    QVector<LineValues> values;
    // `values` gets one entry for each line, zero amounts included, so that index i means the same
    // line in both lists when the draft is built.
    for (const ExpandedLine& e : lines) {
        LineValues v;
        // An exact half goes to the even fen: 0.125 becomes 0.12 and 0.375 becomes 0.38.
        v.amount = core::Money::fromDouble(evaluator.value(e.money), core::HalfRounding::ToEven);
        if (e.isQuantity) {
            v.quantity = core::Quantity::fromDouble(evaluator.value(e.quantity));
            v.unitPrice = core::Money::fromDouble(evaluator.value(e.price), core::HalfRounding::ToEven);
        }
        values.append(v);
    }
    // The message is a copy of its own, so it outlives the context reset below. The evaluator
    // still refers to the old context and must not be used after that reset.
    if (const std::optional<QString> failure = evaluator.failure()) {
        // The next definition reaches Sumcraft anew.
        m_context.reset();
        outcome.message = *failure;
        return outcome;
    }
    // Covers the lines with a zero amount too, so a missing summary or account stops the run even
    // on a line that would not be written.
    for (const ExpandedLine& e : lines) {
        if (e.code.isEmpty() || e.summary.isEmpty()) {
            outcome.message = QStringLiteral("数据不完整！摘要或明细科目未选择/金额为零！");
            return outcome;
        }
    }

    VoucherWriter writer(m_connection, automaticMessages(number));
    // A refused date ends the run before the draft is put together.
    if (const common::StoreResult dated = writer.dateCheck(date); !dated) {
        outcome.message = dated.message;
        return outcome;
    }
    QStringList dimensionFields;
    for (const schema::Dimension& d : schema::DimensionRegistry(m_connection).dimensions())
        dimensionFields << d.field.trimmed();
    VoucherDraft draft;
    draft.CerDate = date;
    draft.ZhiDan = core::userStamp(gUserCode, gUserName);
    // Lines whose amount rounds to zero are left out, along with their quantity and price. When
    // that happens to all of them, the writer gets a draft without lines.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!values[i].amount.isZero())
            draft.lines.push_back(draftLine(lines[i], values[i], dimensionFields));
    // Nothing is written to the books before this call, so the returns above need no undoing.
    const WriteResult written = writer.add(draft);
    if (!written.written()) {
        outcome.message = written.result.message;
        return outcome;
    }
    // From here on the voucher exists, so a failure to add it to the context must not turn the
    // outcome into an error.
    try {
        m_context->takeVouchers({written.autoNum});
    } catch (const error::NumberedError&) {
        // the voucher stands; the next definition reads the books anew
        m_context.reset();
    }
    outcome.written = true;
    // Date and number are taken from the writer's result, not from the request.
    outcome.date = written.cerDate;
    outcome.cerID = written.cerID;
    outcome.message = QStringLiteral("(%1)成功生成 < %2 > 号凭证!").arg(number).arg(written.cerID);
    return outcome;
}

} // namespace qm::vouchers
