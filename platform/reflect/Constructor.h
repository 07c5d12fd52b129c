#pragma once
// A registered constructor of a class: its parameter types, a test of whether an argument
// list fits them (the argument rules of Method.h) and the call that builds a new instance.
// The instance belongs to the caller and is destroyed through its TypeInfo (Destroy).
#include "platform/reflect/Method.h"

#include <functional>
#include <vector>

namespace reflect {

class Constructor {
public:
    using Acceptor = bool (*)(const Args& args);
    using Invoker = std::function<void*(Args& args)>;

    Constructor(std::vector<const TypeInfo*> paramTypes, Acceptor accepts, Invoker create)
        : paramTypes_(std::move(paramTypes)), accepts_(accepts), create_(std::move(create)) {}

    const std::vector<const TypeInfo*>& ParamTypes() const { return paramTypes_; }
    bool Accepts(const Args& args) const { return args.size() == paramTypes_.size() && accepts_(args); }
    void* Invoke(Args& args) const { return create_(args); }

private:
    std::vector<const TypeInfo*> paramTypes_;
    Acceptor accepts_;
    Invoker create_;
};

}  // namespace reflect
