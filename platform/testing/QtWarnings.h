#pragma once

#include <QStringList>
#include <QtGlobal>

namespace qm::testing {

// Records the warnings Qt and the code under test log (qWarning, "QString::arg: Argument
// missing...") while it lives, and passes them on to the handler it replaced.
class QtWarnings {
public:
    QtWarnings()
    {
        logged().clear();
        previous() = qInstallMessageHandler(&QtWarnings::record);
    }
    ~QtWarnings() { qInstallMessageHandler(previous()); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    QStringList texts() const { return logged(); }

private:
    static QStringList& logged()
    {
        static QStringList texts;
        return texts;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg)
            logged() << text;
        if (previous())
            previous()(type, context, text);
    }
};

} // namespace qm::testing
