#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/standard_method_codec.h"

using namespace norvek::engine;

namespace {

EncodableValue nested() {
    return EncodableMap{
        {"name", "Harbour Street"},
        {std::int32_t(7), EncodableList{true, false, EncodableValue{}, 2.5, ByteList{0, 255}}},
        {EncodableList{"key", "as list"}, EncodableMap{{"deep", std::int64_t(-1)}}},
    };
}

}  // namespace

TEST(StandardMethodCodec, EveryValueTypeRoundTrips) {
    struct Case {
        const char* name;
        EncodableValue value;
    } cases[] = {
        {"null", EncodableValue{}},
        {"true", true},
        {"false", false},
        {"int32 min", std::numeric_limits<std::int32_t>::min()},
        {"int32 max", std::numeric_limits<std::int32_t>::max()},
        {"int64 stays int64 when small", std::int64_t(5)},
        {"int64 min", std::numeric_limits<std::int64_t>::min()},
        {"double", -1234.5678e-9},
        {"double infinity", std::numeric_limits<double>::infinity()},
        {"empty string", std::string()},
        {"utf-8 string", "Zoë's café ☕ 🍕"},
        {"string with nul", std::string("a\0b", 3)},
        {"empty bytes", ByteList{}},
        {"bytes", ByteList{0, 1, 127, 128, 255}},
        {"long string (multi-byte size)", std::string(70000, 'x')},
        {"empty list", EncodableList{}},
        {"empty map", EncodableMap{}},
        {"nested", nested()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = StandardMethodCodec::encodeValue(c.value);
        EXPECT_EQ(StandardMethodCodec::decodeValue(bytes), c.value);
    }
}

TEST(StandardMethodCodec, NanRoundTripsAsNan) {
    const auto v = StandardMethodCodec::decodeValue(StandardMethodCodec::encodeValue(std::nan("")));
    ASSERT_TRUE(v.is<double>());
    EXPECT_TRUE(std::isnan(v.as<double>()));
}

TEST(StandardMethodCodec, BytesAreTheDocumentedFormat) {
    EXPECT_EQ(StandardMethodCodec::encodeValue(std::int32_t(1)), QByteArray::fromHex("0301000000"));
    EXPECT_EQ(StandardMethodCodec::encodeValue("hi"), QByteArray::fromHex("06026869"));
    EXPECT_EQ(StandardMethodCodec::encodeValue(std::string(200, 'a')).left(3), QByteArray::fromHex("06c801"));
    EXPECT_EQ(StandardMethodCodec::encodeMethodCall({"close", {}}), QByteArray::fromHex("0605636c6f736500"));
    EXPECT_EQ(StandardMethodCodec::encodeReply(MethodReply::success(true)), QByteArray::fromHex("0002"));
    EXPECT_EQ(StandardMethodCodec::encodeReply(MethodReply::notImplemented()), QByteArray::fromHex("02"));
}

TEST(StandardMethodCodec, CallsAndRepliesRoundTrip) {
    const MethodCall call{"isPackaged", nested()};
    EXPECT_EQ(StandardMethodCodec::decodeMethodCall(StandardMethodCodec::encodeMethodCall(call)), call);

    const MethodReply replies[] = {
        MethodReply::success(),
        MethodReply::success(false),
        MethodReply::error("window_unavailable", "The POS window is unavailable."),
        MethodReply::error("x", "y", nested()),
        MethodReply::notImplemented(),
    };
    for (const auto& r : replies) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(StandardMethodCodec::decodeReply(StandardMethodCodec::encodeReply(r)), r);
    }
}

TEST(StandardMethodCodec, MalformedBytesAreClearDecodingErrors) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"unknown tag", QByteArray::fromHex("2a"), "unknown type tag 42"},
        {"unknown tag inside a list", QByteArray::fromHex("080200ff"), "unknown type tag 255"},
        {"empty input", QByteArray(), "ends early"},
        {"int32 cut short", QByteArray::fromHex("030100"), "ends early"},
        {"string longer than the bytes", QByteArray::fromHex("060a6869"), "ends early"},
        {"list count beyond the bytes", QByteArray::fromHex("08ffffffff0f"), "ends early"},
        {"size over 32 bits", QByteArray::fromHex("07ffffffffff01"), "32 bits"},
        {"trailing bytes", QByteArray::fromHex("0000"), "after the message"},
        {"nesting too deep", QByteArray(200, char(8)).append(char(0)), "nested too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            StandardMethodCodec::decodeValue(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const CodecError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(StandardMethodCodec, MalformedCallsAndRepliesAreDecodingErrors) {
    EXPECT_THROW(StandardMethodCodec::decodeMethodCall(QByteArray::fromHex("0300000000"
                                                                           "00")),
                 CodecError);
    EXPECT_THROW(StandardMethodCodec::decodeReply(QByteArray::fromHex("07")), CodecError);
    EXPECT_THROW(StandardMethodCodec::decodeReply(QByteArray::fromHex("01"
                                                                      "0600"
                                                                      "02"
                                                                      "00")),
                 CodecError);
    EXPECT_THROW(StandardMethodCodec::decodeReply(QByteArray::fromHex("0200")), CodecError);
}
