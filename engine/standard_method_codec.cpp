#include "engine/standard_method_codec.h"

#include <QtEndian>

#include <cstring>

namespace norvek::engine {

namespace {

enum Tag : std::uint8_t {
    kNull = 0,
    kFalse = 1,
    kTrue = 2,
    kInt32 = 3,
    kInt64 = 4,
    kDouble = 5,
    kString = 6,
    kBytes = 7,
    kList = 8,
    kMap = 9,
};
enum Envelope : std::uint8_t { kSuccess = 0, kError = 1, kNotImplemented = 2 };

class Writer {
public:
    QByteArray bytes;

    void byte(std::uint8_t b) { bytes.append(char(b)); }
    void size(std::size_t n) {
        if (n > 0xFFFFFFFFu) throw CodecError("value too large to encode");
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            byte(b);
        } while (n);
    }
    template <typename T>
    void little(T v) {
        char raw[sizeof(T)];
        qToLittleEndian(v, raw);
        bytes.append(raw, sizeof(T));
    }
    void raw(const void* data, std::size_t n) { bytes.append(static_cast<const char*>(data), qsizetype(n)); }

    void value(const EncodableValue& v) {
        std::visit([this](const auto& x) { write(x); }, static_cast<const EncodableValue::variant&>(v));
    }

private:
    void write(std::monostate) { byte(kNull); }
    void write(bool b) { byte(b ? kTrue : kFalse); }
    void write(std::int32_t i) {
        byte(kInt32);
        little(i);
    }
    void write(std::int64_t i) {
        byte(kInt64);
        little(i);
    }
    void write(double d) {
        byte(kDouble);
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        little(bits);
    }
    void write(const std::string& s) {
        byte(kString);
        size(s.size());
        raw(s.data(), s.size());
    }
    void write(const ByteList& b) {
        byte(kBytes);
        size(b.size());
        raw(b.data(), b.size());
    }
    void write(const EncodableList& l) {
        byte(kList);
        size(l.size());
        for (const auto& v : l) value(v);
    }
    void write(const EncodableMap& m) {
        byte(kMap);
        size(m.size());
        for (const auto& [k, v] : m) {
            value(k);
            value(v);
        }
    }
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : data_(bytes), pos_(0) {}

    bool atEnd() const { return pos_ == data_.size(); }
    void expectEnd() const {
        if (!atEnd()) throw CodecError("unexpected bytes after the message");
    }

    std::uint8_t byte() {
        need(1);
        return std::uint8_t(data_[pos_++]);
    }
    std::size_t size() {
        std::uint64_t n = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw CodecError("size longer than 32 bits");
            const auto b = byte();
            n |= std::uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (n > 0xFFFFFFFFu) throw CodecError("size longer than 32 bits");
        return std::size_t(n);
    }
    template <typename T>
    T little() {
        need(sizeof(T));
        const T v = qFromLittleEndian<T>(data_.constData() + pos_);
        pos_ += sizeof(T);
        return v;
    }

    EncodableValue value(int depth = 0) {
        if (depth > StandardMethodCodec::kMaxDepth) throw CodecError("values nested too deeply");
        const auto tag = byte();
        switch (tag) {
        case kNull: return {};
        case kFalse: return false;
        case kTrue: return true;
        case kInt32: return little<std::int32_t>();
        case kInt64: return little<std::int64_t>();
        case kDouble: {
            const auto bits = little<std::uint64_t>();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        case kString: {
            const auto n = size();
            need(n);
            std::string s(data_.constData() + pos_, n);
            pos_ += qsizetype(n);
            return s;
        }
        case kBytes: {
            const auto n = size();
            need(n);
            const auto* begin = reinterpret_cast<const std::uint8_t*>(data_.constData() + pos_);
            pos_ += qsizetype(n);
            return ByteList(begin, begin + n);
        }
        case kList: {
            const auto n = size();
            need(n);  // every value takes at least one byte
            EncodableList list;
            list.reserve(n);
            for (std::size_t i = 0; i < n; ++i) list.push_back(value(depth + 1));
            return list;
        }
        case kMap: {
            const auto n = size();
            need(n);
            EncodableMap map;
            map.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                auto k = value(depth + 1);
                auto v = value(depth + 1);
                map.emplace_back(std::move(k), std::move(v));
            }
            return map;
        }
        default: throw CodecError("unknown type tag " + std::to_string(tag) + " at byte " + std::to_string(pos_ - 1));
        }
    }

    std::string text(const char* what) {
        auto v = value();
        if (!v.is<std::string>()) throw CodecError(std::string(what) + " is not a string");
        return v.as<std::string>();
    }

private:
    void need(std::size_t n) const {
        if (n > std::size_t(data_.size() - pos_)) throw CodecError("message ends early");
    }

    const QByteArray& data_;
    qsizetype pos_;
};

}  // namespace

QByteArray StandardMethodCodec::encodeValue(const EncodableValue& value) {
    Writer w;
    w.value(value);
    return w.bytes;
}

EncodableValue StandardMethodCodec::decodeValue(const QByteArray& bytes) {
    Reader r(bytes);
    auto v = r.value();
    r.expectEnd();
    return v;
}

QByteArray StandardMethodCodec::encodeMethodCall(const MethodCall& call) {
    Writer w;
    w.value(call.method);
    w.value(call.arguments);
    return w.bytes;
}

MethodCall StandardMethodCodec::decodeMethodCall(const QByteArray& bytes) {
    Reader r(bytes);
    MethodCall call;
    call.method = r.text("method name");
    call.arguments = r.value();
    r.expectEnd();
    return call;
}

QByteArray StandardMethodCodec::encodeReply(const MethodReply& reply) {
    Writer w;
    switch (reply.kind) {
    case MethodReply::Kind::Success:
        w.byte(kSuccess);
        w.value(reply.value);
        break;
    case MethodReply::Kind::Error:
        w.byte(kError);
        w.value(reply.code);
        w.value(reply.message);
        w.value(reply.value);
        break;
    case MethodReply::Kind::NotImplemented: w.byte(kNotImplemented); break;
    }
    return w.bytes;
}

MethodReply StandardMethodCodec::decodeReply(const QByteArray& bytes) {
    Reader r(bytes);
    MethodReply reply;
    const auto envelope = r.byte();
    switch (envelope) {
    case kSuccess: reply = MethodReply::success(r.value()); break;
    case kError: {
        auto code = r.text("error code");
        auto message = r.text("error message");
        reply = MethodReply::error(std::move(code), std::move(message), r.value());
        break;
    }
    case kNotImplemented: reply = MethodReply::notImplemented(); break;
    default: throw CodecError("unknown reply envelope " + std::to_string(envelope));
    }
    r.expectEnd();
    return reply;
}

}  // namespace norvek::engine
