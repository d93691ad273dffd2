#include "core/storage/crypto_provider.h"

#include <atomic>

namespace norvek::core {
namespace {

std::atomic<CryptoProvider*>& current() {
    static std::atomic<CryptoProvider*> slot{&CryptoProvider::defaultInstance()};
    return slot;
}

}  // namespace

const AesGcm& CryptoProvider::aesGcm() const {
    static const AesGcm aes;
    return aes;
}

std::unique_ptr<Pbkdf2> CryptoProvider::pbkdf2(Pbkdf2::Hash hash, int iterations, int bits) const {
    return std::make_unique<Pbkdf2>(hash, iterations, bits);
}

CryptoProvider& CryptoProvider::instance() { return *current().load(); }

CryptoProvider& CryptoProvider::defaultInstance() {
    static CryptoProvider provider;
    return provider;
}

CryptoProvider::Override::Override(CryptoProvider& provider) : previous_(current().exchange(&provider)) {}

CryptoProvider::Override::~Override() { current().store(previous_); }

}  // namespace norvek::core
