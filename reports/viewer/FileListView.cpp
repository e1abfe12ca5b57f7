#include "reports/viewer/FileListView.h"

#include "reports/viewer/FileEntryModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QTreeView>

#include <algorithm>

namespace qm::reports {

FileListView::FileListView(QWidget* parent)
    : QStackedWidget(parent), m_model(new FileEntryModel(this)), m_icons(new QListView), m_details(new QTreeView)
{
    setObjectName(QStringLiteral("ListView1"));
    const QString tip = QStringLiteral("双击后，可以打开相应的文件或文件夹。显示详细信息时，点击列标题可以排序。");
    setToolTip(tip);
    m_icons->setObjectName(QStringLiteral("ListView1Icons"));
    m_icons->setModel(m_model);
    m_icons->setToolTip(tip);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setWordWrap(false);
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->setObjectName(QStringLiteral("ListView1Details"));
    m_details->setModel(m_model);
    m_details->setToolTip(tip);
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setUniformRowHeights(true);
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->header()->setSectionsClickable(true);
    m_details->header()->setSortIndicatorShown(false);
    m_details->setColumnWidth(FileEntryModel::Name, 200);
    m_details->setColumnWidth(FileEntryModel::Size, 70);
    m_details->setColumnWidth(FileEntryModel::Type, 80);
    addWidget(m_icons);
    addWidget(m_details);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_icons), static_cast<QAbstractItemView*>(m_details)})
        view->viewport()->installEventFilter(this);
    connect(m_details->header(), &QHeaderView::sectionClicked, this, &FileListView::columnClick);
    applyLayout();
}

QAbstractItemView* FileListView::currentView() const
{
    return m_style == Details ? static_cast<QAbstractItemView*>(m_details) : m_icons;
}

void FileListView::setViewStyle(int style)
{
    m_style = std::clamp(style, 0, 3);
    applyLayout();
}

void FileListView::setArrangement(int arrangement)
{
    m_arrangement = std::clamp(arrangement, 0, 2);
    applyLayout();
}

bool FileListView::labelWrap() const
{
    return m_icons->wordWrap();
}

void FileListView::setLabelWrap(bool wrap)
{
    m_icons->setWordWrap(wrap);
    m_icons->doItemsLayout();
}

void FileListView::sortBy(int column)
{
    m_model->sortBy(column);
    m_details->header()->setSortIndicatorShown(true);
    m_details->header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

void FileListView::applyLayout()
{
    if (m_style == Details) {
        setCurrentWidget(m_details);
        return;
    }
    const bool icons = m_style == LargeIcons || m_style == SmallIcons;
    m_icons->setViewMode(m_style == LargeIcons ? QListView::IconMode : QListView::ListMode);
    m_icons->setIconSize(m_style == LargeIcons ? QSize(32, 32) : QSize(16, 16));
    m_icons->setWrapping(true);
    // A list runs down in columns; icons follow their arrangement.
    const bool down = m_style == List || (icons && m_arrangement == AlignLeft);
    m_icons->setFlow(down ? QListView::TopToBottom : QListView::LeftToRight);
    m_icons->setMovement(icons && m_arrangement == Free ? QListView::Free : QListView::Static);
    m_icons->setGridSize(m_style == LargeIcons ? QSize(96, 72) : QSize());
    setCurrentWidget(m_icons);
    m_icons->doItemsLayout();
}

int FileListView::entryAt(const QPoint& point) const
{
    const QModelIndex index = currentView()->indexAt(point);
    return index.isValid() ? index.row() : -1;
}

bool FileListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == currentView()->viewport()) {
        // The second press of a double click comes as the double click itself.
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            emit mouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (type == QEvent::MouseButtonDblClick)
            emit dblClick();
    }
    return QStackedWidget::eventFilter(watched, event);
}

} // namespace qm::reports
