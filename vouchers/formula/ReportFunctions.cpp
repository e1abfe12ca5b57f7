/*
 * Fills a FunctionRegistry with the functions that report formulas call: account balances and
 * movements, bill totals, sheet totals, names and texts of the context. A body first reads its
 * slots through the argument helpers, which throw FormulaFailure on a bad one. Figures then go out
 * as FunCall requests through the FormulaContext, one per month, and are added up in a MonthSum.
 * Names are fetched from the SumcraftLink through linkText, under a key made of member and
 * arguments. The context holds all shared state: evaluation date, dimension filter, posted-only
 * choice, user and remembered texts.
 */
#include "vouchers/formula/FunctionRegistry.h"

#include "core/DateText.h"
#include "core/Money.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QStringList>

namespace qm::formula {

namespace {

using Home = FunctionSpec::Home;
using sumcraft::SumcraftLink;

const QString kDebitSide = QStringLiteral("借");
const QString kCreditSide = QStringLiteral("贷");
const QString kAmountKind = QStringLiteral("金额");
const QString kQuantityKind = QStringLiteral("数量");
// In the indicator slot of tzLJ this stands for every indicator, so it is passed on as it is and
// not looked up as a code.
const QString kNoItem = QStringLiteral("无");
// What a name member answers for a code it does not find. It is an ordinary text and no failure,
// so a caller that needs a real name has to compare with it.
const QString kLookupMissing = QStringLiteral("错误!");

// Ends the call with a #VALUE! failure that carries no failure number. Being noreturn, it lets the
// helpers go on after a check as if the argument were good.
[[noreturn]] void refuse(const QString& why)
{
    throw FormulaFailure{ErrorCode::Value, why, {}};
}

QString textArg(FunctionCall& call, int i)
{
    if (call.missing(i))
        refuse(QStringLiteral("an argument is missing"));
    const Value v = call.arg(i).toText();
    // An argument that is itself an error keeps its own code, detail and number, so the cell shows
    // the first cause and not a general #VALUE!.
    if (v.isError())
        throw FormulaFailure{v.asError().code, v.asError().detail, v.asError().failureNumber};
    return v.asText();
}

// A month slot: a whole number from `lowest` to 12, "月" (the evaluation month) or "上月" (the
// month before; January's is 0).
int monthArg(FunctionCall& call, int i, int lowest)
{
    if (call.missing(i))
        refuse(QStringLiteral("a month is missing"));
    const Value v = call.arg(i);
    const QDate& date = call.context().date;
    if (v.isText() && (v.asText() == QStringLiteral("月") || v.asText() == QStringLiteral("上月"))) {
        if (!date.isValid())
            refuse(QStringLiteral("no evaluation date"));
        // The length tells the two words apart: 月 is one character, 上月 two. This path does not
        // look at `lowest`, so 上月 in January gives 0 even where the caller asked for 1 or more;
        // callers must be ready for that 0.
        return v.asText().size() == 1 ? date.month() : date.month() - 1;
    }
    // The number test comes first because asNumber is only meant for numbers. A month typed as a
    // text such as "4" is refused, and so is 2.5, whose trunc is 2. What passes is whole and
    // small, so the cast to int loses nothing.
    if (!v.isNumber() || v.asNumber() != std::trunc(v.asNumber()) || v.asNumber() < lowest || v.asNumber() > 12)
        refuse(QStringLiteral("a month is %1 to 12, 月 or 上月").arg(lowest));
    return int(v.asNumber());
}

// The bill and sheet requests name their year, while the account requests carry only a month.
// Without a valid date there is no year to send, so the call is refused.
qint16 evaluationYear(FunctionCall& call)
{
    if (!call.context().date.isValid())
        refuse(QStringLiteral("no evaluation date"));
    return qint16(call.context().date.year());
}

bool debitSide(FunctionCall& call, int i)
{
    // Any text but the two sides is refused here, so that false can only mean 贷.
    const QString side = textArg(call, i);
    if (side != kDebitSide && side != kCreditSide)
        refuse(QStringLiteral("the side is 借 or 贷"));
    return side == kDebitSide;
}

QString kindArg(FunctionCall& call, int i)
{
    QString kind = textArg(call, i);
    if (kind != kAmountKind && kind != kQuantityKind)
        refuse(QStringLiteral("the kind is 金额 or 数量"));
    return kind;
}

// The dimension pair of a call from argument `first` on, with the context's filter added unless
// the formula names that dimension itself.
struct Dimensions {
    // Two parallel lists separated by commas: the nth value belongs to the nth name. Both stay
    // empty when neither the formula nor the filter gives a dimension.
    QString names;
    QString values;
};

Dimensions dimensionsArg(FunctionCall& call, int first)
{
    Dimensions d;
    // Name and value are read together, so a formula's pair never enters with only its name.
    if (call.count() > first) {
        d.names = textArg(call, first);
        d.values = textArg(call, first + 1);
    }
    const std::optional<DimensionFilter>& filter = call.context().filter;
    if (!filter || filter->dimension.isEmpty())
        return d;
    QStringList names = d.names.isEmpty() ? QStringList() : d.names.split(u',');
    // Names are trimmed before comparing, so a blank after a comma does not hide a match. When the
    // formula names the filter's dimension, its own item stands and the filter adds nothing;
    // adding it would put the same dimension in the list twice.
    for (const QString& name : names)
        if (name.trimmed() == filter->dimension)
            return d;
    const bool none = d.names.isEmpty();
    // Both lists grow in step to stay parallel. Names "A" with value "x" and a filter B/y become
    // "A,B" and "x,y"; without a pair in the formula the filter's two texts stand alone, with no
    // leading comma.
    d.names = none ? filter->dimension : d.names + u',' + filter->dimension;
    d.values = none ? filter->item : d.values + u',' + filter->item;
    return d;
}

QString callKey(const QString& member, const QVariantList& args)
{
    return sumcraft::FunCall{member, args}.key();
}

// A trapped member's failure is in LastError; that fails the formula.
void throwTrapped(SumcraftLink& link)
{
    if (const QString failure = link.LastError(); !failure.isEmpty())
        throw FormulaFailure{ErrorCode::Ref, failure, {}};
}

// Gets a text from the link inside the lambda handed to rememberedText. `key` must hold whatever
// the text depends on, or two different calls would share one remembered text. A trapped failure
// is thrown out of the lambda, so the text the member gave along with it is not returned.
template <class Member>
QString linkText(FunctionCall& call, const QString& member, const QVariantList& key, Member m)
{
    FormulaContext& context = call.context();
    return context.rememberedText(callKey(member, key), [&] {
        SumcraftLink& link = context.link();
        QString v = m(link);
        // Has to follow the member directly, so that the failure read is the one of this call.
        throwTrapped(link);
        return v;
    });
}

int openingMonth(FunctionCall& call)
{
    return int(call.context().answer(sumcraft::FunCall::openingMonth()));
}

// Sums of report values over months, exact: amounts to the fen, quantities and counts to the
// places of a quantity.
class MonthSum {
public:
    explicit MonthSum(bool amounts) : m_amounts(amounts) {}
    void add(double value)
    {
        // Each month is converted before it is added, so binary rounding does not pile up: 0.1 and
        // 0.2 add up to exactly 0.3. Only the total chosen at construction is used; the other
        // stays at its start value.
        if (m_amounts)
            m_money += core::Money::fromDouble(value);
        else
            m_quantity += core::Quantity::fromDouble(value);
    }
    Value value() const { return Value::number(m_amounts ? m_money.toDouble() : m_quantity.toDouble()); }

private:
    bool m_amounts;
    core::Money m_money;
    core::Quantity m_quantity;
};

// ---- account functions: QM, QC, QJ, LJ ----

struct AccountCall {
    QString code;
    bool debit = true;
    QString kind;
    Dimensions dims;
};

// Reads the slots the account functions share: the code first, then side, kind and dimension pair
// from `sideAt` on. `sideAt` is 2 after one month and 3 after two. The braces evaluate from left
// to right, so of several bad arguments the leftmost of these is reported.
AccountCall accountCall(FunctionCall& call, int sideAt)
{
    return AccountCall{textArg(call, 0), debitSide(call, sideAt), kindArg(call, sideAt + 1), dimensionsArg(call, sideAt + 2)};
}

// The balance at the end of one month, month 0 being the start of the year. The side picks the
// member and with it the sign: an account that answers 120 on 贷 answers -120 on 借.
double monthEndValue(FunctionCall& call, const AccountCall& a, int month)
{
    const QString member = a.debit ? QStringLiteral("MJ") : QStringLiteral("MD");
    return call.context().answer(
        sumcraft::FunCall::account(member, month, a.code, a.kind, a.dims.names, a.dims.values, call.context().postedOnly));
}

// The movement of a single month on the chosen side. For a month before the opening the answer is
// a whole block, so `movements` and not this function decides which months may be added.
double movement(FunctionCall& call, const AccountCall& a, int month)
{
    const QString member = a.debit ? QStringLiteral("JF") : QStringLiteral("DF");
    return call.context().answer(
        sumcraft::FunCall::account(member, month, a.code, a.kind, a.dims.names, a.dims.values, call.context().postedOnly));
}

// Months m1 to m2. Every month before the book opening answers the whole movement before it (the
// opening's accumulated column), so that block counts once.
Value movements(FunctionCall& call, const AccountCall& a, int m1, int m2)
{
    // Only 上月 in January leads to a last month of 0. Nothing has moved by then, so the answer is
    // 0. This has to come before the order check, which would otherwise refuse the range 1 to 0
    // that LJ builds.
    if (m2 < 1)
        return Value::number(0.0);
    m1 = std::max(m1, 1);
    if (m1 > m2)
        refuse(QStringLiteral("the first month lies after the last"));
    const int opening = openingMonth(call);
    MonthSum sum(a.kind == kAmountKind);
    // The block before the opening is asked for once, through m1, and the loop starts at the
    // opening. With opening 4, a block of 30, 5 in April and 7 in May, months 1 to 5 give 30 + 5 +
    // 7 = 42. Months 1 to 2 give 30, because the loop from 4 to 2 does not run. Asking for months
    // 1, 2 and 3 would count the 30 three times.
    if (m1 < opening)
        sum.add(movement(call, a, m1));
    for (int k = std::max(m1, opening); k <= m2; ++k)
        sum.add(movement(call, a, k));
    return sum.value();
}

Value closingBalance(FunctionCall& call)
{
    // Month 0 is allowed here and means the balance at the start of the year.
    const int month = monthArg(call, 1, 0);
    return Value::number(monthEndValue(call, accountCall(call, 2), month));
}

Value openingBalance(FunctionCall& call)
{
    const int month = monthArg(call, 1, 1);
    // The opening balance of a month is the closing balance of the one before: month 4 asks for
    // the end of 3, month 1 for month 0. 上月 in January arrives as 0 and would ask for month -1, so
    // it is refused.
    if (month < 1)
        refuse(QStringLiteral("no balance before the start of the year"));
    return Value::number(monthEndValue(call, accountCall(call, 2), month - 1));
}

Value periodMovement(FunctionCall& call)
{
    // Both months are read in statements of their own, because C++ leaves open the order in which
    // the arguments of one call are evaluated. A bad first month is thus reported ahead of a bad
    // second one.
    const int m1 = monthArg(call, 1, 1);
    const int m2 = monthArg(call, 2, 1);
    return movements(call, accountCall(call, 3), m1, m2);
}

Value movementToDate(FunctionCall& call)
{
    // The same sum as QJ with first month 1, so the block before the opening is included.
    return movements(call, accountCall(call, 2), 1, monthArg(call, 1, 1));
}

// ---- bills: iQJ, iLJ ----

QString measureArg(FunctionCall& call, int i)
{
    QString measure = textArg(call, i);
    // The short form is replaced before the check, so both spellings send the same request.
    if (measure == QStringLiteral("支"))
        measure = QStringLiteral("支数");
    static const QStringList measures = {kAmountKind, QStringLiteral("总量"), QStringLiteral("盈亏"), QStringLiteral("实量"),
                                         QStringLiteral("支数")};
    if (!measures.contains(measure))
        refuse(QStringLiteral("unknown measure %1").arg(measure));
    return measure;
}

Value billTotals(FunctionCall& call, int m1, int m2, int sideAt)
{
    const QString side = textArg(call, sideAt);
    if (side != QStringLiteral("购") && side != QStringLiteral("销"))
        refuse(QStringLiteral("the side is 购 or 销"));
    const bool purchase = side == QStringLiteral("购");
    const QString code = textArg(call, 0);
    const QString measure = measureArg(call, sideAt + 1);
    const QString goods = textArg(call, sideAt + 2);
    const Dimensions dims = dimensionsArg(call, sideAt + 3);
    const qint16 year = evaluationYear(call);
    const bool posted = call.context().postedOnly;
    // Tested after the other arguments are read, so a wrong side or measure fails the formula even
    // when there is no month to add.
    if (m2 < 1)
        return Value::number(0.0);
    m1 = std::max(m1, 1);
    if (m1 > m2)
        refuse(QStringLiteral("the first month lies after the last"));
    MonthSum sum(measure == kAmountKind);
    // Every month is asked for by itself together with the year. Unlike in `movements`, no month
    // stands for a block here, so the opening month plays no part.
    for (int k = m1; k <= m2; ++k) {
        const QString member = purchase ? QStringLiteral("GF") : QStringLiteral("XF");
        sum.add(call.context().answer(
            sumcraft::FunCall::period(member, year, k, code, measure, goods, dims.names, dims.values, posted)));
    }
    return sum.value();
}

Value billPeriod(FunctionCall& call)
{
    const int m1 = monthArg(call, 1, 1);
    return billTotals(call, m1, monthArg(call, 2, 1), 3);
}

Value billToDate(FunctionCall& call)
{
    return billTotals(call, 1, monthArg(call, 1, 1), 2);
}

// ---- statistical sheets: tzQJ, tzLJ ----

Value sheetTotals(FunctionCall& call, int m1, int m2, int layoutAt, const QString& indicator)
{
    const QString layout = textArg(call, layoutAt);
    if (layout != QStringLiteral("定长表") && layout != QStringLiteral("不定长表"))
        refuse(QStringLiteral("the layout is 定长表 or 不定长表"));
    const bool fixed = layout == QStringLiteral("定长表");
    QString column = textArg(call, layoutAt + 1);
    // The column has a second name in formulas; only 计数 is sent on.
    if (column == QStringLiteral("统计标志值"))
        column = QStringLiteral("计数");
    static const QStringList columns = {QStringLiteral("宾栏1列"), QStringLiteral("宾栏2列"), QStringLiteral("宾栏3列"),
                                        QStringLiteral("宾栏4列"), QStringLiteral("计数")};
    if (!columns.contains(column))
        refuse(QStringLiteral("unknown column %1").arg(column));
    const QString code = textArg(call, 0);
    // The slot at layoutAt + 2 is the indicator. The caller has already read it and passes it as
    // `indicator`, so the dimension pair starts one slot later.
    const Dimensions dims = dimensionsArg(call, layoutAt + 3);
    const qint16 year = evaluationYear(call);
    const bool audited = call.context().postedOnly;
    if (m2 < 1)
        return Value::number(0.0);
    m1 = std::max(m1, 1);
    if (m1 > m2)
        refuse(QStringLiteral("the first month lies after the last"));
    // Columns 2 and 4 are added as amounts, to the fen; the other columns and the count are added
    // as quantities.
    MonthSum sum(column == QStringLiteral("宾栏2列") || column == QStringLiteral("宾栏4列"));
    for (int k = m1; k <= m2; ++k) {
        const QString member = fixed ? QStringLiteral("GDB") : QStringLiteral("ZYB");
        sum.add(call.context().answer(
            sumcraft::FunCall::period(member, year, k, code, column, indicator, dims.names, dims.values, audited)));
    }
    return sum.value();
}

Value sheetPeriod(FunctionCall& call)
{
    const int m1 = monthArg(call, 1, 1);
    // tzQJ takes the indicator's name as typed, where tzLJ takes a code and looks the name up.
    return sheetTotals(call, m1, monthArg(call, 2, 1), 3, textArg(call, 5));
}

// tzLJ sums months 1 to its first month; its second slot is not read. A second month left in the
// wizard's hidden box comes as an extra argument after an empty one ("3,,5"): it is passed over.
Value sheetToDate(FunctionCall& call)
{
    // Without the extra month the count is even: 6 slots, or 8 with a dimension pair. An odd count
    // with an empty third slot therefore means one argument too many, and everything from the
    // layout on moves by one. tzLJ("01",4,,5,"定长表","宾栏1列","Z0101") has 7 arguments, so the layout
    // is read at 4 and the indicator at 6.
    const int shift = (call.count() % 2 == 1 && call.missing(2)) ? 1 : 0;
    const int m = monthArg(call, 1, 1);
    const QString key = textArg(call, 5 + shift);
    QString indicator = key;
    if (key != kNoItem) {
        indicator = linkText(call, QStringLiteral("tzZBName"), {key}, [&](SumcraftLink& l) { return l.tzZBName(key); });
        // The lookup answers a missing code with a text. Sent on as an indicator name it would
        // only be a name that fits nothing, so the formula is failed here.
        if (indicator == kLookupMissing)
            refuse(QStringLiteral("no indicator has the code %1").arg(key));
    }
    return sheetTotals(call, 1, m, 3 + shift, indicator);
}

// ---- texts ----

using Lookup = QString (SumcraftLink::*)(const QString&);

// Builds a function of one code that answers with a text of the link. `name` is what formulas
// write, `member` what the text is remembered under; tzZBMc therefore uses the same key as the
// lookup in tzLJ. The lambda captures by value because it outlives this call.
FunctionSpec nameLookup(const char* name, const char* member, Lookup lookupMember)
{
    const QString memberName = QString::fromLatin1(member);
    return FunctionSpec{QString::fromLatin1(name), 1, 1, Home::Engine, false, [memberName, lookupMember](FunctionCall& call) {
                            const QString code = textArg(call, 0);
                            return Value::text(
                                linkText(call, memberName, {code}, [&](SumcraftLink& l) { return (l.*lookupMember)(code); }));
                        }};
}

FunctionSpec engineSpec(const char* name, int minArgs, int maxArgs, std::function<Value(FunctionCall&)> body)
{
    return FunctionSpec{QString::fromLatin1(name), minArgs, maxArgs, Home::Engine, false, std::move(body)};
}

// The pointer to member picks which text of the filter is given. Without a filter the function
// answers an empty text and does not fail.
FunctionSpec filterPart(const char* name, QString DimensionFilter::*part)
{
    return engineSpec(name, 0, 0, [part](FunctionCall& call) {
        const std::optional<DimensionFilter>& filter = call.context().filter;
        return Value::text(filter ? (*filter).*part : QString());
    });
}

} // namespace

void addReportFunctions(FunctionRegistry& r)
{
    // The lower bound counts the fixed slots and the upper one adds the two of a dimension pair: 4
    // and 6 for QM, 5 and 7 for QJ with its second month.
    r.add(engineSpec("QM", 4, 6, closingBalance));
    r.add(engineSpec("QC", 4, 6, openingBalance));
    r.add(engineSpec("QJ", 5, 7, periodMovement));
    r.add(engineSpec("LJ", 4, 6, movementToDate));
    r.add(engineSpec("iQJ", 6, 8, billPeriod));
    r.add(engineSpec("iLJ", 5, 7, billToDate));
    r.add(engineSpec("tzQJ", 6, 8, sheetPeriod));
    // The upper bound is one higher than for tzQJ: 6 slots, a dimension pair and the month left
    // over from the hidden box.
    r.add(engineSpec("tzLJ", 6, 9, sheetToDate));

    r.add(nameLookup("CateName", "CateName", &SumcraftLink::CateName));
    r.add(nameLookup("PZGg", "PZGg", &SumcraftLink::PZGg));
    r.add(nameLookup("PZXh", "PZXh", &SumcraftLink::PZXh));
    r.add(nameLookup("Unit", "Unit", &SumcraftLink::Unit));
    r.add(nameLookup("tzUnit", "tzUnit", &SumcraftLink::tzUnit));
    r.add(nameLookup("PJLXMc", "jxcPiaojuLXName", &SumcraftLink::jxcPiaojuLXName));
    r.add(nameLookup("PZMc", "PZName", &SumcraftLink::PZName));
    r.add(nameLookup("tzBBMc", "sldgBaobiaoLXName", &SumcraftLink::sldgBaobiaoLXName));
    r.add(nameLookup("tzZBMc", "tzZBName", &SumcraftLink::tzZBName));
    r.add(nameLookup("tzZBBm", "tzZBTJBm", &SumcraftLink::tzZBTJBm));
    r.add(engineSpec("tzBZz", 1, 1, [](FunctionCall& call) {
        const QString code = textArg(call, 0);
        const qint16 year = evaluationYear(call);
        // The year is part of the key, since the text is asked for per year and code. The third
        // argument is the same in every call and can stay out.
        return Value::text(linkText(call, QStringLiteral("tzBBTJBZz"), {year, code},
                                    [&](SumcraftLink& l) { return l.tzBBTJBZz(year, code, QString()); }));
    }));
    r.add(engineSpec("DW", 0, 0, [](FunctionCall& call) {
        return Value::text(linkText(call, QStringLiteral("DW"), {}, [](SumcraftLink& l) { return l.DW(); }));
    }));

    r.add(engineSpec("GZdate", 0, 0, [](FunctionCall& call) {
        if (!call.context().date.isValid())
            refuse(QStringLiteral("no evaluation date"));
        return Value::text(core::chineseDateText(call.context().date));
    }));
    r.add(engineSpec("GzUser", 0, 0, [](FunctionCall& call) { return Value::text(call.context().user); }));
    r.add(filterPart("FZHSMc", &DimensionFilter::dimension));
    r.add(filterPart("FZHSNr", &DimensionFilter::item));
    r.add(filterPart("FZHSBh", &DimensionFilter::id));
    // These three read the same fields as the FZHS names above, so both sets always give equal
    // texts.
    r.add(filterPart("tzFZMc", &DimensionFilter::dimension));
    r.add(filterPart("tzFZNr", &DimensionFilter::item));
    r.add(filterPart("tzFZBh", &DimensionFilter::id));
}

} // namespace qm::formula
