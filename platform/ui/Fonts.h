#pragma once

#include <QFont>
#include <QString>

namespace qm::ui {

// The windows name the fonts they were designed with (新宋体, 宋体, 黑体, 楷体_GB2312, 仿宋_GB2312,
// 微软雅黑...). None of them is installed here, so each name is given installed CJK fonts of its
// kind to fall back on: the Song, Kai and Fang Song faces the serif Noto CJK, the Hei faces the
// sans-serif one. Calling it again does nothing more.
void installFontFallbacks();

// A documented font, with the fallbacks installed: documentedFont("新宋体", 9).
QFont documentedFont(const QString& family, double pointSize, bool bold = false);

} // namespace qm::ui
