/*
 * Checks that a stamp of the form code[name] is built from its two parts and splits back into
 * them, including incomplete stamps.
 */
#include "core/UserStamp.h"

#include <gtest/gtest.h>

using namespace qm::core;

TEST(UserStamp, BuildAndRead)
{
    struct Case {
        const char* name;
        const char* stamp;
        const char* code;
        const char* printedName;
    };
    // The first bracket separates code from name, and one closing bracket at the end is dropped.
    // Without a bracket the whole text serves as both.
    const Case cases[] = {
        {"code and name", "001[张三]", "001", "张三"},
        {"blanks around", "  001[张三] ", "001", "张三"},
        {"no bracket", "张三", "张三", "张三"},
        {"bracket at the end", "001[", "001", ""},
        {"empty name", "001[]", "001", ""},
        {"second bracket belongs to the name", "001[张[三]]", "001", "张[三]"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stampCode(QString::fromUtf8(c.stamp)), QString::fromUtf8(c.code));
        EXPECT_EQ(stampName(QString::fromUtf8(c.stamp)), QString::fromUtf8(c.printedName));
    }
    EXPECT_EQ(userStamp(QStringLiteral("001"), QStringLiteral("张三")), QStringLiteral("001[张三]"));
}
