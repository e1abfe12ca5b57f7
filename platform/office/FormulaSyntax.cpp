/*
 * Converts formulas between the English A1 notation and the office's own, by two routes. The
 * constructor gets both parsers from the document's factory: one reads and prints the English
 * form, the other prints the API form from the tokens the first has parsed. apiText tries
 * plainApiText first, a left-to-right scan that makes no call to the office, and turns to the
 * parsers when the scan gives up. The scan yields nothing as soon as it meets text it can't place
 * as a number, an operator or a cell reference.
 */
#include "platform/office/FormulaSyntax.h"

#include "platform/office/CellReference.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/FormulaOpCodeMapEntry.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>

namespace qm::office {

using namespace uno;

namespace {

// The convention settles how references are written, the map how functions and separators are; the
// two parsers differ in these two values alone. A service the document can't supply throws here
// instead of leaving an empty reference for the first formula to meet.
Reference<css::sheet::XFormulaParser> parserFor(const Reference<css::lang::XMultiServiceFactory>& document, sal_Int16 convention,
                                                sal_Int32 language)
{
    Reference<css::sheet::XFormulaParser> parser(document->createInstance(rtl::OUString("com.sun.star.sheet.FormulaParser")),
                                                 UNO_QUERY_THROW);
    const Reference<css::sheet::XFormulaOpCodeMapper> mapper(
        document->createInstance(rtl::OUString("com.sun.star.sheet.FormulaOpCodeMapper")), UNO_QUERY_THROW);
    const Reference<css::beans::XPropertySet> settings(parser, UNO_QUERY_THROW);
    settings->setPropertyValue(rtl::OUString("FormulaConvention"), Any(convention));
    settings->setPropertyValue(rtl::OUString("CompileEnglish"), Any(true));
    settings->setPropertyValue(rtl::OUString("OpCodeMap"),
                               Any(mapper->getAvailableMappings(language, css::sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
    return parser;
}

// Brackets and the space count too, so plainApiText copies "(A1 + 2)" through character by
// character.
bool isOperator(QChar c)
{
    return QStringView(u"+-*/^&%=<>() ").contains(c);
}

// A name's characters: anything but operators, separators, quotes and the sheet mark.
bool isNameChar(QChar c)
{
    return !isOperator(c) && !QStringView(u",;:!'\"#{}[]$.").contains(c) && !c.isSpace();
}

// A cell reference ($A$1, b12) over the whole of `name`.
bool isCellReference(QStringView name)
{
    qsizetype i = 0;
    if (i < name.size() && name[i] == u'$')
        ++i;
    const qsizetype letters = i;
    while (i < name.size() && name[i].unicode() < 128 && name[i].isLetter())
        ++i;
    // One to three letters: RATE1 has four and is taken for a name.
    if (i == letters || i - letters > 3)
        return false;
    if (i < name.size() && name[i] == u'$')
        ++i;
    const qsizetype digits = i;
    while (i < name.size() && name[i].unicode() < 128 && name[i].isDigit())
        ++i;
    // A12 passes; A01 fails on its leading zero and A1B because text follows the digits. The digit
    // is looked at last, once i > digits has shown there is one.
    return i > digits && i == name.size() && name[digits] != u'0';
}

// A cell reference at `i` (with its $ marks); its end, or -1.
qsizetype referenceEnd(const QString& text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && (text[end] == u'$' || (text[end].unicode() < 128 && text[end].isLetterOrNumber())))
        ++end;
    if (!isCellReference(QStringView(text).mid(i, end - i)))
        return -1;
    // LOG10( has the shape of a cell until its bracket shows a function, and A1_x goes on as a
    // name after the run of letters and digits stops at the underscore.
    if (end < text.size() && (isNameChar(text[end]) || text[end] == u'.' || text[end] == u'('))
        return -1;
    return end;
}

// A cell reference moved as a formula filled into a cell `rows` down and `columns` right moves
// it: the parts without a $ mark shift. Nothing when it would leave the sheet.
std::optional<QString> shiftedReference(QStringView reference, int rows, int columns)
{
    // An unmoved reference keeps its spelling and skips the range check: b12 stays b12, while one
    // row down it becomes B13.
    if (rows == 0 && columns == 0)
        return reference.toString();
    // Relies on referenceEnd having accepted the text: it isn't empty and has at most three
    // letters, so the column number can't overflow.
    qsizetype i = 0;
    const bool fixedColumn = reference[i] == u'$';
    if (fixedColumn)
        ++i;
    int column = 0;
    // Letters are digits from 1 to 26 in base 26: AB gives 1 * 26 + 2 = 28.
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
    const bool fixedRow = i < reference.size() && reference[i] == u'$';
    if (fixedRow)
        ++i;
    int row = reference.mid(i).toInt();
    // Two rows down and one column right, $A1 becomes $A3 and A$1 becomes B$1.
    if (!fixedColumn)
        column += columns;
    if (!fixedRow)
        row += rows;
    // The office's sheet: 1,048,576 rows of 1,024 columns.
    if (row < 1 || row > 1048576 || column < 1 || column > 1024)
        return std::nullopt;
    return (fixedColumn ? QStringLiteral("$") : QString()) + columnLetters(column) + (fixedRow ? QStringLiteral("$") : QString())
           + QString::number(row);
}

// The end of the number at `i` (digits, a point, an exponent), or -1 when a name goes on from it.
qsizetype numberEnd(const QString& formula, qsizetype i)
{
    // isDigit alone would also accept the digits of other scripts, hence the ASCII test.
    const auto isDigit = [&](qsizetype k) { return k < formula.size() && formula[k].unicode() < 128 && formula[k].isDigit(); };
    while (isDigit(i) || (i < formula.size() && formula[i] == u'.'))
        ++i;
    if (i < formula.size() && (formula[i] == u'E' || formula[i] == u'e')) {
        ++i;
        if (i < formula.size() && (formula[i] == u'+' || formula[i] == u'-'))
            ++i;
        while (isDigit(i))
            ++i;
    }
    // 1.5E+3 ends after the 3; 2x gives -1.
    if (i < formula.size() && isNameChar(formula[i]))
        return -1;
    return i;
}

// A sheet's name before a reference, quoted (doubled quotes inside) or bare, with its '!'. Where
// there is none, the name is empty and `end` is where it was looked for.
struct SheetPrefix {
    QString name;
    qsizetype end = 0;
};

// Nothing means a quoted name that isn't closed or has no '!' after it, which is different from an
// empty name. `at` must lie inside the formula.
std::optional<SheetPrefix> sheetPrefix(const QString& formula, qsizetype at)
{
    SheetPrefix out;
    if (formula[at] != u'\'') {
        qsizetype end = at;
        while (end < formula.size() && isNameChar(formula[end]))
            ++end;
        // In Sheet1!A1 looked at from 0, the name is Sheet1 and the end 7. In A1+2 no '!' follows
        // A1, so the end stays at 0 and the caller reads the same characters again as a reference.
        const bool named = end < formula.size() && formula[end] == u'!' && end > at;
        if (named)
            out.name = formula.mid(at, end - at);
        out.end = named ? end + 1 : at;
        return out;
    }
    for (++at;; ++at) {
        if (at >= formula.size())
            return std::nullopt;
        if (formula[at] != u'\'') {
            out.name += formula[at];
            continue;
        }
        // A single quote closes the name, a doubled one stands for one quote inside it: 'It''s'!A1
        // gives It's.
        if (at + 1 >= formula.size() || formula[at + 1] != u'\'')
            break;
        out.name += u'\'';
        ++at;
    }
    ++at;
    if (at >= formula.size() || formula[at] != u'!')
        return std::nullopt;
    out.end = at + 1;
    return out;
}

} // namespace

FormulaSyntax::FormulaSyntax(const Reference<css::lang::XMultiServiceFactory>& document)
    : m_parser(parserFor(document, css::sheet::AddressConvention::XL_A1, css::sheet::FormulaLanguage::XL_ENGLISH)),
      m_apiParser(parserFor(document, css::sheet::AddressConvention::OOO, css::sheet::FormulaLanguage::API))
{
}

QString FormulaSyntax::apiText(const QString& formula, const css::table::CellAddress& at) const
{
    if (!formula.startsWith(u'='))
        return formula;
    // =A1*2 is settled here; =SUM(A1,B1) isn't, and costs two calls to the office, a parse and a
    // print.
    if (const std::optional<QString> plain = plainApiText(formula))
        return *plain;
    // Both calls must get the same cell, because relative references in the tokens count from it.
    return QLatin1Char('=') + toQ(m_apiParser->printFormula(parse(formula, at), at));
}

std::optional<QString> FormulaSyntax::plainApiText(const QString& formula, int rowShift, int columnShift)
{
    if (!formula.startsWith(u'='))
        return std::nullopt;
    QString out(u'=');
    qsizetype i = 1;
    bool afterReference = false; // a ':' may join a second cell to a reference
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (c.unicode() < 128 && (c.isDigit() || c == u'.')) {
            const qsizetype end = numberEnd(formula, i);
            if (end < 0)
                return std::nullopt;
            out += QStringView(formula).mid(i, end - i);
            i = end;
            // A ':' after a number finds no reference to extend, so whole rows such as 5:9 are
            // left to the parsers.
            afterReference = false;
            continue;
        }
        if (c == u':' && afterReference) {
            const qsizetype end = referenceEnd(formula, i + 1);
            if (end < 0)
                return std::nullopt;
            const std::optional<QString> moved =
                shiftedReference(QStringView(formula).mid(i + 1, end - i - 1), rowShift, columnShift);
            if (!moved)
                return std::nullopt;
            out += u':' + *moved;
            i = end;
            // Cleared so that a further ':' isn't joined on: A1:B2:C3 yields nothing.
            afterReference = false;
            continue;
        }
        if (isOperator(c)) {
            out += c;
            ++i;
            afterReference = false;
            continue;
        }
        const std::optional<SheetPrefix> sheet = sheetPrefix(formula, i);
        if (!sheet)
            return std::nullopt;
        const qsizetype at = sheet->end;
        const qsizetype end = referenceEnd(formula, at);
        // Past this point only a cell reference will do, so defined names, function calls and
        // quoted text all end the scan here.
        if (end < 0)
            return std::nullopt;
        // A prefix was read if the position moved. The name is always written quoted, whatever its
        // spelling was: Sheet1!B2 becomes $'Sheet1'.B2.
        if (at != i)
            out += QStringLiteral("$'") + QString(sheet->name).replace(u'\'', QStringLiteral("''")) + QStringLiteral("'.");
        const std::optional<QString> moved = shiftedReference(QStringView(formula).mid(at, end - at), rowShift, columnShift);
        // One reference pushed off the sheet gives up the whole formula, as with A1 moved a row
        // up.
        if (!moved)
            return std::nullopt;
        out += *moved;
        i = end;
        afterReference = true;
    }
    return out;
}

Sequence<css::sheet::FormulaToken> FormulaSyntax::parse(const QString& formula, const css::table::CellAddress& at) const
{
    return m_parser->parseFormula(toOU(formula), at);
}

// printFormula leaves out the '=', so it is put back here. Tokens of =A1 printed for the cell one
// row below the one they were parsed at give =A2.
QString FormulaSyntax::print(const Sequence<css::sheet::FormulaToken>& tokens, const css::table::CellAddress& at) const
{
    return QLatin1Char('=') + toQ(m_parser->printFormula(tokens, at));
}

} // namespace qm::office
