/*
 * Assembles the rights window: one store per tab on the open connection, the tabs over them, and a
 * hint line that follows the current tab. Form_Load reads the users once, gives the same list to
 * each tab and fills the grids with what can be granted. The order of m_tabs ties everything
 * together, because tab indexes, the Tab enum and the typed accessors all count on it.
 */
#include "closing/rights/FrmCateQX.h"

#include "closing/rights/AccountRightsStore.h"
#include "closing/rights/BillTypeAuditTab.h"
#include "closing/rights/BillTypeMakeTab.h"
#include "closing/rights/DimensionRightsTab.h"
#include "closing/rights/EditRightsStore.h"
#include "closing/rights/RightsTabDesigns.h"
#include "core/RightsCodes.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::closing {

namespace {

UserQuery& rightsUserQuery()
{
    // Created on first use and shared by all windows of this class.
    static UserQuery query = RightsUsers::linkQuery();
    return query;
}

} // namespace

void FrmCateQX::setUserQuery(UserQuery query)
{
    // An empty function restores the data-link query, so the stored one can be called without a
    // test.
    rightsUserQuery() = query ? std::move(query) : RightsUsers::linkQuery();
}

FrmCateQX::FrmCateQX()
{
    setObjectName(QStringLiteral("FrmCateQX"));
    setWindowTitle(QStringLiteral("数据权限管理"));
    // Looks the query up at each call instead of copying it, so setUserQuery also takes effect for
    // stores that are already built.
    const UserQuery users = [](const QString& sql) { return rightsUserQuery()(sql); };
    // gConn must be set before the window is built, and the stores keep this connection from then
    // on.
    db::Connection& conn = *gConn;
    m_voucherAccounts = std::make_unique<AccountRightsStore>(conn, AccountRightsStore::Vouchers);
    m_bookAccounts = std::make_unique<AccountRightsStore>(conn, AccountRightsStore::Books);
    m_voucherEditors = std::make_unique<EditRightsStore>(conn, EditRightsStore::Vouchers, users);
    m_made = std::make_unique<BillTypeRightsStore>(conn, BillTypeRightsStore::Make);
    m_documentEditors = std::make_unique<EditRightsStore>(conn, EditRightsStore::Documents, users);
    m_audited = std::make_unique<BillTypeRightsStore>(conn, BillTypeRightsStore::Audit);
    m_dimensions = std::make_unique<DimensionRightsStore>(conn, [](const QString& text) { return core::holdsRight(text); });

    // Keep this in the order of enum Tab: tab() indexes it directly, and the accessors below cast
    // by position without a check.
    m_tabs = {new RightsTab(RightsTabDesigns::voucherAccounts(), *m_voucherAccounts),
              new RightsTab(RightsTabDesigns::bookAccounts(), *m_bookAccounts),
              new RightsTab(RightsTabDesigns::voucherEditors(), *m_voucherEditors),
              new BillTypeMakeTab(*m_made),
              new RightsTab(RightsTabDesigns::documentEditors(), *m_documentEditors),
              new BillTypeAuditTab(*m_audited),
              new DimensionRightsTab(*m_dimensions)};
    EditTab = new QTabWidget(this);
    EditTab->setObjectName(QStringLiteral("EditTab"));
    for (RightsTab* t : m_tabs)
        EditTab->addTab(t, t->design().caption);
    TSBQ = new QLabel(this);
    TSBQ->setObjectName(QStringLiteral("TSBQ"));
    TSBQ->setWordWrap(true);
    clos = new QPushButton(QStringLiteral("退 出"), this);
    clos->setObjectName(QStringLiteral("clos"));
    // Connected after the pages are added, since the first addTab already changes the current
    // index, at a time when TSBQ does not exist yet.
    connect(EditTab, &QTabWidget::currentChanged, this, ui::guarded(this, &FrmCateQX::EditTab_Click));
    connect(clos, &QPushButton::clicked, this, ui::guarded(this, &FrmCateQX::clos_Click));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(TSBQ, 1);
    bottom->addWidget(clos);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EditTab, 1);
    layout->addLayout(bottom);
    resize(1000, 600);
}

// Defined here, where the store types are complete, as unique_ptr needs. The stores go before
// QWidget deletes the tabs, so a tab's destructor must not use its store.
FrmCateQX::~FrmCateQX() = default;

void FrmCateQX::Form_Load()
{
    QVector<RightsUser> users;
    try {
        users = RightsUsers::read(rightsUserQuery(), RightsUsers::kWindowQuery);
    } catch (...) {
        // Without its users the window cannot work; the next opening tries again.
        ui::unload(*this);
        throw;
    }
    for (RightsTab* t : m_tabs) {
        t->setUsers(users);
        t->showOffered();
    }
    EditTab->setCurrentIndex(VoucherAccounts);
    // Called directly because setCurrentIndex sends no signal when the first tab is already
    // current, and the hint would stay blank.
    EditTab_Click();
}

void FrmCateQX::EditTab_Click()
{
    TSBQ->setText(m_tabs.at(static_cast<std::size_t>(EditTab->currentIndex()))->design().hint);
}

void FrmCateQX::clos_Click()
{
    ui::unload(*this);
}

BillTypeMakeTab& FrmCateQX::makeTab() const
{
    return static_cast<BillTypeMakeTab&>(*m_tabs.at(BillTypesMade));
}

BillTypeAuditTab& FrmCateQX::auditTab() const
{
    return static_cast<BillTypeAuditTab&>(*m_tabs.at(BillTypesAudited));
}

DimensionRightsTab& FrmCateQX::dimensionTab() const
{
    return static_cast<DimensionRightsTab&>(*m_tabs.at(Dimensions));
}

} // namespace qm::closing
