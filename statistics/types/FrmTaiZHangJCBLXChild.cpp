#include "statistics/types/FrmTaiZHangJCBLXChild.h"

#include "accounts/dimensions/DimensionWindows.h"
#include "common/entry/NumberSignBoxes.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "statistics/types/TableCaptionGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::statistics {

namespace {

constexpr int kFlagRow = 0;
constexpr int kCategoryRow = 1;

TableCaptionGrid::Captions gridCaptions(const std::array<QString, TableTypeRecord::kCaptions>& all, int first)
{
    TableCaptionGrid::Captions out;
    for (int i = 0; i < 6; ++i)
        out[i] = all[first + i];
    return out;
}

} // namespace

const QString FrmTaiZHangJCBLXChild::kCaption = QStringLiteral("统计台账基础表类型编辑");

std::function<void()>& FrmTaiZHangJCBLXChild::templateWindow()
{
    static std::function<void()> open;
    return open;
}

FrmTaiZHangJCBLXChild::FrmTaiZHangJCBLXChild() : CodedEditor(QStringLiteral("FrmTaiZHangJCBLXChild"), kCaption)
{
    QWidget* left = buildLeftColumn();
    layOut(left, buildRightColumn(), 12600, 10200);
}

FrmTaiZHangJCBLXChild::~FrmTaiZHangJCBLXChild() = default;

QWidget* FrmTaiZHangJCBLXChild::buildLeftColumn()
{
    auto* column = new QWidget(this);
    FGen = new QGroupBox(QStringLiteral("报表属性"), column);
    FGen->setObjectName(QStringLiteral("FGen"));
    auto* form = new QFormLayout(FGen);
    addCodeBoxes(*form, FGen, QString());
    // The table types have no classes.
    FLCombo->hide();
    if (QWidget* label = form->labelForField(FLCombo))
        label->hide();
    const char16_t* codeLabels[] = {u"代码(ID):", u"报表名称:", u"助记符:"};
    for (int i = 0; i < 3; ++i)
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(txtCate[i])))
            label->setText(QString::fromUtf16(codeLabels[i]));
    txtCate[0]->setToolTip(QStringLiteral("4位非零打头的数字串。"));
    const char16_t* labels[] = {u"报表编号:", u"制定机关:", u"文 号:"};
    for (int i = 3; i <= 7; ++i) {
        txtCate[i] = new QLineEdit(FGen);
        txtCate[i]->setObjectName(QStringLiteral("txtCate(%1)").arg(i));
        if (i <= 5)
            form->addRow(QString::fromUtf16(labels[i - 3]), txtCate[i]);
    }
    // The date's text lies under the date box.
    txtCate[6]->hide();
    yxdate = ui::dateBox(FGen, QStringLiteral("yxdate"));
    form->addRow(QStringLiteral("有效期限:"), yxdate);
    form->addRow(QStringLiteral("报表说明:"), txtCate[7]);

    Detail = new QCheckBox(QStringLiteral("明细类别"), column);
    Detail->setObjectName(QStringLiteral("Detail"));
    connect(Detail, &QCheckBox::toggled, this, ui::guarded(this, &FrmTaiZHangJCBLXChild::Detail_Click));

    Frame3 = new QGroupBox(QStringLiteral("表头样式"), column);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* heads = new QVBoxLayout(Frame3);
    Label3 = new QLabel(QStringLiteral("定长表："), Frame3);
    Label3->setObjectName(QStringLiteral("Label3"));
    MSFlexGridGD = new TableCaptionGrid(Frame3, QStringLiteral("MSFlexGridGD"));
    Label4 = new QLabel(QStringLiteral("自由表："), Frame3);
    Label4->setObjectName(QStringLiteral("Label4"));
    MSFlexGridZY = new TableCaptionGrid(Frame3, QStringLiteral("MSFlexGridZY"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, MSFlexGridGD, Label4, MSFlexGridZY})
        heads->addWidget(w);
    heads->addStretch();

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGen);
    layout->addWidget(Detail);
    layout->addWidget(Frame3, 1);
    return column;
}

