#pragma once

// Internal to the office layer: a sheet on paper, on screen or in a PDF file.

#include <QString>

#include <functional>

namespace qm::office::detail {

struct SheetData;

void activate(const SheetData& sheet);
void exportSheetPdf(const SheetData& sheet, const QString& path);
// On `printer` (the office's default printer when empty).
void printSheet(const SheetData& sheet, const QString& printer);
void previewSheet(const SheetData& sheet);
// The PDF file that `write` makes, in the program's preview window until the user leaves it.
void previewAsPdf(const std::function<void(const QString& path)>& write);

} // namespace qm::office::detail
