/*
 * Turns the detail ledger window into the one for previous-year sets, with a period of two dates
 * in place of months. query() runs the condition dialog, takes the period from it or from the
 * set's own dates, and then has the base class list accounts or recompute the current one. The
 * base class asks for the period through ledgerPeriod().
 */
#include "books/detail/frmWNMXZMain.h"

#include "books/conditions/frmWNMXZCX.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace qm::books {

frmWNMXZMain::frmWNMXZMain() : FrmMingXiMain(previousYearDetailLedger())
{
    zhangtao = new QLabel(this);
    zhangtao->setObjectName(QStringLiteral("zhangtao"));
    zhangtao->setAlignment(Qt::AlignCenter);
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        outer->insertWidget(2, zhangtao);
    IncludeUnposted = true;
}

void frmWNMXZMain::showEvent(QShowEvent* event)
{
    FrmMingXiMain::showEvent(event);
    // The first showing asks for the conditions once the window stands.
    if (!QueryDone)
        QTimer::singleShot(0, this, ui::guarded(this, [this] {
                               // Tested again because the window may have been hidden, or the
                               // conditions asked for, before the timer fires.
                               if (!QueryDone && isVisible())
                                   query();
                           }));
}

void frmWNMXZMain::RefCateList(const accounts::FinderCondition& scope)
{
    listAccounts(scope);
}

void frmWNMXZMain::takePeriod()
{
    if (ui::isLoaded<frmWNMXZCX>()) {
        const PreviousYearCondition c = ui::form<frmWNMXZCX>().condition();
        IncludeUnposted = c.includeUnposted;
        // The end date is read on the strength of the start date, so a condition must carry both
        // or neither.
        if (c.from) {
            m_from = *c.from;
            m_to = *c.to;
            return;
        }
    }
    // The set's start as the set dialog shows it: a date, unless the set has not opened its books.
    m_from = QDate::fromString(NstartDate.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    m_to = NEndDate;
}

std::optional<LedgerPeriod> frmWNMXZMain::ledgerPeriod() const
{
    // A start text that is no date gives an invalid QDate, and the ledger then has no period to
    // read.
    if (!m_from.isValid() || !m_to.isValid())
        return std::nullopt;
    return LedgerPeriod::dates(m_from, m_to);
}

void frmWNMXZMain::query()
{
    frmWNMXZCX& dialog = ui::form<frmWNMXZCX>();
    ui::showModal(dialog);
    QueryDone = true;
    const bool confirmed = ui::isLoaded<frmWNMXZCX>() && !dialog.SCancel;
    // The period must be taken before the accounts are listed, since listing them already computes
    // a ledger with it.
    takePeriod();
    zhangtao->setText(
        QStringLiteral("%1(%2-%3)")
            .arg(gZTWN, m_from.toString(QStringLiteral("yyyy.MM.dd")), m_to.toString(QStringLiteral("yyyy.MM.dd"))));
    if (confirmed)
        RefCateList(dialog.condition().scope);
    else if (CateCombo->currentIndex() >= 0)
        CateCombo_Click();
}

void frmWNMXZMain::unloadConditions()
{
    // Cleared so that the next showing asks for the conditions again.
    QueryDone = false;
    ui::unload<frmWNMXZCX>();
}

} // namespace qm::books
