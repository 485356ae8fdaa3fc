/*
 * Builds the one-line message of a ManifestError from its parts and keeps those parts for the
 * accessors.
 */
#include "platform/symbols/ManifestError.h"

namespace qm {

namespace {

std::string compose(const std::string& source, const std::string& symbol, const std::string& field,
                    const std::string& problem) {
    std::string text = source + ":";
    if (!symbol.empty()) text += " symbol '" + symbol + "':";
    if (!field.empty()) text += " field '" + field + "':";
    return text + " " + problem;
}

}  // namespace

// The base is initialised before the members, so compose reads the strings before they are moved
// from.
ManifestError::ManifestError(std::string source, std::string symbol, std::string field, const std::string& problem)
    : std::runtime_error(compose(source, symbol, field, problem)),
      source_(std::move(source)),
      symbol_(std::move(symbol)),
      field_(std::move(field)) {}

}  // namespace qm
