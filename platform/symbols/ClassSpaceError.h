#pragma once
// Errors of class lookups. A name that no class space of the chain knows is a programming
// error of the game: the caller gets UnknownClassError and is not expected to recover.
#include <stdexcept>
#include <string>

namespace qm {

class ClassSpaceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UnknownClassError : public ClassSpaceError {
public:
    UnknownClassError(std::string className, const std::string& message)
        : ClassSpaceError(message), className_(std::move(className)) {}

    const std::string& className() const { return className_; }

private:
    std::string className_;
};

}  // namespace qm
