#pragma once

// The one behaviour of the amount boxes (drafts, receipts, refunds, acceptance bills, bank
// statement items): a box left holding a text that is no amount says so once and keeps the
// focus, with its text selected, so that the user corrects it. Grouping commas are allowed.
//
// The message comes after the focus has moved, and the box takes the focus back only once the
// message is answered; a focus that leaves because another window opened (the message itself, a
// picker) is not a leaving. So no handler of the box ever sees a bad text twice in a row.

#include "core/Money.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QLineEdit;

namespace qm::common {

class AmountBox : public QObject {
    Q_OBJECT
public:
    // Watches `box`; the watcher lives as long as the box.
    static void watch(QLineEdit& box);

    // The amount a text holds as a whole, grouping commas allowed; none for a text that is not
    // one number or lies beyond what an amount holds. An empty text holds none either.
    static std::optional<core::Money> amountOf(const QString& text, core::HalfRounding half = core::HalfRounding::AwayFromZero);
    // The message for a text that holds no amount.
    static QString refusal(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AmountBox(QLineEdit& box);
    void refuse();

    QPointer<QLineEdit> m_box;
    bool m_refusing = false;
};

} // namespace qm::common
