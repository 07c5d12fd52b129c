#pragma once
// An unbounded pool of reusable items. Returning an item twice hands it out twice.
#include <functional>
#include <utility>
#include <vector>

namespace KestruneTools {

template <class T>
class Pool {
public:
    Pool(int startCount, std::function<T()> create) : create(std::move(create)) {
        for (int i = 0; i < startCount; ++i) inPool.push_back(Create());
    }

    T Create() {
        ++totalItemsCount;
        return create();
    }

    T Get() {
        if (inPool.empty()) return Create();
        T item = std::move(inPool.back());
        inPool.pop_back();
        return item;
    }

    void Return(T item) { inPool.push_back(std::move(item)); }

    std::vector<T> inPool;  // used as a stack
    std::function<T()> create;
    int totalItemsCount = 0;
};

}  // namespace KestruneTools
