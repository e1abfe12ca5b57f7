#pragma once

// The voucher templates (CerTempFather) and their numbered lines (CerTempChild). Lines are
// numbered 0, 1, 2, ... without gaps, and their formulas refer to other lines by number (JRow n,
// SRow n); deleting and moving lines keep both the numbering and those references right.

#include "common/lists/StoreResult.h"
#include "core/Money.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// What an account of the chart asks of a template line: a fixed side, and a quantity.
struct TemplateAccountRules {
    bool debitOnly = false;  // jffs
    bool creditOnly = false; // dffs
    bool quantity = false;
};

struct TemplateHeader {
    QString TempID;
    QString TempAsk;
    bool operator==(const TemplateHeader&) const = default;
};

// One line of a template as stored; texts trimmed.
struct TemplateLine {
    int RowID = 0;
    QString Summary;
    QString ClassCode;
    bool DirLock = false;
    QString Dir = QStringLiteral("借");
    QString Money; // the amount formula
    bool IsQuantity = false;
    QString Quantity;   // the quantity formula
    core::UnitPrice DJ; // the unit price
    bool operator==(const TemplateLine&) const = default;
};

class TemplateStore {
public:
    explicit TemplateStore(db::Connection& connection) : m_connection(connection) {}

    // Every template, by number.
    QVector<TemplateHeader> templates();
    std::optional<TemplateHeader> findTemplate(const QString& number);
    // Each write below is refused with the warning the window shows, nothing written.
    // Refused when the number is taken.
    common::StoreResult createTemplate(const QString& number, const QString& description);
    // Each writes over the template `read` (number and description as the window showed them)
    // while it still holds what was shown; refused, nothing written, when it went, moved, or the
    // new number is taken. A renumbered template takes all its lines along, in one transaction.
    common::StoreResult describe(const TemplateHeader& read, const QString& description);
    common::StoreResult renumber(const TemplateHeader& read, const QString& newNumber, const QString& description);
    // Deletes the template `shown` with its lines, in one transaction, while it still holds the
    // header and the lines the window showed when it asked; refused, nothing deleted, otherwise.
    common::StoreResult deleteTemplate(const TemplateHeader& shown, const QVector<TemplateLine>& shownLines);

    // The lines of a template, by number.
    QVector<TemplateLine> lines(const QString& number);
    std::optional<TemplateLine> findLine(const QString& number, int rowID);
    // Refused (no icon) when the template already has a line of that number. Both writes of a
    // line are refused, nothing written, when the template or the line's account was deleted
    // since the window offered them.
    common::StoreResult insertLine(const QString& number, const TemplateLine& line);
    // Writes `line` over the line the window read as `read`, at that line's number: refused,
    // nothing written, when the template no longer has a line of that number, or when the line
    // there is no longer the one read (changed, or another line moved into its number).
    common::StoreResult rewriteLine(const QString& number, const TemplateLine& read, const TemplateLine& line);

    // Deleting the line the window showed as `read`: the lines after it move up one number, and
    // every reference of the template follows its line. Refused, nothing changed, when no line has
    // its number any more, when the line there is no longer the one read, and while another line's
    // formula refers to it.
    common::StoreResult deleteLine(const QString& number, const TemplateLine& read);
    // The neighbouring lines the window showed as `upper` and `lower` exchange their numbers, and
    // the references follow; refused, nothing changed, unless both still stand as read.
    common::StoreResult exchangeLines(const QString& number, const TemplateLine& upper, const TemplateLine& lower);

    static QString numberTakenText(const QString& number) { return QStringLiteral("序号 < %1 > 已经存在!").arg(number); }

    // The lines whose amount (or quantity) formula is empty: the ones a reference may name.
    enum class Formula { Amount, Quantity };
    QVector<TemplateLine> linesWithoutFormula(const QString& number, Formula kind);

    // None when the chart has no such account.
    std::optional<TemplateAccountRules> accountRules(const QString& code);

private:
    // Under the lock: the template and the account a line names still stand. The account's
    // delete looks for template lines under the same lock, so one of the two always sees the
    // other.
    common::StoreResult namedStand(const QString& number, const TemplateLine& line);
    // Under the lock: the template `read` is still stored as read.
    common::StoreResult unchanged(const TemplateHeader& read);
    // Under the lock: the line at the number of `read` is still the one read (another line moved
    // into its number is not); refused with `gone` when no line has the number.
    common::StoreResult lineAsRead(const QString& number, const TemplateLine& read, const QString& gone,
                                   ui::Icon goneIcon = ui::Icon::Exclamation);
    // Rewrites the formulas of every line of the template through `rewrite`.
    template <class Rewrite>
    void rewriteFormulas(const QString& number, Rewrite rewrite);

    db::Connection& m_connection;
};

} // namespace qm::vouchers
