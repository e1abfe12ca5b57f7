#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The three parameter panes of the formula wizard, numbered as the wizard numbers them.
enum class WizardPane { Account = 1, Document = 2, Statistical = 3 };

// One row of a pane's dimension list: the name shown and the column or table it stands for
// (" " for "无").
struct WizardDimension {
    QString name;
    QString field;
    bool operator==(const WizardDimension&) const = default;
};

// A pane's dimension list as a code makes it: "无" first, enabled or not.
struct WizardDimensions {
    QVector<WizardDimension> rows;
    bool enabled = false;
};

// One row of a value list: the item's name behind two blanks per level below the top, its ID.
struct WizardValue {
    QString text;
    int id = 0;
    bool operator==(const WizardValue&) const = default;
};

// What the wizard's panes read: the dimensions that an account, a bill type or a statistical
// table type carries, in the registry's order, and the values of a dimension. Table and column
// names reach SQL only from the dimension registry.
class WizardPaneStore {
public:
    explicit WizardPaneStore(db::Connection& connection) : m_connection(connection) {}

    static WizardDimension noDimension() { return {QStringLiteral("无"), QStringLiteral(" ")}; }

    // The leaf account with this code.
    WizardDimensions accountDimensions(const QString& code);
    // The leaf bill type with this code; `billClass` receives its class when it exists.
    WizardDimensions billTypeDimensions(const QString& code, std::optional<int>& billClass);
    // The leaf statistical table type with this code; `layout` receives its layout kind when it
    // exists.
    WizardDimensions tableTypeDimensions(const QString& code, std::optional<int>& layout);
    // The groupings of the table type with this code, leaf or not: the built-in ones even while
    // the grouping registry is empty.
    WizardDimensions tableTypeGroupings(const QString& code);

    // The values of a dimension of a pane; the account pane's projects are those opened on
    // `accountCode`.
    QVector<WizardValue> values(WizardPane pane, const WizardDimension& dimension, const QString& accountCode);

private:
    QVector<WizardValue> tree(const QString& quotedTable);
    QVector<WizardValue> flat(const QString& sql, const QVariantList& params = {});

    db::Connection& m_connection;
};

} // namespace qm::vouchers
