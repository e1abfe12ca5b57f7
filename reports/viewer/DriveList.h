#pragma once

// The view page's drive list: the mounted volumes, "/" first, each by the folder it is mounted
// on. Choosing one raises change(), whether the user or the program chose it.

#include <QComboBox>
#include <QStringList>

#include <optional>

namespace qm::reports {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The folders of the mounted volumes that can hold files: "/" first, then in name order.
    static QStringList mountedVolumes();
    // Lists these volumes in place of the mounted ones; the first becomes the chosen one, quietly.
    void setDrives(const QStringList& roots);
    QString drive() const { return currentText(); }
    // Chooses the volume mounted on `root`; false when the list has none such.
    bool setDrive(const QString& root);
    // The listed volume that holds a path: the one mounted deepest above it.
    QString volumeOf(const QString& path) const;

    // Why a volume cannot be entered now: the system's error number, none when it can.
    static std::optional<int> problem(const QString& root);
    // The message for such a problem: a volume that is gone or not ready, or another failure.
    static QString failureText(const QString& drive, int error);

signals:
    void change();
};

} // namespace qm::reports
