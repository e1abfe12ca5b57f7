#pragma once

// The asset number: a whole number written with 8 digits, padded with "0" on the left (00000001);
// a number of more digits is written unpadded (100000000). Every table that names an asset holds
// this same text, so every lookup first brings what it was given to this form.

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class AssetNumber {
public:
    static constexpr int kDigits = 8;

    // The number that `text` begins with (blanks aside) in the stored form; the number 0 when it
    // begins with none.
    static QString normalise(const QString& text);
    static QString format(qint64 number);

    explicit AssetNumber(db::Connection& connection) : m_connection(connection) {}

    // The largest number of the cards, taken as a number, plus 1; 00000001 for no card. The caller
    // holds a write-locked transaction in which it also inserts the card, so that two
    // workstations never take one number.
    QString next();

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
