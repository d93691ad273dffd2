#include "core/catalog_transport/issued_catalog_core_hash.h"

#include <openssl/evp.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "core/common/bytes.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

constexpr char kDomain[] = "norvek-issued-json-core-merkle-v1";  // fed with its terminating zero
constexpr int kMaxDepth = 128;
constexpr std::uint64_t kMaxContainers = 500'000;
constexpr std::uint64_t kMaxEdges = 5'000'000;
constexpr std::uint64_t kMaxStringBytes = 268'435'456;

using Digest = std::array<std::uint8_t, 32>;

[[noreturn]] void fail(const char* bound) {
    throw core::FormatError(std::string("Unsupported issued JSON core: ") + bound);
}

class Sha256 {
public:
    Sha256() : ctx_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("SHA-256 unavailable");
    }
    void feed(const void* data, std::size_t size) { EVP_DigestUpdate(ctx_.get(), data, size); }
    void byte(std::uint8_t b) { feed(&b, 1); }
    void u32(std::uint32_t n) {
        const std::uint8_t be[4] = {std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8),
                                    std::uint8_t(n)};
        feed(be, 4);
    }
    Digest finish() {
        Digest out{};
        unsigned int size = 0;
        EVP_DigestFinal_ex(ctx_.get(), out.data(), &size);
        return out;
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx_;
};

// UTF-16 code units, little-endian, of valid UTF-8 text.
std::string utf16le(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    auto put = [&](std::uint32_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if (c < 0xE0) {
            cp = c & 0x1F;
            extra = 1;
        } else if (c < 0xF0) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

class CoreHasher {
public:
    explicit CoreHasher(const ValidatedGraph& graph) : graph_(graph), memo_(graph.nodeCount()) {}

    Digest digest(std::uint32_t node, int depth) {
        if (depth > kMaxDepth) fail("depth bound");
        if (memo_[node]) return *memo_[node];
        if (++containers_ > kMaxContainers) fail("object bound");
        Sha256 sha;
        sha.feed(kDomain, sizeof kDomain);
        const auto refs = graph_.references(node);
        switch (graph_.tag(node)) {
        case ValidatedGraph::kArray:
            if (refs.size() > kMaxEdges) fail("array bound");
            sha.byte('A');
            sha.u32(static_cast<std::uint32_t>(refs.size()));
            for (auto element : refs) child(sha, element, depth + 1);
            break;
        case ValidatedGraph::kObject:
            if (refs.size() / 2 > kMaxEdges - edges_) fail("field bound");
            sha.byte('O');
            sha.u32(static_cast<std::uint32_t>(refs.size() / 2));
            for (std::size_t j = 0; j + 1 < refs.size(); j += 2) {
                string(sha, 'K', graph_.scalar(refs[j]).asString());
                child(sha, refs[j + 1], depth + 1);
            }
            break;
        default: fail("root must be an object or array");
        }
        memo_[node] = sha.finish();
        return *memo_[node];
    }

private:
    void child(Sha256& sha, std::uint32_t node, int depth) {
        if (++edges_ > kMaxEdges) fail("edge bound");
        if (graph_.tag(node) != ValidatedGraph::kScalar) {
            const auto d = digest(node, depth);
            sha.byte('H');
            sha.feed(d.data(), d.size());
            return;
        }
        const auto& value = graph_.scalar(node);
        sha.byte('P');
        if (value.isNull()) {
            sha.byte('N');
        } else if (value.isBool()) {
            sha.byte(value.asBool() ? 'T' : 'F');
        } else if (value.isString()) {
            string(sha, 'S', value.asString());
        } else if (value.isNumber()) {
            double d = value.asNumber();
            if (!std::isfinite(d)) fail("nonfinite number");
            if (d == 0) d = 0.0;  // negative zero hashes as zero
            auto bits = std::bit_cast<std::uint64_t>(d);
            std::uint8_t be[8];
            for (int k = 7; k >= 0; --k, bits >>= 8) be[k] = static_cast<std::uint8_t>(bits);
            sha.byte('D');
            sha.feed(be, 8);
        } else {
            fail("non-JSON primitive");
        }
    }

    void string(Sha256& sha, char code, const std::string& text) {
        const auto units = utf16le(text);
        stringBytes_ += units.size();
        if (stringBytes_ > kMaxStringBytes) fail("string byte bound");
        sha.byte(static_cast<std::uint8_t>(code));
        sha.u32(static_cast<std::uint32_t>(units.size() / 2));
        sha.feed(units.data(), units.size());
    }

    const ValidatedGraph& graph_;
    std::vector<std::optional<Digest>> memo_;
    std::uint64_t containers_ = 0;
    std::uint64_t edges_ = 0;
    std::uint64_t stringBytes_ = 0;
};

}  // namespace

std::string issuedCatalogCoreHash(const ValidatedGraph& graph) {
    CoreHasher hasher(graph);
    const auto root = hasher.digest(graph.root(), 0);
    return core::base64UrlEncode(root);
}

}  // namespace norvek::catalog
