#include "statistics/templates/FrmTaiZHangJCBMBChild.h"

#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/UCCommand.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/common/ValueColumnGrid.h"
#include "statistics/indicators/FrmStatistic.h"
#include "statistics/indicators/IndicatorRow.h"
#include "statistics/types/TableTypeRecord.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::statistics {

namespace {

QString plainNumber(double n)
{
    return QString::number(n, 'g', 15);
}

} // namespace

const QString FrmTaiZHangJCBMBChild::kCaption = QStringLiteral("统计台账基础表模板编辑");

FrmTaiZHangJCBMBChild::FrmTaiZHangJCBMBChild()
{
    setObjectName(QStringLiteral("FrmTaiZHangJCBMBChild"));
    setWindowTitle(kCaption);
    for (int i = 0; i < static_cast<int>(txtCate.size()); ++i) {
        txtCate[i] = new QLineEdit(this);
        txtCate[i]->setObjectName(QStringLiteral("txtCate(%1)").arg(i));
    }
    txtID = new QLineEdit(this);
    txtID->setObjectName(QStringLiteral("txtID"));
    txtID->hide();
    txtCate[0]->setToolTip(QStringLiteral("4位非零打头的数字串。"));
    txtCate[8]->setToolTip(QStringLiteral("指标ID"));
    txtCate[7]->installEventFilter(this);

    auto* gen = new QGroupBox(QStringLiteral("模板"), this);
    gen->setObjectName(QStringLiteral("FGen"));
    auto* form = new QFormLayout(gen);
    form->addRow(QStringLiteral("报表编号:"), txtCate[0]);
    form->addRow(QStringLiteral("报表名称:"), txtCate[1]);
    cbZhiBiao = new QCheckBox(QStringLiteral("有效行指标"), gen);
    cbZhiBiao->setObjectName(QStringLiteral("cbZhiBiao"));
    connect(cbZhiBiao, &QCheckBox::toggled, this, ui::guarded(this, &FrmTaiZHangJCBMBChild::cbZhiBiao_Click));
    form->addRow(cbZhiBiao);
    Frame1 = new QGroupBox(gen);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setMinimumHeight(ui::twips(520));
    auto* indicator = new QHBoxLayout(Frame1);
    indicator->addWidget(new QLabel(QStringLiteral("指标编码:"), Frame1));
    indicator->addWidget(txtCate[2], 2);
    indicator->addWidget(new QLabel(QStringLiteral("——"), Frame1));
    indicator->addWidget(txtCate[8], 1);
    UCCommand1 = new core::UCCommand(Frame1);
    UCCommand1->setObjectName(QStringLiteral("UCCommand1"));
    connect(UCCommand1, &core::UCCommand::Click, this, ui::guarded(this, &FrmTaiZHangJCBMBChild::UCCommand1_Click));
    indicator->addWidget(UCCommand1);
    form->addRow(Frame1);
    const char16_t* labels[] = {u"指标名称:", u"统计编码:", u"单位:", u"备注:", u"排序号:"};
    for (int i = 3; i <= 7; ++i)
        form->addRow(QString::fromUtf16(labels[i - 3]), txtCate[i]);

    Values = new ValueColumnGrid(ValueColumns::Window::Template, this);
    for (QRadioButton* option : Values->Option1)
        option->setEnabled(false);
    Values->jlLB->hide();
    Values->jlLB->setEnabled(false);

    auto* columns = new QHBoxLayout;
    columns->addWidget(gen, 1);
    columns->addWidget(Values, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char16_t* captions[] = {u"保存(&S)", u"返回(&C)"};
    for (int i = 0; i < 2; ++i) {
        CateChild[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        CateChild[i]->setObjectName(QStringLiteral("CateChild(%1)").arg(i));
        CateChild[i]->setAutoDefault(false);
        connect(CateChild[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CateChild_Click(i); }));
        buttons->addWidget(CateChild[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setDesignSize(11400, 6800);

    m_store = std::make_unique<TemplateRowStore>(core::SharedConnection());
    core::limitToColumns(core::SharedConnection(), QStringLiteral("sldgjichubiaoMB"),
                         {{txtCate[2], "ZB_code", u"指标编码"},
                          {txtCate[3], "ZBname"},
                          {txtCate[4], "TJbm"},
                          {txtCate[5], "unit"},
                          {txtCate[6], "BZ"}});
    txtCate[0]->setEnabled(false);
    txtCate[8]->setEnabled(false);
    Values->clearKind();
}

FrmTaiZHangJCBMBChild::~FrmTaiZHangJCBMBChild() = default;

void FrmTaiZHangJCBMBChild::Form_Activate()
{
    core::DisableCloseButton(this);
}

void FrmTaiZHangJCBMBChild::setListContext(const QString& nodeText, const QString& rowNumber)
{
    m_nodeText = nodeText;
    m_rowNumber = rowNumber;
}

void FrmTaiZHangJCBMBChild::clearRowFields()
{
    for (QLineEdit* box : txtCate)
        box->clear();
    for (int i : {0, 1, 2, 8})
        txtCate[i]->setEnabled(false);
    UCCommand1->setEnabled(false);
    cbZhiBiao->setChecked(false);
}

void FrmTaiZHangJCBMBChild::SetCateCode(const QString& CateCode, const QString& OperFlag)
{
    sCateCode = CateCode;
    m_mode = OperFlag;
    clearRowFields();
    if (OperFlag == u"Add")
        prepareAdd(CateCode);
    else if (OperFlag == u"Edit")
        prepareEdit(CateCode.toInt());
}

void FrmTaiZHangJCBMBChild::setHeads(const std::array<QString, 6>& c)
{
    Values->setColumnHeads({c[0], c[0], c[1], c[1]}, {c[2], c[3], c[4], c[5]});
}

void FrmTaiZHangJCBMBChild::prepareAdd(const QString& typeCode)
{
    m_typeRead = m_store->typeAsRead(typeCode);
    m_rowRead = {};
    if (const std::optional<TableTypeRecord> type = TableTypeReader(core::SharedConnection()).find(typeCode)) {
        txtID->setText(QStringLiteral("0"));
        setWindowTitle(QStringLiteral("新增 ") + m_nodeText + QStringLiteral("模板的统计指标/标志"));
        txtCate[0]->setText(type->code);
        txtCate[1]->setText(type->name);
        const double last = TemplateRowStore::sortNumber(m_rowNumber).value_or(0);
        if (last > 0)
            txtCate[7]->setText(plainNumber(last + 1));
        setHeads(
            {type->captions[0], type->captions[1], type->captions[2], type->captions[3], type->captions[4], type->captions[5]});
    }
    Values->ZHiBiaoBG->hide();
}

void FrmTaiZHangJCBMBChild::prepareEdit(int id)
{
    const std::optional<TemplateRow> row = m_store->find(id);
    if (!row)
        return;
    m_typeRead = m_store->typeAsRead(row->typeCode);
    m_rowRead = m_store->rowAsRead(id);
    const std::optional<TableTypeRecord> type = TableTypeReader(core::SharedConnection()).find(row->typeCode);
    if (!type)
        return;
    txtID->setText(QString::number(row->id));
    setHeads({type->captions[0], type->captions[1], type->captions[2], type->captions[3], type->captions[4], type->captions[5]});
    setWindowTitle(QStringLiteral("编辑 ") + row->typeCode + QStringLiteral(" [") + type->name + QStringLiteral("](") + type->bbbm
                   + QStringLiteral("） 的统计指标/标志： [") + row->name.trimmed() + QStringLiteral("] "));
    txtCate[0]->setText(row->typeCode);
    txtCate[1]->setText(type->name);
    cbZhiBiao->setChecked(row->activeLines);
    if (row->activeLines) {
        txtCate[2]->setText(row->zbCode);
        txtCate[8]->setText(QString::number(row->zbId));
    }
    txtCate[3]->setText(row->name.trimmed());
    txtCate[4]->setText(row->tjbm.trimmed());
    txtCate[5]->setText(row->unit.trimmed());
    txtCate[6]->setText(row->bz.trimmed());
    txtCate[7]->setText(plainNumber(row->rowcounts));
    if (row->activeLines)
        Values->fill(row->values);
}

// The row takes an indicator or a flag, or none: the fields the indicator fills are emptied either way.
void FrmTaiZHangJCBMBChild::cbZhiBiao_Click()
{
    const bool tied = cbZhiBiao->isChecked();
    for (int i : {2, 8}) {
        txtCate[i]->clear();
        txtCate[i]->setEnabled(false);
    }
    UCCommand1->setEnabled(tied);
    Frame1->setEnabled(tied);
    for (int i : {3, 4, 5}) {
        txtCate[i]->clear();
        txtCate[i]->setEnabled(!tied);
    }
    Values->jlLB->setChecked(tied);
    Values->jlLB->setEnabled(tied);
    Values->jlLB_Click();
    Values->clearKind();
}

TemplateRowDraft FrmTaiZHangJCBMBChild::draft() const
{
    TemplateRowDraft d;
    d.mode = m_mode == u"Edit" ? EditMode::Edit : EditMode::Add;
    d.id = txtID->text().toInt();
    d.typeCode = txtCate[0]->text();
    d.zbCode = txtCate[2]->text();
    d.name = txtCate[3]->text();
    d.tjbm = txtCate[4]->text();
    d.unit = txtCate[5]->text();
    d.bz = txtCate[6]->text();
    d.sortNumber = txtCate[7]->text();
    d.zbId = txtCate[8]->text();
    d.tied = cbZhiBiao->isChecked();
    d.carriesValues = Values->carriesValues();
    d.values = Values->columns();
    d.typeRead = m_typeRead;
    d.rowRead = m_rowRead;
    return d;
}

bool FrmTaiZHangJCBMBChild::saveOnce()
{
    const TemplateSaveResult r = m_store->save(draft());
    if (!r) {
        ui::message(r.result.message, r.result.icon);
        return false;
    }
    txtID->setText(m_mode == u"Edit" ? QString::number(r.value) : QStringLiteral("0"));
    hide();
    return true;
}

void FrmTaiZHangJCBMBChild::CateChild_Click(int Index)
{
    SaveSucc = false;
    if (Index == 1) {
        hide();
        return;
    }
    SaveSucc = saveOnce();
}

void FrmTaiZHangJCBMBChild::fillFrom(const IndicatorRow& item, bool withSortNumber)
{
    txtCate[2]->setText(item.code);
    txtCate[3]->setText(item.name);
    txtCate[4]->setText(item.tjbm);
    txtCate[5]->setText(item.unit);
    // A sort number beyond every number stays as typed, for the save to refuse.
    if (withSortNumber)
        if (const std::optional<double> number = TemplateRowStore::sortNumber(txtCate[7]->text()))
            txtCate[7]->setText(plainNumber(*number));
    txtCate[8]->setText(QString::number(item.id));
    if (!Values->jlLB->isChecked())
        return;
    Values->fill(item.values);
}

void FrmTaiZHangJCBMBChild::takeChoice(const std::optional<IndicatorRow>& current, const QVector<IndicatorRow>& marked)
{
    if (m_mode == u"Add") {
        // A pick of several rows succeeds when any of them was written.
        bool anySaved = false;
        for (const IndicatorRow& item : marked) {
            fillFrom(item, true);
            anySaved = saveOnce() || anySaved;
        }
        if (!marked.isEmpty())
            SaveSucc = anySaved;
    } else if (m_mode == u"Edit" && current) {
        fillFrom(*current, false);
    }
}

void FrmTaiZHangJCBMBChild::UCCommand1_Click()
{
    FrmStatistic& picker = ui::form<FrmStatistic>();
    ui::showModal(picker);
    FrmStatistic& chosen = ui::form<FrmStatistic>();
    const bool selected = chosen.Selected;
    const std::optional<IndicatorRow> current = selected ? chosen.chosen() : std::nullopt;
    const QVector<IndicatorRow> marked = selected ? chosen.marked() : QVector<IndicatorRow>{};
    ui::unload<FrmStatistic>();
    if (selected)
        takeChoice(current, marked);
}

// The arrow keys do nothing in the sort number.
bool FrmTaiZHangJCBMBChild::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtCate[7] && event->type() == QEvent::KeyPress) {
        const int key = virtualKey(*static_cast<QKeyEvent*>(event));
        if (key >= 37 && key <= 40)
            return true;
    }
    return PickerDialog::eventFilter(watched, event);
}

} // namespace qm::statistics
