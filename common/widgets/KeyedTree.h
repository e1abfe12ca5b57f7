#pragma once

#include <QHash>
#include <QIcon>
#include <QTreeWidget>
#include <QVector>

namespace qm::common {

// The trees of the chart and of the pickers: nodes found by key ("K0", "K1001-3"), each with a
// numbered picture whose meaning the window gives it (summary or detail account, class, root),
// a tag, and the full path of its texts from the top node down joined by "\".
class KeyedTree : public QTreeWidget {
    Q_OBJECT
public:
    // The key of the top node that the windows' trees hang from.
    static inline const QString kRootKey = QStringLiteral("K0");

    explicit KeyedTree(QWidget* parent = nullptr);

    // The pictures, numbered from 1 in this order.
    void setPictures(const QVector<QIcon>& pictures);

    // Adds a node under the node keyed `parentKey` (a top node when it is empty); nullptr when that
    // node is missing or the key is taken.
    QTreeWidgetItem* add(const QString& key, const QString& text, int picture, const QString& parentKey = {});
    QTreeWidgetItem* node(const QString& key) const { return m_nodes.value(key); }
    void removeNode(const QString& key);
    void removeAll();

    static QString key(const QTreeWidgetItem* node);
    static int picture(const QTreeWidgetItem* node);
    void setPicture(QTreeWidgetItem* node, int picture);
    static QString tag(const QTreeWidgetItem* node);
    static void setTag(QTreeWidgetItem* node, const QString& tag);
    static QString fullPath(const QTreeWidgetItem* node);
    static QVector<QTreeWidgetItem*> children(const QTreeWidgetItem* node);

    // The selected node: the current one, when it is selected.
    QTreeWidgetItem* selectedNode() const;
    // Selects a node from the program; raises no click.
    void select(QTreeWidgetItem* node);

signals:
    // The selection moved to another node by a key (the arrows, Home, End...).
    void keyboardMove(QTreeWidgetItem* node);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void forget(QTreeWidgetItem* node);

    QHash<QString, QTreeWidgetItem*> m_nodes;
    QVector<QIcon> m_pictures;
};

} // namespace qm::common
