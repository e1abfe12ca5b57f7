#pragma once

// Small rules many windows share: parents of account codes and tree keys, account paths and
// their levels, fields of comma lists, text removal and the four-digit mask texts of statistical
// value columns. Characters compare exactly.

#include <QString>

namespace qm::core {

// "K" followed by the parent's code; empty for a first-level code.
QString ParentNodeKey(const QString& code);
// The text before the last "-"; empty when there is none or it is the first character.
QString ParentCode(const QString& code);

// Paths are the names from the first level down joined by a backslash.
QString PathParent(const QString& path);
QString PathLeaf(const QString& path);
QString PathAfterSecondLevel(const QString& path);
int PathLevelCount(const QString& path);
int CodeLevelCount(const QString& code);

// Field n (from 1) of a list whose fields are each closed by ",".
QString CommaField(const QString& text, int n);
QString RemoveText(const QString& text, const QString& find);

// Mask texts: binary digits, most significant first.
int BIN_to_DEC(const QString& text);
QString DEC_to_BIN(int number, int width);

} // namespace qm::core
