#pragma once

// The view page's folder list: the folders from the chosen volume's root down to the current
// folder, then the current folder's subfolders in name order. Activating a line (double click or
// Enter) makes its folder the current one; the list never leaves its volume.

#include <QListWidget>
#include <QStringList>

namespace qm::reports {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString root() const { return m_root; }
    QString path() const { return m_path; }
    // Takes a volume's root as the top of the list and as its folder.
    void setRoot(const QString& root);
    // Makes a folder below the root the current one; false, changing nothing, when the path is no
    // folder there. The same folder again only reads its subfolders afresh.
    bool setPath(const QString& path);
    // The full paths of the current folder's subfolders, in the list's order.
    QStringList subfolders() const { return m_subfolders; }

    // Whether a path lies at or below a folder.
    static bool within(const QString& path, const QString& folder);

    // Narrow beside the file list it serves.
    QSize sizeHint() const override { return {160, 300}; }

signals:
    // The current folder changed.
    void change();

private:
    void rebuild();

    QString m_root;
    QString m_path;
    QStringList m_subfolders;
};

} // namespace qm::reports
