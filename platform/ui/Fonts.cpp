/*
 * Fills Qt's application-wide font substitution table once, then builds fonts by family name, so a
 * missing face resolves to a CJK one instead of an arbitrary default.
 */
#include "platform/ui/Fonts.h"

#include <QStringList>

namespace qm::ui {

void installFontFallbacks()
{
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together.
    static const bool installed = [] {
        const QString serif = QStringLiteral("Noto Serif CJK SC");
        const QString sans = QStringLiteral("Noto Sans CJK SC");
        const QStringList serifFaces{QStringLiteral("新宋体"),  QStringLiteral("宋体"),        QStringLiteral("NSimSun"),
                                     QStringLiteral("SimSun"),  QStringLiteral("楷体_GB2312"), QStringLiteral("楷体"),
                                     QStringLiteral("KaiTi"),   QStringLiteral("仿宋_GB2312"), QStringLiteral("仿宋"),
                                     QStringLiteral("FangSong")};
        const QStringList sansFaces{QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("微软雅黑"),
                                    QStringLiteral("Microsoft YaHei")};
        for (const QString& face : serifFaces)
            QFont::insertSubstitutions(face, {serif, sans});
        for (const QString& face : sansFaces)
            QFont::insertSubstitutions(face, {sans, serif});
        return true;
    }();
    (void)installed;
}

QFont documentedFont(const QString& family, double pointSize, bool bold)
{
    // Done before the font is built, so callers need no setup call.
    installFontFallbacks();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace qm::ui