QWidget* FrmTaiZHangJCBLXChild::buildRightColumn()
{
    BMstrin = new QGroupBox(this);
    BMstrin->setObjectName(QStringLiteral("BMstrin"));
    addQuantityBox(BMstrin, QStringLiteral("数量合计"), QStringLiteral("计量单位:"));
    addAccountingFrame(BMstrin, QStringLiteral("报表分组"), kGroupFrame);

    auto* numbering = new QWidget(BMstrin);
    auto* signForm = new QFormLayout(numbering);
    signForm->setContentsMargins(0, 0, 0, 0);
    Signs =
        new common::NumberSignBoxes(numbering, *signForm,
                                    {QStringLiteral("编号前导符"), QStringLiteral("编号第一段"), QStringLiteral("编号第二段"),
                                     QStringLiteral("编号第三段"), QStringLiteral("编号第四段"), QStringLiteral("编号第五段")},
                                    QStringLiteral("报表编号样式:"));

    FrameBS = new QGroupBox(QStringLiteral("基础表式:"), BMstrin);
    FrameBS->setObjectName(QStringLiteral("FrameBS"));
    auto* kinds = new QHBoxLayout(FrameBS);
    const char16_t* names[] = {u"定长", u"自由", u"混合"};
    for (int i = 0; i < 3; ++i) {
        jichuBS[i] = new QRadioButton(QString::fromUtf16(names[i]), FrameBS);
        jichuBS[i]->setObjectName(QStringLiteral("jichuBS(%1)").arg(i));
        connect(jichuBS[i], &QRadioButton::clicked, this, ui::guarded(this, [this, i] { jichuBS_Click(i); }));
        kinds->addWidget(jichuBS[i]);
    }
    Command1 = new QPushButton(QStringLiteral("报表指标模板"), FrameBS);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, ui::guarded(this, &FrmTaiZHangJCBLXChild::Command1_Click));
    kinds->addWidget(Command1);

    auto* layout = new QVBoxLayout(BMstrin);
    layout->addWidget(FNumber);
    layout->addWidget(Fpro);
    layout->addWidget(numbering);
    layout->addWidget(FrameBS);
    return BMstrin;
}

void FrmTaiZHangJCBLXChild::addGroupingRow(const TableGrouping& slot)
{
    addHeaderOrLinesRow(kGroupFrame.width - 420, kGroupRowHeight, slot.caption, slot.field);
}

void FrmTaiZHangJCBLXChild::Form_Load()
{
    m_store = std::make_unique<TableTypeStore>(core::SharedConnection());
    core::limitToColumns(core::SharedConnection(), QStringLiteral("sldgJiChuBiaoLX"),
                         {{txtCate[1], "Name"},
                          {txtCate[2], "ZJM"},
                          {txtCate[3], "BBBM"},
                          {txtCate[4], "GBbh"},
                          {txtCate[5], "BZwh"},
                          {txtCate[7], "BBsm"},
                          {TxtUnit, "Unit"}});
    for (const TableGrouping& slot : m_store->groupingSlots())
        addGroupingRow(slot);
    scrollHeaderOrLinesRows(kGroupFrame, kGroupRowHeight);
    CNumber_Click();
    Detail_Click();
}

void FrmTaiZHangJCBLXChild::Form_Activate()
{
    core::DisableCloseButton(this);
}

int FrmTaiZHangJCBLXChild::chosenLayout() const
{
    for (int i = 0; i < 3; ++i)
        if (jichuBS[i]->isChecked())
            return i + 1;
    return 0;
}

void FrmTaiZHangJCBLXChild::Detail_Click()
{
    const bool detail = Detail->isChecked();
    CNumber->setEnabled(detail);
    FNumber->setEnabled(detail);
    Fpro->setEnabled(detail);
    for (int i = 0; i < Cpro.size(); ++i) {
        Cpro[i]->setEnabled(detail);
        Opt_fah[i]->setEnabled(false);
        Opt_chi[i]->setEnabled(false);
    }
    for (int i = 3; i <= 6; ++i) {
        if (!detail)
            txtCate[i]->clear();
        txtCate[i]->setEnabled(detail);
    }
    yxdate->setEnabled(detail);
    for (QWidget* w : std::initializer_list<QWidget*>{BMstrin, FrameBS, jichuBS[0], jichuBS[1], jichuBS[2], Frame3})
        w->setEnabled(detail);
    Signs->setSigns(detail ? common::NumberSignBoxes::newDetailSigns() : common::NumberSigns{});
    Signs->setEnabled(detail);
    Signs->setSampleShown(detail);
    const int kind = chosenLayout();
    const bool fixed = detail && (kind == 1 || kind == 3);
    const bool free = detail && (kind == 2 || kind == 3);
    MSFlexGridGD->setVisible(fixed);
    Label3->setVisible(fixed);
    MSFlexGridZY->setVisible(free);
    Label4->setVisible(free);
}

