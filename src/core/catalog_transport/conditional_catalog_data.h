#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/catalog_transport/catalog_definition.h"
#include "core/catalog_transport/catalog_stock_overlay_v3.h"
#include "core/catalog_transport/json_data.h"
#include "core/catalog_transport/validated_graph.h"

namespace norvek::catalog {

// The revision of a stored snapshot: opaque, compared by identity.
using SnapshotRevision = std::shared_ptr<const void>;

// Resolved catalogue data that also carries the definition it came from. Reads and writes act
// on the data map.
class ConditionalCatalogData final : public JsonMap {
public:
    struct Fields {
        std::shared_ptr<const CatalogDefinition> definition;
        SnapshotRevision baseRevision = {};
        std::optional<std::string> knownValidator = {};
        std::optional<std::string> snapshotMac = {};
        std::optional<ValidatedGraph> reuseGraph = {};
        std::shared_ptr<const CatalogStockOverlayV3> stockOverlay = {};
    };

    ConditionalCatalogData(JsonMapPtr data, Fields fields) : data_(std::move(data)), fields_(std::move(fields)) {}

    const JsonMapPtr& data() const { return data_; }
    const CatalogDefinition& definition() const { return *fields_.definition; }
    const Fields& fields() const { return fields_; }

    // A fresh copy of reuse data rebuilt from the retained reply graph over the definition's
    // current roles. Throws core::FormatError("No retained reuse overlay.").
    std::shared_ptr<ConditionalCatalogData> forkRawReuse() const;

    JsonData get(std::string_view key) override { return data_->get(key); }
    void set(const std::string& key, JsonData value) override { data_->set(key, std::move(value)); }
    bool containsKey(std::string_view key) override { return data_->containsKey(key); }
    JsonData remove(std::string_view key) override { return data_->remove(key); }
    void clear() override { data_->clear(); }
    std::size_t length() override { return data_->length(); }
    const std::string& keyAt(std::size_t position) override { return data_->keyAt(position); }
    std::size_t changeCount() override { return data_->changeCount(); }

private:
    JsonMapPtr data_;
    Fields fields_;
};

// For conditional data, a new one with the same data, definition, reuse graph and overlay and
// these base values; anything else unchanged.
JsonData bindCatalogDefinitionBase(const JsonData& result, SnapshotRevision baseRevision,
                                   std::optional<std::string> knownValidator, std::optional<std::string> snapshotSeal);

// Keeps the source's definition metadata over rebuilt data; newData itself for plain sources.
JsonData preserveCatalogDefinition(const JsonData& source, const JsonData& newData);

}  // namespace norvek::catalog
