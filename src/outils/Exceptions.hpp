#pragma once

#include <stdexcept>

// An operation that a derived class must supply was called on its base.
class ErreurAImplementer : public std::logic_error {
public:
    ErreurAImplementer() : std::logic_error("A implémenter") {}
};

// An operation that this variant forbids (the lives of a timed mode, for instance).
class ErreurOperationInterdite : public std::logic_error {
public:
    ErreurOperationInterdite() : std::logic_error("Opération interdite") {}
};

// The two shared errors, a new one at each use: `throw Exceptions::aImplementer();`.
class Exceptions {
public:
    static ErreurAImplementer aImplementer() { return {}; }
    static ErreurOperationInterdite operationInterdite() { return {}; }
};
