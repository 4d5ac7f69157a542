#include "platform/NativeNames.h"

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// Every byte string survives decode/encode unchanged, and the decoded text holds no '\'.
TEST(NativeNames, RoundTripsAnyBytes) {
    const std::string cases[] = {
        "plain.txt",
        "caf\xE9.txt",               // Latin-1 byte, not UTF-8
        "caf\xC3\xA9.txt",           // UTF-8 e-acute
        "back\\slash",               // a backslash inside a name
        "\xF0\x9F\x98\x80 smile",    // outside the BMP
        "\xC0\xAF overlong",         // overlong '/' is not valid UTF-8
        "\xED\xA0\x80 surrogate",    // encoded surrogate is not valid UTF-8
        "trail\xE2\x82",             // truncated sequence at the end
        std::string("\x80\xFF", 2),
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

} // namespace
} // namespace tq::platform
