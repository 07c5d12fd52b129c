#pragma once
// One in-app product of the switched-off purchase module, as its settings list it. Its store
// id is the app's identifier, ".", and its suffix:
//   AbstractProductSettings::GetProductId("hints_5")  // "com.kestrunelab.brodix.hints_5"
#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace KestruneTools::IAP {

class AbstractProductSettings {
public:
    static constexpr const char* kReviewScreenshotPath = "toolkit/IAP/ReviewScreenshotStub.png";

    virtual ~AbstractProductSettings() = default;

    std::string title;
    std::string description;
    float price = 0;
    bool active = true;
    std::string productIdSuffix;
    bool showProductDetails = false;
    bool removesInterstitials = false;
    std::string appleReviewScreenshotPath = kReviewScreenshotPath;  // an editor path

    // productIdSuffix; none for products whose id has no suffix.
    virtual std::optional<std::string> GetProductIdSuffix() const { return productIdSuffix; }
    // The app's identifier + "." + the suffix (nothing after the dot when there is none).
    std::string productId() const;

    static std::string GetProductId(const std::string& productIdSuffix);
    // The id without the app's identifier and the dot; a shorter id gives the empty text
    // (logged as an error).
    static std::string GetProductSuffix(const std::string& productId);

    BOOST_DESCRIBE_CLASS(AbstractProductSettings, (),
                         (title, description, price, active, productIdSuffix, showProductDetails, removesInterstitials,
                          appleReviewScreenshotPath),
                         (), ())
};

}  // namespace KestruneTools::IAP
