#include "core/catalog_transport/catalog_definition.h"

#include <regex>

#include "core/catalog_transport/catalog_fields.h"
#include "core/catalog_transport/catalog_validator_token.h"
#include "core/catalog_transport/issued_catalog_core_hash.h"
#include "core/catalog_transport/lazy_graph.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

[[noreturn]] void fail(const char* message) { throw core::FormatError(message); }

std::uint64_t retainedSizeOf(const ValidatedGraph& graph) {
    std::uint64_t size = 24ull * graph.nodeCount();
    for (std::uint32_t n = 0; n < graph.nodeCount(); ++n) {
        size += 24 + 8 * graph.nodeLength(n);
        if (graph.tag(n) == ValidatedGraph::kScalar && graph.scalar(n).isString())
            size += 2 * utf16Length(graph.scalar(n).asString());
    }
    return size;
}

// The object node's members as key text -> value node, or nothing when it is not an object.
std::optional<std::vector<std::pair<std::string, std::uint32_t>>> membersOf(const ValidatedGraph& graph,
                                                                            std::uint32_t node) {
    if (graph.tag(node) != ValidatedGraph::kObject) return std::nullopt;
    std::vector<std::pair<std::string, std::uint32_t>> members;
    const auto refs = graph.references(node);
    for (std::size_t j = 0; j + 1 < refs.size(); j += 2)
        members.emplace_back(graph.scalar(refs[j]).asString(), refs[j + 1]);
    return members;
}

bool isSeal(const std::string& mac) {
    static const std::regex kSeal("^[a-f0-9]{64}$");
    return std::regex_match(mac, kSeal);
}

}  // namespace

CatalogDefinition::CatalogDefinition(ValidatedGraph graph, std::string owner, std::string validator,
                                     CatalogDefinitionOptions options)
    : protocolVersion_(options.protocolVersion),
      stockBranchId_(std::move(options.stockBranchId)),
      owner_(std::move(owner)),
      validator_(std::move(validator)),
      graph_(std::move(graph)),
      snapshotMac_(std::move(options.snapshotMac)) {
    retainedSize_ = retainedSizeOf(graph_);
    std::optional<std::string> core;
    if (protocolVersion_ == 2 || protocolVersion_ == 3) core = catalogProtocolCoreHash(validator_, protocolVersion_);
    if (owner_.empty() || !core) fail("Invalid catalog definition identity.");

    const auto roles = membersOf(graph_, graph_.root());
    if (!roles || roles->size() != 2) fail("Unknown catalog definition roles.");
    for (const auto& [name, node] : *roles) {
        if (name != kCatalogRoles[0] && name != kCatalogRoles[1]) fail("Unknown catalog definition roles.");
    }
    for (const auto& [name, node] : *roles) {
        const auto fields = membersOf(graph_, node);
        if (!fields || fields->size() != kCatalogFields.size()) fail("Incomplete catalog definition.");
        for (const auto& [field, value] : *fields) {
            if (!isCatalogField(field) || graph_.tag(value) != ValidatedGraph::kArray)
                fail("Incomplete catalog definition.");
        }
    }
    if (issuedCatalogCoreHash(graph_) != *core) fail("Catalog definition content hash mismatch.");
    if (protocolVersion_ == 3) {
        if (!stockBranchId_) fail("Missing v3 branch.");
        staticStockCore_ = std::make_shared<const StaticStockCoreV3>(graph_, *stockBranchId_);
    }
}

JsonData CatalogDefinition::open() const { return LazyGraph(graph_).open(); }

JsonData CatalogDefinition::openCurrent(const CatalogStockOverlayV3* overlay) const {
    if (protocolVersion_ == 2 && !overlay) return open();
    if (protocolVersion_ == 3 && overlay && staticStockCore_) return staticStockCore_->hydrate(*overlay);
    fail("Missing current v3 stock authority.");
}

CatalogDefinition CatalogDefinition::retainVerifiedGraph(std::optional<std::string> validator,
                                                         std::optional<std::string> snapshotMac) const {
    const auto next = validator.value_or(validator_);
    const auto nextCore = catalogProtocolCoreHash(next, protocolVersion_);
    if (!nextCore || nextCore != catalogProtocolCoreHash(validator_, protocolVersion_) ||
        (snapshotMac && !isSeal(*snapshotMac)))
        fail("Retained catalog definition identity changed.");
    CatalogDefinition copy = *this;
    copy.validator_ = next;
    copy.snapshotMac_ = std::move(snapshotMac);
    return copy;
}

}  // namespace norvek::catalog
