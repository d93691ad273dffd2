#pragma once

#include <QByteArray>

#include <stdexcept>
#include <string>

#include "engine/encodable_value.h"

namespace norvek::engine {

// Raised for bytes that are not a well-formed encoding: an unknown type tag, a size beyond the
// end, trailing bytes, or nesting deeper than the codec allows.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A method call: a name and one argument value.
struct MethodCall {
    std::string method;
    EncodableValue arguments;
    bool operator==(const MethodCall&) const = default;
};

// A reply: success with a value, an error (code, message, details), or not implemented.
struct MethodReply {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    EncodableValue value;  // the success value, or the error's details
    std::string code;
    std::string message;

    static MethodReply success(EncodableValue value = {}) { return {Kind::Success, std::move(value), {}, {}}; }
    static MethodReply error(std::string code, std::string message, EncodableValue details = {}) {
        return {Kind::Error, std::move(details), std::move(code), std::move(message)};
    }
    static MethodReply notImplemented() { return {}; }
    bool isSuccess() const { return kind == Kind::Success; }
    bool operator==(const MethodReply&) const = default;
};

// The standard method codec. Byte format (all numbers little endian):
//
//   value      := tag payload
//   tag 0 null        (no payload)
//   tag 1 false       (no payload)
//   tag 2 true        (no payload)
//   tag 3 int32       4 bytes, two's complement
//   tag 4 int64       8 bytes, two's complement
//   tag 5 double      8 bytes, IEEE 754 binary64
//   tag 6 string      size, then that many bytes of UTF-8
//   tag 7 byte list   size, then that many bytes
//   tag 8 list        size, then that many values
//   tag 9 map         size, then that many key value, value value pairs
//   size       := unsigned LEB128 (7 bits a byte, low group first, high bit = more follows),
//                 at most 32 bits
//
//   method call := value(string name) value(argument)
//   reply       := 0 value                          success
//                | 1 value(string code) value(string message) value(details)   error
//                | 2                                not implemented
//
// Decoding checks sizes against the bytes left, refuses nesting deeper than 64 and any bytes
// after the message, and raises CodecError instead of guessing.
class StandardMethodCodec {
public:
    static constexpr int kMaxDepth = 64;

    static QByteArray encodeValue(const EncodableValue& value);
    static EncodableValue decodeValue(const QByteArray& bytes);

    static QByteArray encodeMethodCall(const MethodCall& call);
    static MethodCall decodeMethodCall(const QByteArray& bytes);

    static QByteArray encodeReply(const MethodReply& reply);
    static MethodReply decodeReply(const QByteArray& bytes);
};

}  // namespace norvek::engine
