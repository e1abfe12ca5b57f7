#pragma once

#include "brenvio/BrenvioConfig.h"
#include "brenvio/LinkValues.h"
#include "platform/db/Connection.h"

#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <memory>

class QStatusBar;
class QTableWidget;

namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::brenvio {

class CredentialClient;

// Brenvio's one lasting window "系统服务". Its load fetches the database credentials from the
// credential service and opens the central database; it then sits in the notification area (or
// minimised where there is none) and, opened, shows the sign-in log with a toolbar to fetch the
// credentials again, set the server or go back to the tray.
//
// The load does not block: it ends with loaded(), after the step of the wait in which the
// credential message arrived (or after the last step), so the window and the bus stay served.
// The title-bar close sends the window to the tray like "关闭"; only the release of the last
// client unloads it and drops the central connection.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLogRows = 200; // header row included

    explicit FrmMain(BrenvioConfig config = {}, QWidget* parent = nullptr);
    ~FrmMain() override;

    std::unique_ptr<db::Connection> FDataSource; // the central connection; empty without a link
    qint16 CopyCount = 0;                        // ClsMain objects alive in the process
    LinkValues values;                           // server and credentials

    void Form_Load();
    void Form_Unload();
    bool isLoaded() const { return m_state == State::Loaded; }
    bool isLoading() const { return m_state == State::Loading; }

    // Shown, then minimised: into the notification area where there is one.
    void showMinimizedToTray();
    void Toolbar1_ButtonClick(const QString& Key);

signals:
    void loaded();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class State { Unloaded, Loading, Loaded, Unloading };

    void buildToolbar();
    void buildGrid();
    void InitLogGrid();
    void readServerSetting();
    void ConnectCredentialService();
    void waitStep();
    void finishLoad();
    void OpenCentralDatabase();
    void tcpClient_DataArrival(const QByteArray& message, const QString& localIp, const QString& remoteIp);
    void SysTray_Activated(QSystemTrayIcon::ActivationReason reason);
    void toTray();
    void setLogRow(int row, const QStringList& cells);

    BrenvioConfig m_config;
    State m_state = State::Unloaded;
    bool mReplyReceived = false;
    int m_step = 0;
    bool m_centred = false;
    QTimer m_wait;

    ui::KeyedToolBar* Toolbar1;
    QTableWidget* Grid;
    QStatusBar* StatusBar1;
    QSystemTrayIcon* SysTray = nullptr;
    CredentialClient* tcpClient;
};

} // namespace qm::brenvio
