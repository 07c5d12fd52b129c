/*
 * Converts between a product's suffix and its full store id, using the running app's identifier as
 * the prefix.
 */
#include "toolkit/IAP/AbstractProductSettings.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"

namespace KestruneTools::IAP {

std::string AbstractProductSettings::productId() const { return GetProductId(GetProductIdSuffix().value_or("")); }

std::string AbstractProductSettings::GetProductId(const std::string& productIdSuffix) {
    return engine::Application::identifier() + "." + productIdSuffix;
}

std::string AbstractProductSettings::GetProductSuffix(const std::string& productId) {
    // The 1 is for the dot: with the identifier "app.id" the prefix is 7 long, and
    // "app.id.hints_5" gives "hints_5".
    const std::size_t prefix = engine::Application::identifier().size() + 1;
    if (productId.size() < prefix) {
        engine::Log::Error("product id \"{0}\" is shorter than the app's identifier and a dot", productId);
        return {};
    }
    return productId.substr(prefix);
}

}  // namespace KestruneTools::IAP
