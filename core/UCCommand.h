#pragma once

// The image command button: one small fixed picture that behaves as a push button. Hosts place
// it beside entry boxes to open a picker and as small command buttons, and handle Click.

#include <QColor>
#include <QVariantMap>
#include <QWidget>

class QLabel;

namespace qm::core {

class UCCommand : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor NOTIFY propertyChanged)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY propertyChanged)

public:
    explicit UCCommand(QWidget* parent = nullptr);

    QColor BackColor() const;
    void setBackColor(const QColor& color);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);

    // The stored design of a placed instance: "BackColor" and "Enabled", defaults standing in for
    // missing values on reading and left out on writing.
    void readProperties(const QVariantMap& stored);
    void writeProperties(QVariantMap& stored) const;
    static QColor defaultBackColor();

    QSize sizeHint() const override;

signals:
    void Click();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y over the picture.
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    // A property changed through its setter; the host's design is then out of date.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPressedLook(bool pressed);

    QLabel* m_image;
};

} // namespace qm::core
