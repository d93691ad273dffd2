#include "core/catalog_transport/conditional_catalog.h"

#include "core/catalog_transport/catalog_fields.h"
#include "core/catalog_transport/catalog_validator_token.h"
#include "core/catalog_transport/graph_encoder.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

constexpr std::string_view kBlockMembers[] = {"format", "version", "fields", "mode", "validator", "basedOnValidator"};

[[noreturn]] void fail(const char* message) { throw core::FormatError(message); }

bool isTrue(const JsonData& v) { return v.isBool() && v.asBool(); }
bool isText(const JsonData& v, std::string_view text) { return v.isString() && v.asString() == text; }

// Envelope "ok" true, "data" a map and the block a map with the given protocol values and no
// other members. Returns the data and the block.
std::optional<std::pair<JsonMapPtr, JsonMapPtr>> envelopeAndBlock(JsonMap& envelope, int version,
                                                                  std::string_view fields) {
    const auto data = envelope.get("data");
    const auto block = envelope.get("catalogDefinition");
    if (!isTrue(envelope.get("ok")) || !data.isMap() || !block.isMap()) return std::nullopt;
    auto& b = *block.asMap();
    for (const auto& key : b.keyList()) {
        bool known = false;
        for (auto member : kBlockMembers) known = known || member == key;
        if (!known) return std::nullopt;
    }
    const auto versionValue = b.get("version");
    const auto validator = b.get("validator");
    if (!isText(b.get("format"), "norvek-catalog-core") || !versionValue.isInt() || versionValue.asInt() != version ||
        !isText(b.get("fields"), fields) || !validator.isString() ||
        !catalogProtocolCoreHash(validator.asString(), version))
        return std::nullopt;
    return std::pair{data.asMap(), block.asMap()};
}

bool roleHasAllFieldsAsLists(const JsonData& role) {
    if (!role.isMap()) return false;
    for (auto field : kCatalogFields) {
        if (!role.asMap()->get(field).isList()) return false;
    }
    return true;
}

bool rolesComplete(JsonMap& data) {
    for (auto role : kCatalogRoles) {
        if (!roleHasAllFieldsAsLists(data.get(role))) return false;
    }
    return true;
}

// The ten fields of both roles, in each role's own member order, as a checked graph.
ValidatedGraph definitionContent(JsonMap& data) {
    auto content = std::make_shared<PlainJsonMap>();
    for (auto roleName : kCatalogRoles) {
        auto role = data.get(roleName).asMap();
        auto restricted = std::make_shared<PlainJsonMap>();
        for (const auto& key : role->keyList()) {
            if (isCatalogField(key)) restricted->set(key, role->get(key));
        }
        content->set(std::string(roleName), restricted);
    }
    return encodeCurrentGraph(JsonData(content));
}

// A copy of the reply's data whose roles hold the current role first, then the reply role's
// own non-catalogue members in the reply's order.
JsonMapPtr mergedData(JsonMap& data, const JsonData& current) {
    auto out = std::make_shared<PlainJsonMap>();
    for (const auto& key : data.keyList()) {
        const bool isRole = key == kCatalogRoles[0] || key == kCatalogRoles[1];
        if (!isRole) {
            out->set(key, data.get(key));
            continue;
        }
        auto role = std::make_shared<PlainJsonMap>();
        auto currentRole = current.asMap()->get(key).asMap();
        for (const auto& field : currentRole->keyList()) role->set(field, currentRole->get(field));
        auto replyRole = data.get(key).asMap();
        for (const auto& field : replyRole->keyList()) {
            if (!isCatalogField(field)) role->set(field, replyRole->get(field));
        }
        out->set(key, role);
    }
    return out;
}

JsonMapPtr shallowCopy(JsonMap& map) {
    auto out = std::make_shared<PlainJsonMap>();
    for (const auto& key : map.keyList()) out->set(key, map.get(key));
    return out;
}

}  // namespace

