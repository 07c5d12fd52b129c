#pragma once
// Walks every product of a purchase settings record once: every consumable, then every
// non-consumable, then every subscription product, each in list order. It cannot be reset;
// the settings must outlive it and keep their lists unchanged while it walks.
//   ProductsEnumerator e(IAPSettings::instance());
//   while (e.MoveNext()) Use(*e.Current());
#include "toolkit/IAP/IAPSettings.h"

#include <cstddef>

namespace KestruneTools::IAP {

class ProductsEnumerator {
public:
    explicit ProductsEnumerator(const IAPSettings& settings) : settings_(&settings) {}
    // A temporary record would be gone before the walk.
    explicit ProductsEnumerator(IAPSettings&&) = delete;

    // Steps to the next product; false once all were given.
    bool MoveNext();
    // The product stepped to; null before the first MoveNext and after the last.
    const AbstractProductSettings* Current() const { return current_; }

private:
    const IAPSettings* settings_;
    int list_ = 0;          // 0 consumables, 1 non-consumables, 2 subscription products, 3 done
    std::size_t next_ = 0;  // index in the current list
    const AbstractProductSettings* current_ = nullptr;
};

}  // namespace KestruneTools::IAP
