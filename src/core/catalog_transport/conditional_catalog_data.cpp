#include "core/catalog_transport/conditional_catalog_data.h"

#include "core/catalog_transport/catalog_fields.h"
#include "core/catalog_transport/lazy_graph.h"
#include "core/common/pos_exception.h"

namespace norvek::catalog {

namespace {

ConditionalCatalogData* conditionalOf(const JsonData& value) {
    return value.isMap() ? dynamic_cast<ConditionalCatalogData*>(value.asMap().get()) : nullptr;
}

}  // namespace

std::shared_ptr<ConditionalCatalogData> ConditionalCatalogData::forkRawReuse() const {
    if (!fields_.reuseGraph) throw core::FormatError("No retained reuse overlay.");
    const auto reuse = LazyGraph(*fields_.reuseGraph).open();
    const auto current = fields_.definition->openCurrent(fields_.stockOverlay.get());
    auto data = std::make_shared<PlainJsonMap>();
    auto& reuseMap = *reuse.asMap();
    for (const auto& key : reuseMap.keyList()) {
        const bool isRole = key == kCatalogRoles[0] || key == kCatalogRoles[1];
        if (!isRole) {
            data->set(key, reuseMap.get(key));
            continue;
        }
        auto role = std::make_shared<PlainJsonMap>();
        auto currentRole = current.asMap()->get(key).asMap();
        for (const auto& field : currentRole->keyList()) role->set(field, currentRole->get(field));
        auto reuseRole = reuseMap.get(key).asMap();
        for (const auto& field : reuseRole->keyList()) role->set(field, reuseRole->get(field));
        data->set(key, role);
    }
    return std::make_shared<ConditionalCatalogData>(data, fields_);
}

JsonData bindCatalogDefinitionBase(const JsonData& result, SnapshotRevision baseRevision,
                                   std::optional<std::string> knownValidator, std::optional<std::string> snapshotSeal) {
    auto* conditional = conditionalOf(result);
    if (!conditional) return result;
    auto fields = conditional->fields();
    fields.baseRevision = std::move(baseRevision);
    fields.knownValidator = std::move(knownValidator);
    fields.snapshotMac = std::move(snapshotSeal);
    return std::make_shared<ConditionalCatalogData>(conditional->data(), std::move(fields));
}

JsonData preserveCatalogDefinition(const JsonData& source, const JsonData& newData) {
    auto* conditional = conditionalOf(source);
    if (!conditional || !newData.isMap()) return newData;
    return std::make_shared<ConditionalCatalogData>(newData.asMap(), conditional->fields());
}

}  // namespace norvek::catalog