JsonData resolveConditionalCatalogV3(const JsonData& envelopeValue, const std::string& branchId,
                                     const std::optional<CatalogDefinition>& known, bool negotiated,
                                     const std::string& owner) {
    if (!envelopeValue.isMap()) {
        fail("Incomplete v3 legacy recovery.");
    }
    auto& envelope = *envelopeValue.asMap();
    if (!envelope.containsKey("catalogDefinition")) {
        if (envelope.containsKey("catalogStock")) fail("Unmarked v3 stock.");
        const auto data = envelope.get("data");
        if (!isTrue(envelope.get("ok")) || !data.isMap()) fail("Incomplete v3 legacy recovery.");
        validateLegacyStockV3(data);
        return resolveConditionalCatalog(envelopeValue, negotiated, owner);
    }

    const auto parts = negotiated ? envelopeAndBlock(envelope, 3, "two-role-ten-fields-static-stock-v1") : std::nullopt;
    if (!parts) fail("Invalid v3 catalog response.");
    auto& [data, block] = *parts;
    const auto validator = block->get("validator").asString();
    auto overlay = std::make_shared<const CatalogStockOverlayV3>(
        CatalogStockOverlayV3::parse(envelope.get("catalogStock"), branchId));

    std::shared_ptr<const CatalogDefinition> definition;
    std::optional<ValidatedGraph> reuseGraph;
    const auto mode = block->get("mode");
    if (isText(mode, "replace")) {
        if (block->containsKey("basedOnValidator")) fail("Unexpected v3 base.");
        if (!rolesComplete(*data)) fail("Incomplete v3 replacement.");
        definition = std::make_shared<const CatalogDefinition>(
            definitionContent(*data), owner, validator,
            CatalogDefinitionOptions{.protocolVersion = 3, .stockBranchId = branchId});
    } else if (isText(mode, "reuse")) {
        const auto base = block->get("basedOnValidator");
        if (!known || known->protocolVersion() != 3 || known->owner() != owner || known->stockBranchId() != branchId ||
            !base.isString() || known->validator() != base.asString())
            fail("Missing v3 base.");
        for (auto roleName : kCatalogRoles) {
            const auto role = data->get(roleName);
            if (!role.isMap()) fail("Ambiguous v3 reuse.");
            for (auto field : kCatalogFields) {
                if (role.asMap()->containsKey(field)) fail("Ambiguous v3 reuse.");
            }
        }
        definition = std::make_shared<const CatalogDefinition>(known->retainVerifiedGraph(validator));
        reuseGraph = encodeCurrentGraph(JsonData(data));
    } else {
        fail("Unknown v3 mode.");
    }

    const auto current = definition->openCurrent(overlay.get());
    return std::make_shared<ConditionalCatalogData>(
        mergedData(*data, current),
        ConditionalCatalogData::Fields{
            .definition = definition, .reuseGraph = std::move(reuseGraph), .stockOverlay = overlay});
}

JsonData resolveConditionalCatalog(const JsonData& envelopeValue, bool negotiated, const std::string& owner) {
    if (!envelopeValue.isMap()) return envelopeValue;
    auto& envelope = *envelopeValue.asMap();
    if (envelope.containsKey("catalogStock")) fail("V3 stock cannot enter the v2 resolver.");
    if (!envelope.containsKey("catalogDefinition")) {
        const auto data = envelope.get("data");
        return data.isMap() ? data : envelopeValue;
    }
    const auto parts = negotiated ? envelopeAndBlock(envelope, 2, "two-role-ten-fields-v1") : std::nullopt;
    if (!parts) fail("Invalid catalog definition response.");
    auto& [data, block] = *parts;
    const auto mode = block->get("mode");
    if (isText(mode, "reuse")) fail("Missing catalog base.");
    if (!isText(mode, "replace")) fail("Unknown catalog definition mode.");
    if (block->containsKey("basedOnValidator")) fail("Unexpected catalog base.");
    if (!rolesComplete(*data)) fail("Incomplete catalog replacement.");
    auto definition =
        std::make_shared<const CatalogDefinition>(definitionContent(*data), owner, block->get("validator").asString());
    return std::make_shared<ConditionalCatalogData>(shallowCopy(*data),
                                                    ConditionalCatalogData::Fields{.definition = definition});
}

void validateCompleteCatalogRecovery(const JsonData& envelopeValue) {
    if (envelopeValue.isMap() &&
        (envelopeValue.asMap()->containsKey("catalogStock") || envelopeValue.asMap()->containsKey("catalogDefinition")))
        fail("A complete legacy recovery cannot contain catalog protocol metadata.");
    if (!envelopeValue.isMap()) fail("Full catalog recovery was incomplete.");
    auto& envelope = *envelopeValue.asMap();
    const auto data = envelope.get("data");
    if (!isTrue(envelope.get("ok")) || !data.isMap() || !rolesComplete(*data.asMap()))
        fail("Full catalog recovery was incomplete.");
    validateLegacyStockV3(data);
}

}  // namespace norvek::catalog
