#pragma once
// A manifest that can't be used. The message names the file, the symbol and the field, so
// whoever edits the art finds the mistake without a debugger.
#include <stdexcept>
#include <string>

namespace qm {

class ManifestError : public std::runtime_error {
public:
    ManifestError(std::string source, std::string symbol, std::string field, const std::string& problem);

    const std::string& source() const { return source_; }
    const std::string& symbol() const { return symbol_; }  // empty for module-level fields
    const std::string& field() const { return field_; }    // empty when the file isn't JSON at all

private:
    std::string source_;
    std::string symbol_;
    std::string field_;
};

}  // namespace qm
