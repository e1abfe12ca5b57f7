#pragma once

#include "accounts/PartnerRegister.h"

#include <QString>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
}

namespace qm::accounts {

// The printed partner register on the master-data list sheet "基础信息表" of the report template:
// the title in A1, 37 partners a page in rows 4 to 40 (code, name, mnemonic in A to C) and the
// page line below them in A42. The template is opened read-only and never saved.
class PartnerListPrinter {
public:
    static const QString kSheet;
    static constexpr int kLinesPerPage = 37;

    explicit PartnerListPrinter(office::Application& application) : m_application(application) {}

    static int pageCount(int lines) { return (lines + kLinesPerPage - 1) / kLinesPerPage; }

    // Fills each page and hands it to `pageDone` (the printer, or a test reading it back).
    void fillPages(const QString& title, const QVector<Partner>& partners,
                   const std::function<void(office::Worksheet&)>& pageDone);

private:
    office::Application& m_application;
};

} // namespace qm::accounts
