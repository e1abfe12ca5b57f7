#pragma once

#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qm::office::testing {

// A test with the suite's shared headless office and a workbook application of its own; an
// office that does not start fails the test.
class OfficeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Application& app() { return *m_app; }
    // The sample template opened read-only: sheet "单据" with a shaded template row 4 (1, 2,
    // =A4*B4), a data row 5 (10, 20) and a total row 6 (合计, =SUM(B4:B5)); sheet "Other".
    Workbook openSample();
    QString samplePath() const;
    QString tempPath(const QString& name) const { return m_temp.filePath(name); }

private:
    std::unique_ptr<Application> m_app;
    QTemporaryDir m_temp;
};

// The text of a PDF file, as pdftotext reads it.
QString pdfText(const QString& path);

// What the layer has no reader for, looked at through UNO.
int backgroundColor(const Range& cell);
int borderWidth(const Range& cell, Edge edge);
int openDocumentCount();
// Whether the workbook's window is the one the office has active.
bool isActiveWindow(const Workbook& book);
// The user closes the workbook in the office (its window's close command).
void closeInTheOffice(const Workbook& book);
// The office's windows that show no document (its Start Center).
int windowsWithoutDocument();

#define EXPECT_OFFICE_ERROR(statement, expectedNumber)                                                                           \
    do {                                                                                                                         \
        try {                                                                                                                    \
            statement;                                                                                                           \
            ADD_FAILURE() << "no OfficeError from " #statement;                                                                  \
        } catch (const ::qm::office::OfficeError& e) {                                                                           \
            EXPECT_EQ(e.number(), expectedNumber) << e.description().toStdString();                                              \
            EXPECT_FALSE(e.description().isEmpty());                                                                             \
        }                                                                                                                        \
    } while (false)

} // namespace qm::office::testing