void FrmTaiZHangJCBLXChild::jichuBS_Click(int Index)
{
    const char16_t* captions[] = {u"定长表头", u"自由表头", u"混合表头"};
    Frame3->setTitle(QString::fromUtf16(captions[Index]));
    MSFlexGridGD->setVisible(Index != 1);
    Label3->setVisible(Index != 1);
    MSFlexGridZY->setVisible(Index != 0);
    Label4->setVisible(Index != 0);
    Command1->setVisible(Index != 1);
}

void FrmTaiZHangJCBLXChild::Cpro_Click(int Index)
{
    const bool on = Cpro[Index]->isChecked();
    // The flags of row 0 are kept in the indicator window, not by an item editor.
    KZCMD[Index]->setEnabled(on && Index != kFlagRow);
    Opt_fah[Index]->setEnabled(on);
    Opt_chi[Index]->setEnabled(on);
}

// The items of a grouping: the report categories or a registered grouping's table.
void FrmTaiZHangJCBLXChild::KZCMD_Click(int Index)
{
    if (Index == kFlagRow)
        return;
    if (Index == kCategoryRow)
        accounts::openItemTableEditor(QStringLiteral("统计分组"), QStringLiteral("BBLB_FZ"), QStringLiteral("报表类别"));
    else
        accounts::openItemTableEditor(QStringLiteral("统计分组"), rowTag(Index), Cpro[Index]->text());
}

// The template list opens in place of the editor; what was typed is dropped.
void FrmTaiZHangJCBLXChild::Command1_Click()
{
    CateChild_Click(1);
    if (templateWindow())
        templateWindow()();
}

void FrmTaiZHangJCBLXChild::showRecord(const TableTypeRecord& r)
{
    txtCate[0]->setText(r.code);
    txtCate[1]->setText(r.name);
    txtCate[2]->setText(r.zjm);
    txtCate[3]->setText(r.bbbm);
    txtCate[4]->setText(r.gbbh);
    txtCate[5]->setText(r.bzwh);
    txtCate[7]->setText(r.bbsm);
    const QDate date = r.yxDate.isValid() ? r.yxDate : QDate::currentDate();
    yxdate->setDate(date);
    txtCate[6]->setText(date.toString(QStringLiteral("yyyy年MM月dd日")));
    if (r.jichuBS >= 1 && r.jichuBS <= 3) {
        jichuBS[r.jichuBS - 1]->setChecked(true);
        jichuBS_Click(r.jichuBS - 1);
    }
    CNumber->setChecked(r.quantity);
    CNumber_Click();
    if (r.quantity)
        TxtUnit->setText(r.unit);
    Detail->setChecked(r.detail);
    Detail_Click();
    // A stored sign that is empty keeps what the detail box put there.
    common::NumberSigns signs = Signs->signs();
    signs[0] = r.signs[0];
    for (int i = 1; i < TableTypeRecord::kSigns; ++i)
        if (!r.signs[i].isEmpty())
            signs[i] = r.signs[i];
    Signs->setSigns(signs);
    MSFlexGridGD->setCaptions(gridCaptions(r.captions, 0));
    MSFlexGridZY->setCaptions(gridCaptions(r.captions, 6));
    for (int i = 0; i < Cpro.size() && i < r.groupings.size(); ++i) {
        const TableGrouping& g = r.groupings[i];
        Cpro[i]->setChecked(g.on);
        if (g.on) {
            (g.header ? Opt_fah[i] : Opt_chi[i])->setChecked(true);
        } else {
            // Both options cleared: the pair excludes each other, so take the group off a moment.
            for (QRadioButton* option : {Opt_fah[i], Opt_chi[i]}) {
                QButtonGroup* group = option->group();
                group->setExclusive(false);
                option->setChecked(false);
                group->setExclusive(true);
            }
        }
        Cpro_Click(i);
    }
}

