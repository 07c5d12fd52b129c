/*
 * Treats three product lists as one sequence, with a list number and an index as its only
 * position.
 */
#include "toolkit/IAP/ProductsEnumerator.h"

namespace KestruneTools::IAP {

bool ProductsEnumerator::MoveNext() {
    current_ = nullptr;
    while (list_ < 3) {
        const std::size_t i = next_;
        switch (list_) {
            case 0:
                if (i < settings_->consumables.size()) current_ = &settings_->consumables[i];
                break;
            case 1:
                if (i < settings_->nonConsumables.size()) current_ = &settings_->nonConsumables[i];
                break;
            default:
                if (i < settings_->subscription.products.size()) current_ = &settings_->subscription.products[i];
                break;
        }
        if (current_) {
            ++next_;
            return true;
        }
        // Reached when the current list is used up or empty. With 2 consumables, no
        // non-consumables and 1 subscription product, three calls return true and the fourth
        // false.
        ++list_;
        next_ = 0;
    }
    return false;
}

}  // namespace KestruneTools::IAP
