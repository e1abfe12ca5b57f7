/*
 * Builds the number box, the closing and confirming buttons and the viewer's card pages for the
 * windows that derive from it, and loads the card chosen. A choice in the box, or openFor, goes
 * through GDZCCombo_Click to LoadAssetCard, which fills the shared pages and then the derived
 * window's own boxes through showCard. The derived window must have set SSTab before openFor is
 * called.
 */
#include "assets/register/AssetCardDialog.h"

#include "assets/register/AssetCardFields.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace qm::assets {

AssetCardDialog::AssetCardDialog(const Design& design) : m_openingTab(design.openingTab)
{
    setObjectName(design.objectName);
    setWindowTitle(design.title);
    GDZCCombo = ui::named(new QComboBox(this), QStringLiteral("GDZCCombo"));
    GDZCCombo->setMinimumWidth(140);
    connect(GDZCCombo, &QComboBox::activated, this, ui::guarded(this, [this](int) { GDZCCombo_Click(); }));
    Command1[0] = ui::named(new QPushButton(QStringLiteral("关闭"), this), QStringLiteral("Command1_0"));
    Command1[1] = nullptr;
    Command1[2] = ui::named(new QPushButton(design.confirmCaption, this), QStringLiteral("Command1_2"));
    Command1[2]->setEnabled(false);
    for (int i : {0, 2}) {
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    m_top = new QHBoxLayout;
    m_top->addWidget(ui::named(new QLabel(QStringLiteral("固定资产编号："), this), QStringLiteral("Label3")));
    m_top->addWidget(GDZCCombo);
    m_top->addStretch();
    m_top->addWidget(Command1[2]);
    m_top->addWidget(Command1[0]);
    Card = new AssetCardFields(this, AssetCardFields::Use::Viewing, design.readOnlyCard);
}

AssetCardDialog::~AssetCardDialog() = default;

void AssetCardDialog::openFor(const QString& number)
{
    GDZCCombo->clear();
    GDZCCombo->addItem(number.trimmed());
    GDZCCombo->setCurrentIndex(0);
    // Setting the index from code does not raise activated, which only a choice by the user does,
    // so the load is started here.
    GDZCCombo_Click();
    SSTab->setCurrentIndex(m_openingTab);
}

void AssetCardDialog::GDZCCombo_Click()
{
    if (GDZCCombo->currentIndex() >= 0)
        LoadAssetCard(GDZCCombo->currentText());
}

void AssetCardDialog::LoadAssetCard(const QString& number)
{
    if (number.trimmed().isEmpty())
        return;
    const std::optional<LoadedAssetCard> loaded = AssetCardFields::load(number, this);
    if (!loaded) {
        m_loaded.reset();
        Command1[2]->setEnabled(false);
        return;
    }
    // m_loaded changes only after both calls, so a showCard that reads m_loaded instead of its
    // argument still finds the card before this one.
    Card->show(*loaded);
    showCard(*loaded);
    m_loaded = loaded;
    Command1[2]->setEnabled(true);
}

} // namespace qm::assets
