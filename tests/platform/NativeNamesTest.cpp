#include "platform/NativeNames.h"

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// Every byte string survives decode/encode unchanged, and the decoded text holds no '\'.
TEST(NativeNames, RoundTripsAnyBytes) {
    const std::string cases[] = {
        "plain.txt",
        "caf\xE9.txt",            // Latin-1 byte, not UTF-8
        "caf\xC3\xA9.txt",        // UTF-8 e-acute
        "back\\slash",            // a backslash inside a name
        "\xF0\x9F\x98\x80 smile", // outside the BMP
        "\xC0\xAF overlong",      // overlong '/' is not valid UTF-8
        "\xED\xA0\x80 surrogate", // encoded surrogate is not valid UTF-8
        "trail\xE2\x82",          // truncated sequence at the end
        std::string("\x80\xFF", 2),
        std::string("look\xE2\xA7\xB5") + "alike", // the backslash look-alike itself
    };
    for (const auto& bytes : cases) {
        const QString text = decodeName(bytes);
        EXPECT_FALSE(text.contains(u'\\')) << bytes;
        EXPECT_EQ(encodeName(text), bytes) << bytes;
    }
}

TEST(NativeNames, DecodesValidUtf8AsText) {
    EXPECT_EQ(decodeName("caf\xC3\xA9"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(decodeName("caf\xE9"), QStringLiteral("caf") + QChar(0xDCE9));
    EXPECT_EQ(decodeName("a\\b"), QStringLiteral("a") + QChar(EscapedBackslash) + u'b');
}

// A backslash byte shows as a visible look-alike, not as the replacement character an
// undecodable byte gets; the look-alike goes back to the byte. A name that really holds the
// look-alike keeps its bytes through escapes, and the former escape U+DC5C still means '\'.
TEST(NativeNames, BackslashShowsAsAVisibleLookAlike) {
    const QString text = decodeName("a\\b.txt");
    EXPECT_EQ(text, QStringLiteral("a\u29F5b.txt"));
    EXPECT_TRUE(text[1].isPrint());
    EXPECT_NE(text[1].category(), QChar::Other_Surrogate);
    EXPECT_EQ(encodeName(text), "a\\b.txt");
    EXPECT_EQ(decodeName(std::string("a\xE2\xA7\xB5") + "b"),
              QStringLiteral("a") + QChar(0xDCE2) + QChar(0xDCA7) + QChar(0xDCB5) + u'b');
    EXPECT_EQ(encodeName(QStringLiteral("a") + QChar(0xDC5C) + u'b'), "a\\b");
}

} // namespace
} // namespace tq::platform
