/*
 * Turns the choices in a wizard pane into the text of one formula call, or into a warning when the
 * choices cannot make one. FormulaBuilder::build drives this: the standard tab is answered from a
 * fixed table, names that take no argument get empty brackets, and the rest pass check before text
 * hands them to the function for their tab. Those functions join quoted slots in a fixed order and
 * rely on check having run. Nothing is kept between calls, so the result depends on the arguments
 * alone.
 */
#include "vouchers/wizard/FormulaBuilder.h"

#include "core/NumberText.h"

#include <QStringList>

#include <stdexcept>

namespace qm::vouchers {

namespace {

QString quotedFormulaText(const QString& text)
{
    // A quote inside a name is doubled, as the formula language reads it, so that a name cannot
    // end the argument early.
    QString inner = text;
    // Doubling comes before the outer quotes are added, or those would be doubled too. The text
    // a"b becomes "a""b".
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// The month a box holds as 输入公式 reads it; none when the text begins with no usable number.
double wizardMonthValue(const QString& text)
{
    try {
        return core::leadingNumber(text);
    } catch (const std::overflow_error&) {
        // -1 lies outside 1 to 12, so a number too large to hold is reported as a bad month
        // instead of throwing out of check.
        return -1;
    }
}

// The value is compared unrounded, so 12 passes while 0, 12.5 and -1 fail.
bool wizardMonthOk(double month)
{
    return month >= 1 && month <= 12;
}

// A typed month goes into the call as it stands, without quotes; only the placeholder for an empty
// box is quoted.
QString typedMonthSlot(const QString& typed)
{
    return typed.isEmpty() ? QStringLiteral("\"月\"") : typed;
}

// previousMonth wins over whatever is typed in the first box.
QString firstMonthSlot(const PaneInputs& in)
{
    return in.previousMonth ? QStringLiteral("\"上月\"") : typedMonthSlot(in.firstMonth);
}

// direction and kind are shared by the tabs, and each tab tests them against its own numbers: 0
// here, 2 in sideToken, 4 in layoutToken. Every other value falls to the second word, so a new
// choice needs its own case.
QString directionToken(const PaneInputs& in)
{
    return in.direction == 0 ? QStringLiteral("\"借\"") : QStringLiteral("\"贷\"");
}

QString accountKindToken(const PaneInputs& in)
{
    return in.kind == 0 ? QStringLiteral("\"金额\"") : QStringLiteral("\"数量\"");
}

QString sideToken(const PaneInputs& in)
{
    return in.direction == 2 ? QStringLiteral("\"购\"") : QStringLiteral("\"销\"");
}

// Handles kinds 2 to 5, while columnToken handles 7 to 11; a kind from outside the range gets the
// default word and raises no error.
QString measureToken(const PaneInputs& in)
{
    switch (in.kind) {
    case 2: return QStringLiteral("\"金额\"");
    case 3: return QStringLiteral("\"总量\"");
    case 4: return QStringLiteral("\"盈亏\"");
    case 5: return QStringLiteral("\"实量\"");
    default: return QStringLiteral("\"支\"");
    }
}

QString layoutToken(const PaneInputs& in)
{
    return in.direction == 4 ? QStringLiteral("\"定长表\"") : QStringLiteral("\"不定长表\"");
}

QString columnToken(const PaneInputs& in)
{
    switch (in.kind) {
    case 7: return QStringLiteral("\"宾栏1列\"");
    case 8: return QStringLiteral("\"宾栏2列\"");
    case 9: return QStringLiteral("\"宾栏3列\"");
    case 10: return QStringLiteral("\"宾栏4列\"");
    case 11: return QStringLiteral("\"计数\""); // the count of the main column's indicators
    default: return QStringLiteral("\"统计标志值\"");
    }
}

// "无" for an empty box, else the box's code or name part in quotes.
QString itemSlot(const QString& box, bool code)
{
    if (box.trimmed().isEmpty())
        return QStringLiteral("\"无\"");
    return quotedFormulaText(code ? FormulaBuilder::codePart(box) : FormulaBuilder::namePart(box));
}

// Either adds both slots or nothing. The text brings its own leading comma, so callers append it
// straight after their last slot and no comma is left dangling when no dimension is picked.
QString dimensionSlots(const PaneInputs& in)
{
    if (in.dimensionRow <= 0)
        return {};
    return QStringLiteral(", ") + quotedFormulaText(in.dimension) + QStringLiteral(", ") + quotedFormulaText(in.value.trimmed());
}

QString call(const QString& name, const QString& args)
{
    return name + u'(' + args + u')';
}

// Names are matched with exact case, and the account and document tabs share one list. build asks
// this before check, so these names work with an empty pane.
bool isNoArgument(WizardTab tab, const QString& f)
{
    static const QStringList accountAndDocument = {QStringLiteral("FZHSMc"), QStringLiteral("FZHSNr"), QStringLiteral("FZHSBh"),
                                                   QStringLiteral("DW"),     QStringLiteral("GZdate"), QStringLiteral("GzUser")};
    static const QStringList statistical = {QStringLiteral("tzFZMc"), QStringLiteral("tzFZNr"), QStringLiteral("tzFZBh"),
                                            QStringLiteral("DW"),     QStringLiteral("GZdate"), QStringLiteral("GzUser")};
    switch (tab) {
    case WizardTab::Account:
    case WizardTab::Document: return accountAndDocument.contains(f);
    case WizardTab::Statistical: return statistical.contains(f);
    case WizardTab::Standard: return false;
    }
    return false;
}

// With code "1001 Cash", first month 3, direction 0, kind 0 and no dimension, QC gives QC("1001",
// 3, "借", "金额"). QJ puts the last month in between as a further slot.
std::optional<FormulaPiece> accountText(const QString& f, const PaneInputs& in)
{
    const QString code = quotedFormulaText(FormulaBuilder::codePart(in.code));
    const QString tail = directionToken(in) + QStringLiteral(", ") + accountKindToken(in) + dimensionSlots(in);
    if (f == QStringLiteral("QC") || f == QStringLiteral("QM") || f == QStringLiteral("LJ"))
        return FormulaPiece{call(f, code + QStringLiteral(", ") + firstMonthSlot(in) + QStringLiteral(", ") + tail),
                            Placement::Caret};
    if (f == QStringLiteral("QJ"))
        return FormulaPiece{call(f, code + QStringLiteral(", ") + firstMonthSlot(in) + QStringLiteral(", ")
                                        + typedMonthSlot(in.lastMonth) + QStringLiteral(", ") + tail),
                            Placement::Caret};
    if (f == QStringLiteral("CateName"))
        return FormulaPiece{call(f, code), Placement::Whole};
    return std::nullopt;
}

std::optional<FormulaPiece> documentText(const QString& f, const PaneInputs& in)
{
    const QString code = quotedFormulaText(FormulaBuilder::codePart(in.code));
    const QString tail = sideToken(in) + QStringLiteral(", ") + measureToken(in) + QStringLiteral(", ") + itemSlot(in.item, false)
                         + dimensionSlots(in);
    if (f == QStringLiteral("iQJ")) {
        // With previousMonth set, both ends of the range become "上月", whatever the last box holds.
        // QJ in accountText differs: its second slot always comes from lastMonth.
        const QString m2 = in.previousMonth ? QStringLiteral("\"上月\"") : typedMonthSlot(in.lastMonth);
        return FormulaPiece{call(f, code + QStringLiteral(", ") + firstMonthSlot(in) + u',' + m2 + u',' + tail),
                            Placement::Caret};
    }
    if (f == QStringLiteral("iLJ"))
        return FormulaPiece{call(f, code + QStringLiteral(", ") + firstMonthSlot(in) + QStringLiteral(", ") + tail),
                            Placement::Caret};
    if (f == QStringLiteral("PJLXMc"))
        return FormulaPiece{call(f, code), Placement::Whole};
    // These read the code from the item box, not from in.code, yet build still runs check first,
    // so an empty in.code stops them with a warning.
    static const QStringList goods = {QStringLiteral("PZMc"), QStringLiteral("PZGg"), QStringLiteral("PZXh"),
                                      QStringLiteral("Unit")};
    if (goods.contains(f))
        return FormulaPiece{call(f, quotedFormulaText(FormulaBuilder::codePart(in.item))), Placement::Whole};
    return std::nullopt;
}

std::optional<FormulaPiece> statisticalText(const QString& f, const PaneInputs& in)
{
    const QString code = quotedFormulaText(FormulaBuilder::codePart(in.code));
    const QString options = layoutToken(in) + QStringLiteral(", ") + columnToken(in) + QStringLiteral(", ");
    if (f == QStringLiteral("tzQJ")) {
        const QString m2 = in.previousMonth ? QStringLiteral("\"上月\"") : typedMonthSlot(in.lastMonth);
        return FormulaPiece{call(f, code + QStringLiteral(", ") + firstMonthSlot(in) + u',' + m2 + u',' + options
                                        + itemSlot(in.item, false) + dimensionSlots(in)),
                            Placement::Caret};
    }
    // The item goes in by its code here, whereas tzQJ passes its name.
    if (f == QStringLiteral("tzLJ")) {
        // The last month is hidden for 累计 and may still hold a month typed for 区间汇总: the second
        // slot is always "月", as the function reads no second month.
        return FormulaPiece{call(f, code + QStringLiteral(", ") + firstMonthSlot(in) + QStringLiteral(",\"月\", ") + options
                                        + itemSlot(in.item, true) + dimensionSlots(in)),
                            Placement::Caret};
    }
    if (f == QStringLiteral("tzBBMc"))
        return FormulaPiece{call(f, code), Placement::Whole};
    // An empty item box gives a pair of quotes with nothing between them, not the "无" that
    // itemSlot writes.
    const QString indicator = quotedFormulaText(FormulaBuilder::codePart(in.item));
    if (f == QStringLiteral("tzZBMc") || f == QStringLiteral("tzZBBm") || f == QStringLiteral("tzUnit"))
        return FormulaPiece{call(f, indicator), Placement::Whole};
    // The name written differs from the name matched in the case of its last letter, so f cannot
    // be passed on as in the branches above.
    if (f == QStringLiteral("tzBZZ"))
        return FormulaPiece{call(QStringLiteral("tzBZz"), indicator), Placement::Whole};
    return std::nullopt;
}

} // namespace

// There is no default case, so a compiler can point out a warning added without its text; a value
// outside the enumeration gives an empty string.
QString warningText(FormulaWarning warning)
{
    switch (warning) {
    case FormulaWarning::NoAccount: return QStringLiteral("您没有选择科目!");
    case FormulaWarning::NoBillType: return QStringLiteral("您没有选择票据类别编码!");
    case FormulaWarning::NoReportType: return QStringLiteral("您没有选择报表类别编码!");
    case FormulaWarning::BadMonth: return QStringLiteral("月份错误!");
    case FormulaWarning::NoDimensionValue: return QStringLiteral("您没有选择辅助核算项目对应的值!");
    case FormulaWarning::NoGroupingValue: return QStringLiteral("您没有选择台账项目对应的值!");
    }
    return {};
}

// The first blank splits the box: "01 Steel pipe" has code "01" and name "Steel pipe". Without a
// blank, the whole text serves as both code and name.
QString FormulaBuilder::codePart(const QString& box)
{
    const qsizetype blank = box.indexOf(u' ');
    return (blank < 0 ? box : box.left(blank)).trimmed();
}

QString FormulaBuilder::namePart(const QString& box)
{
    const qsizetype blank = box.indexOf(u' ');
    return (blank < 0 ? box : box.mid(blank + 1)).trimmed();
}

bool FormulaBuilder::takesNoArgument(WizardTab tab, const QString& function)
{
    return isNoArgument(tab, function);
}

FormulaBuilder::Result FormulaBuilder::build(WizardTab tab, const QString& function, const PaneInputs& inputs)
{
    // This must come before check, which would answer an empty code on this tab with NoReportType
    // although standard texts use no inputs.
    if (tab == WizardTab::Standard) {
        if (auto piece = standardText(function))
            return *piece;
        return std::monostate{};
    }
    if (isNoArgument(tab, function))
        return FormulaPiece{function + QStringLiteral("()"), Placement::Whole};
    // An unknown function name with incomplete inputs therefore yields a warning; std::monostate
    // is returned only once the inputs pass.
    if (auto warning = check(tab, inputs))
        return *warning;
    if (auto piece = text(tab, function, inputs))
        return *piece;
    return std::monostate{};
}

// Stops at the first problem, in the order code, months, dimension value, so one warning is shown
// at a time.
std::optional<FormulaWarning> FormulaBuilder::check(WizardTab tab, const PaneInputs& in)
{
    if (in.code.isEmpty()) {
        if (tab == WizardTab::Account)
            return FormulaWarning::NoAccount;
        return tab == WizardTab::Document ? FormulaWarning::NoBillType : FormulaWarning::NoReportType;
    }
    // An empty first month counts as 0, so any valid last month passes the order test below. First
    // 7 with last 5 fails, and equal months pass.
    const double first = in.firstMonth.isEmpty() ? 0 : wizardMonthValue(in.firstMonth);
    if (!in.firstMonth.isEmpty() && !wizardMonthOk(first))
        return FormulaWarning::BadMonth;
    if (in.lastMonthShown && !in.lastMonth.isEmpty()) {
        const double last = wizardMonthValue(in.lastMonth);
        if (!wizardMonthOk(last) || last < first)
            return FormulaWarning::BadMonth;
    }
    // Uses the same row test as dimensionSlots, so a dimension is not written before a value has
    // been chosen for it.
    if (in.dimensionRow > 0 && !in.valueChosen)
        return tab == WizardTab::Statistical ? FormulaWarning::NoGroupingValue : FormulaWarning::NoDimensionValue;
    return std::nullopt;
}

std::optional<FormulaPiece> FormulaBuilder::text(WizardTab tab, const QString& function, const PaneInputs& inputs)
{
    switch (tab) {
    case WizardTab::Account: return accountText(function, inputs);
    case WizardTab::Document: return documentText(function, inputs);
    case WizardTab::Statistical: return statisticalText(function, inputs);
    case WizardTab::Standard: break;
    }
    return std::nullopt;
}

// The lookup needs an exact match, including the blanks around the ampersand. The text and its
// placement come from the same row, so a new entry needs only one more line in the table.
std::optional<FormulaPiece> FormulaBuilder::standardText(const QString& f)
{
    struct Standard {
        const char16_t* name;
        const char16_t* text;
        Placement placement;
    };
    static const Standard kStandards[] = {
        {u"IF", u"IF()", Placement::End},
        {u"INT", u"INT()", Placement::End},
        {u" & ", u" & ", Placement::End},
        {u"DX", u"DX(A1)", Placement::End},
        {u"下级单位", u":下级单位", Placement::Whole},
        {u"SUM", u"SUM(下级单位!A1)", Placement::End},
        {u"SUB", u"SUB(下级单位!A1)", Placement::End},
        {u"COL", u"COL(下级单位!A1)", Placement::End},
        {u"上月", u"上月!A1", Placement::End},
        {u"上年", u"上年!A1", Placement::End},
    };
    for (const Standard& s : kStandards)
        if (f == QString::fromUtf16(s.name))
            return FormulaPiece{QString::fromUtf16(s.text), s.placement};
    return std::nullopt;
}

} // namespace qm::vouchers
