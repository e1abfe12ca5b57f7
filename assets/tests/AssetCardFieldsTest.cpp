#include "assets/register/AssetCardFields.h"
#include "assets/register/ValidateAssetCard.h"
#include "assets/tests/AssetsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace qm::assets {
namespace {

using Use = AssetCardFields::Use;

// The card's boxes as the editor and the windows that show a card both have them.
class AssetCardFieldsTest : public testing::AssetsTest {
protected:
    // A workload card on the net basis, already depreciated to the end of March.
    static LoadedAssetCard storedCard()
    {
        LoadedAssetCard l;
        l.card = sampleCard();
        AssetCard& c = l.card;
        c.number = QStringLiteral("00000007");
        c.spec = QStringLiteral("C6140");
        c.quantity = core::Quantity::fromDouble(2);
        c.registrar = QStringLiteral("张三");
        c.remark = QStringLiteral("备注");
        c.accumulated = core::Money::fromText(QStringLiteral("3000.5"));
        c.net = core::Money::fromText(QStringLiteral("8999.5"));
        c.residual = core::Money::fromText(QStringLiteral("600"));
        c.method = 2;
        c.methodParameter = 1000.5;
        c.expectedPeriods = 60;
        c.periodsDone = 3;
        c.basis = 2;
        c.depreciatedTo = QDate(2024, 3, 31);
        l.categoryName = QStringLiteral("机器设备");
        l.projectName = QStringLiteral("一车间");
        l.increaseMethodName = QStringLiteral("购入");
        return l;
    }

    QWidget host;
};

// What the fields show of a stored card, they read back as it was stored: the editor saves it
// unchanged, and a viewer shows nothing the editor would not.
TEST_P(AssetCardFieldsTest, ACardShownReadsBackAsStored)
{
    const LoadedAssetCard stored = storedCard();
    for (const Use use : {Use::Editing, Use::Viewing}) {
        SCOPED_TRACE(use == Use::Editing ? "editing" : "viewing");
        AssetCardFields fields(&host, use);
        fields.show(stored);
        const AssetCard read = fields.card();
        const AssetCard& c = stored.card;
        EXPECT_EQ(read.number, c.number);
        EXPECT_EQ(read.category, c.category);
        EXPECT_EQ(read.project, c.project);
        EXPECT_EQ(read.increaseMethod, c.increaseMethod);
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(read.spec, c.spec);
        EXPECT_EQ(read.quantity, c.quantity);
        EXPECT_EQ(read.remark, c.remark);
        EXPECT_EQ(read.purchased, c.purchased);
        EXPECT_EQ(read.registered, c.registered);
        EXPECT_EQ(read.cost, c.cost);
        EXPECT_EQ(read.accumulated, c.accumulated);
        EXPECT_EQ(read.net, c.net);
        EXPECT_EQ(read.residual, c.residual);
        EXPECT_EQ(read.method, c.method);
        EXPECT_EQ(read.methodParameter, c.methodParameter) << "a fractional total workload stays exact";
        EXPECT_EQ(read.expectedPeriods, c.expectedPeriods);
        EXPECT_EQ(read.periodsDone, c.periodsDone);
        EXPECT_EQ(read.basis, c.basis);
        EXPECT_EQ(fields.Text2[4]->text(), QStringLiteral("12000.00"));
        EXPECT_EQ(fields.DengJiYuan->text(), QStringLiteral("张三"));
        EXPECT_FALSE(fields.Text2[11]->isHidden()) << "the workload method shows its total";
        EXPECT_TRUE(fields.Optzjxx[0]->isHidden());
        // The editor goes on from where the depreciation stands; a viewer shows the start of use.
        EXPECT_EQ(fields.DTPkssyrq->date(), use == Use::Editing ? QDate(2024, 3, 31) : QDate(2024, 1, 1));

        AssetCardEntry entry;
        fields.fillEntry(entry);
        EXPECT_EQ(entry.cost, QStringLiteral("12000.00"));
        EXPECT_EQ(entry.workload, QStringLiteral("1000.5"));
    }
}

TEST_P(AssetCardFieldsTest, AViewerIsReadOnlyAndAnEditorPicksItsCodes)
{
    AssetCardFields viewer(&host, Use::Viewing, true);
    AssetCardFields editor(&host, Use::Editing);
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(viewer.Text1[i]->isReadOnly()) << i;
        EXPECT_EQ(editor.Text1[i]->isReadOnly(), AssetCardFields::pickerOf(i) >= 0) << "a code is picked, a text typed: " << i;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(viewer.UCCommand1[i], nullptr);
        EXPECT_NE(editor.UCCommand1[i], nullptr);
    }
    EXPECT_FALSE(viewer.Frame1->isEnabled());
    EXPECT_FALSE(viewer.Frame3[0]->isEnabled());
    EXPECT_TRUE(editor.Frame3[0]->isEnabled());
    editor.setEntryEditable(false);
    EXPECT_FALSE(editor.Frame3[0]->isEnabled());
    EXPECT_FALSE(editor.Frame3[1]->isEnabled());

    // The straight-line method: a viewer shows its last-period box, an editor keeps it ticked
    // and hidden; "折旧方式：" stays for a viewer that keeps it for every method.
    LoadedAssetCard straight = storedCard();
    straight.card.method = 1;
    straight.card.methodParameter = 0;
    viewer.show(straight);
    editor.show(straight);
    EXPECT_FALSE(viewer.Chkpjnxf->isHidden());
    EXPECT_FALSE(viewer.Chkpjnxf->isChecked());
    EXPECT_TRUE(editor.Chkpjnxf->isHidden());
    EXPECT_TRUE(viewer.Text2[11]->isHidden());
    straight.card.method = 3;
    viewer.show(straight);
    EXPECT_FALSE(viewer.Label2_17->isHidden());
    EXPECT_TRUE(viewer.Optzjxx[0]->isHidden());
}

// A blank card shows nothing of the card shown before it: no codes, amounts 0, no method and no
// estimate.
TEST_P(AssetCardFieldsTest, TheBlankCardKeepsNothingOfTheLast)
{
    AssetCardFields fields(&host, Use::Editing);
    fields.show(storedCard());
    fields.showEstimate(PreviewFigures{core::Money::fromText(QStringLiteral("190")), 1.5833});
    ASSERT_NE(fields.Label2_9->text(), QStringLiteral("预计每期折旧："));
    fields.showBlank(QDate(2024, 5, 6), QStringLiteral("演示"));
    EXPECT_EQ(fields.Label2_9->text(), QStringLiteral("预计每期折旧："));
    EXPECT_EQ(fields.Label2_13->text(), QStringLiteral("折旧率："));
    EXPECT_TRUE(fields.Text1[0]->text().isEmpty());
    EXPECT_TRUE(fields.Text1[2]->text().isEmpty());
    EXPECT_EQ(fields.ZJCombo->currentIndex(), -1);
    EXPECT_TRUE(fields.Text2[11]->isHidden());
    EXPECT_TRUE(fields.Text2[11]->text().isEmpty());
    for (int i : {4, 5, 6, 7, 8, 10})
        EXPECT_EQ(fields.Text2[i]->text(), QStringLiteral("0")) << i;
    for (QDateEdit* box : {fields.DTPgjrq, fields.DTPdjrq, fields.DTPkssyrq})
        EXPECT_EQ(box->date(), QDate(2024, 5, 6));
    EXPECT_EQ(fields.DengJiYuan->text(), QStringLiteral("演示"));
}

QM_INSTANTIATE_ENGINES(AssetCardFieldsTest);

} // namespace
} // namespace qm::assets