// A type with stored sheets keeps its structure: only its texts and captions stay open.
void FrmTaiZHangJCBLXChild::lockInUse(const TableTypeRecord& r)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Detail, CNumber, Fpro, yxdate, BMstrin, FNumber, FrameBS, jichuBS[0],
                                                      jichuBS[1], jichuBS[2], Command1})
        w->setEnabled(false);
    for (int i = 0; i < Cpro.size(); ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{Cpro[i], Opt_fah[i], Opt_chi[i]})
            w->setEnabled(false);
    Signs->setEnabled(false);
    ui::message(QStringLiteral("在类别：[") + r.pathName + QStringLiteral("]中已存在报表数据，\n   本次只能改变“名称”相关信息！"),
                ui::Icon::Exclamation);
}

void FrmTaiZHangJCBLXChild::SetCateCode(const QString& CateCode, const QString& OperFlag)
{
    beginSetCateCode(CateCode, OperFlag, QStringLiteral("sldgJiChuBiaoLX"));
    for (int i = 3; i <= 7; ++i)
        txtCate[i]->clear();
    // A new type is valid from today on until the user says otherwise.
    yxdate->setDate(QDate::currentDate());
    Detail_Click();
    openCodeBox(CateCode.isEmpty(), CateCode.isEmpty() ? 4 : 0);
    if (CateCode.isEmpty())
        return;
    const std::optional<TableTypeRecord> row = m_store->find(CateCode);
    if (m_mode == EditMode::Add) {
        if (row) {
            setWindowTitle(QStringLiteral("增加 ") + row->code + QStringLiteral(" [") + row->name + QStringLiteral("] 子类别"));
            CNumber->setChecked(row->quantity);
            CNumber_Click();
            if (row->quantity)
                TxtUnit->setText(row->unit);
        }
        txtCate[0]->setText(m_store->proposeChildCode(CateCode));
        return;
    }
    if (row) {
        setWindowTitle(QStringLiteral("编辑 ") + row->code + QStringLiteral(" [") + row->name + QStringLiteral("] 类别"));
        showRecord(*row);
    }
    if (!Detail->isChecked()) {
        FNumber->setEnabled(false);
        Fpro->setEnabled(false);
        Signs->clear();
        Signs->setEnabled(false);
        BMstrin->setEnabled(false);
    }
    if (row && m_store->hasSheets(row->code))
        lockInUse(*row);
}

TableTypeDraft FrmTaiZHangJCBLXChild::draft() const
{
    TableTypeDraft d;
    d.mode = m_mode;
    d.cateCode = sCateCode;
    d.read = m_read;
    d.code = txtCate[0]->text().trimmed();
    d.name = txtCate[1]->text();
    d.zjm = txtCate[2]->text();
    d.bbbm = txtCate[3]->text();
    d.gbbh = txtCate[4]->text();
    d.bzwh = txtCate[5]->text();
    d.yxDate = yxdate->date();
    d.bbsm = txtCate[7]->text();
    const TableCaptionGrid::Captions fixed = MSFlexGridGD->captions();
    const TableCaptionGrid::Captions free = MSFlexGridZY->captions();
    for (int i = 0; i < 6; ++i) {
        d.captions[i] = fixed[i];
        d.captions[6 + i] = free[i];
    }
    d.quantity = CNumber->isChecked();
    d.unit = TxtUnit->text();
    d.numberEnabled = FNumber->isEnabled() && BMstrin->isEnabled();
    d.jichuBS = chosenLayout();
    d.detail = Detail->isChecked();
    d.detailEnabled = Detail->isEnabled();
    d.signs = Signs->signs();
    d.groupingsEnabled = Fpro->isEnabled() && BMstrin->isEnabled();
    for (int i = 0; i < Cpro.size(); ++i) {
        GroupingChoice c;
        c.on = Cpro[i]->isChecked();
        if (Opt_fah[i]->isChecked() || Opt_chi[i]->isChecked())
            c.header = Opt_fah[i]->isChecked();
        d.groupings << c;
    }
    return d;
}

common::CodedSaveResult FrmTaiZHangJCBLXChild::save()
{
    const TableTypeSaveResult r = m_store->save(draft());
    if (!r)
        return common::CodedSaveResult::refused(r.result);
    txtCate[6]->setText(yxdate->date().toString(QStringLiteral("yyyy年MM月dd日")));
    if (!r.value.note.isEmpty())
        ui::message(r.value.note, ui::Icon::None);
    return common::CodedSaveResult::done(r.value.code);
}

} // namespace qm::statistics
