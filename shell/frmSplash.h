#pragma once

#include <QWidget>

class QLabel;

namespace qm::shell {

// The picture shown, without a frame, while the main window is prepared after sign-in.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* Image1;
};

} // namespace qm::shell
