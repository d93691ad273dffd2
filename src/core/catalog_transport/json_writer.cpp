#include "core/catalog_transport/json_writer.h"

#include "core/formatting/json_number.h"

namespace norvek::catalog {

namespace {

void writeString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void writeScalar(std::string& out, const JsonData& value) {
    if (value.isNull())
        out += "null";
    else if (value.isBool())
        out += value.asBool() ? "true" : "false";
    else if (value.isInt())
        out += core::jsonNumberText(value.asInt());
    else if (value.isDouble())
        out += core::jsonNumberText(std::get<double>(value.variant()));
    else
        writeString(out, value.asString());
}

void write(std::string& out, const JsonData& value) {
    if (value.isMap()) {
        auto& map = *value.asMap();
        out += '{';
        bool first = true;
        for (const auto& key : map.keyList()) {
            if (!first) out += ',';
            first = false;
            writeString(out, key);
            out += ':';
            write(out, map.get(key));
        }
        out += '}';
    } else if (value.isList()) {
        auto& list = *value.asList();
        out += '[';
        for (std::size_t i = 0; i < list.length(); ++i) {
            if (i) out += ',';
            write(out, list.at(i));
        }
        out += ']';
    } else {
        writeScalar(out, value);
    }
}

}  // namespace

std::string encodeJsonText(const JsonData& value) {
    std::string out;
    write(out, value);
    return out;
}

std::string graphDocumentJson(const ValidatedGraph& graph) {
    std::string out = R"({"format":"norvek-json-dag","version":1,"root":)";
    out += std::to_string(graph.root());
    out += R"(,"nodes":[)";
    for (std::uint32_t n = 0; n < graph.nodeCount(); ++n) {
        if (n) out += ',';
        out += '[';
        out += std::to_string(static_cast<int>(graph.tag(n)));
        if (graph.tag(n) == ValidatedGraph::kScalar) {
            out += ',';
            writeScalar(out, graph.scalar(n));
        } else {
            for (auto r : graph.references(n)) {
                out += ',';
                out += std::to_string(r);
            }
        }
        out += ']';
    }
    out += "]}";
    return out;
}

}  // namespace norvek::catalog
