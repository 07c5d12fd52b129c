// The switched-off purchase module: product ids from the app's identifier and back, the order
// in which the enumerator gives the products, and its settings read from a settings file.
#include "toolkit/IAP/IAPSettings.h"
#include "toolkit/IAP/ProductType.h"
#include "toolkit/IAP/ProductsEnumerator.h"
#include "toolkit/IAP/SubscriptionPurchaseType.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Settings/SettingsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace KestruneTools::IAP;

TEST(Products, IdRoundTrip) {
    // The empty suffix leaves an id that ends in the dot. "a.b.c" shows that the suffix is not cut
    // at its own dots, and the last one that letters like those of the app's identifier survive
    // inside it.
    const char* suffixes[] = {"hints_5", "", "no_ads", "a.b.c", "comkestrunelabbrodix_3"};
    for (const char* suffix : suffixes) {
        const std::string id = AbstractProductSettings::GetProductId(suffix);
        EXPECT_EQ(id, std::string("com.kestrunelab.brodix.") + suffix);
        EXPECT_EQ(AbstractProductSettings::GetProductSuffix(id), suffix);
    }
    ConsumableProductSettings hints;
    hints.productIdSuffix = "hints_5";
    EXPECT_EQ(hints.productId(), "com.kestrunelab.brodix.hints_5");
    // A subscription reports no suffix even when the field is set, so its id is just the app's
    // identifier and the dot.
    SubscriptionProductSettings weekly;
    weekly.productIdSuffix = "ignored";
    EXPECT_FALSE(weekly.GetProductIdSuffix().has_value());
    EXPECT_EQ(weekly.productId(), "com.kestrunelab.brodix.");

    engine::Log::SetEcho(false);
    // Has to exist before the faulty id is passed in, or the error would not be captured.
    engine::LogCapture log;
    // An id shorter than the prefix also gives an empty suffix, the same result as an id with
    // nothing after the dot. The logged error is what tells the two apart.
    EXPECT_EQ(AbstractProductSettings::GetProductSuffix("short"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"short\""));
}

TEST(Products, EnumeratorGivesConsumablesThenNonConsumablesThenSubscriptions) {
    IAPSettings settings;
    // Takes the product by value and returns the changed copy, so one generic lambda serves all
    // three product types.
    auto product = [](auto p, const char* suffix) {
        p.productIdSuffix = suffix;
        return p;
    };
    settings.consumables = {product(ConsumableProductSettings{}, "c1"), product(ConsumableProductSettings{}, "c2")};
    // Subscriptions are filled before non-consumables here, so the order checked below comes from
    // the enumerator and not from the order of assignment.
    settings.subscription.products = {product(SubscriptionProductSettings{}, "s1")};
    settings.nonConsumables = {product(NonConsumableProductSettings{}, "n1")};
    ProductsEnumerator e(settings);
    // Current() is null until the first MoveNext(), and null again after the last product, so a
    // walk must call MoveNext() before it reads.
    EXPECT_EQ(e.Current(), nullptr);
    std::vector<const AbstractProductSettings*> seen;
    while (e.MoveNext()) seen.push_back(e.Current());
    // Stops the test here on a wrong count, since the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(seen.size(), 4u);
    // Addresses are compared, not values: the enumerator hands out pointers into the settings' own
    // vectors. The settings must outlive the walk, and their lists must not grow during it.
    EXPECT_EQ(seen[0], &settings.consumables[0]);
    EXPECT_EQ(seen[1], &settings.consumables[1]);
    EXPECT_EQ(seen[2], &settings.nonConsumables[0]);
    EXPECT_EQ(seen[3], &settings.subscription.products[0]);
    EXPECT_FALSE(e.MoveNext()) << "one walk only";
    EXPECT_EQ(e.Current(), nullptr);

    const IAPSettings none;
    // All three lists are empty, so the first MoveNext() has to pass over each of them and report
    // the end.
    ProductsEnumerator empty(none);
    EXPECT_FALSE(empty.MoveNext());
}

TEST(Products, EnumsAndSettingsDefaults) {
    // These two values equal the length of the period in days.
    EXPECT_EQ(static_cast<int>(SubscriptionDuration::OneWeek), 7);
    EXPECT_EQ(static_cast<int>(SubscriptionDuration::OneYear), 365);
    EXPECT_EQ(static_cast<int>(ProductType::Subscription), 2);
    EXPECT_EQ(static_cast<int>(SubscriptionPurchaseType::ExistingSubscriptionProlongation), 1);
    const IAPSettings s;
    EXPECT_TRUE(s.logs);
    EXPECT_EQ(s.defaultModeInEditor, Mode::Mocked);
    EXPECT_EQ(s.defaultModeInBuild, Mode::Real);
    // rfind with position 0 can match at the very start only, so a result of 0 means that the path
    // begins with this folder.
    EXPECT_EQ(AbstractProductSettings().appleReviewScreenshotPath.rfind("toolkit/IAP/", 0), 0u);
}

TEST(Products, SettingsReadFromJsonWithTheBaseFields) {
    // Enum values are written by name, and fields left out of the text are simply absent.
    const auto json = nlohmann::json::parse(R"({
      "consumables": [{"title": "5 hints", "price": 0.99, "productIdSuffix": "hints_5"}],
      "subscription": {"exists": true, "products": [{"productIdSuffix": "weekly", "duration": "OneMonth"}]},
      "defaultModeInBuild": "Mocked"})");
    IAPSettings s;
    KestruneTools::SettingsJson::Read(json, s, "IAPSettings");
    ASSERT_EQ(s.consumables.size(), 1u);
    EXPECT_EQ(s.consumables[0].title, "5 hints");
    EXPECT_FLOAT_EQ(s.consumables[0].price, 0.99f);
    EXPECT_EQ(s.consumables[0].productId(), "com.kestrunelab.brodix.hints_5");
    ASSERT_EQ(s.subscription.products.size(), 1u);
    EXPECT_EQ(s.subscription.products[0].duration, SubscriptionDuration::OneMonth);
    // The default for builds is Real, so Mocked proves that the value was read.
    EXPECT_EQ(s.defaultModeInBuild, Mode::Mocked);
}

}  // namespace

#include "toolkit/IAP/RegisterIAPComponents.h"

namespace {

TEST(Products, ViewsRegisterForTemplates) {
    // A local registry keeps this registration out of the shared default one.
    reflect::Registry registry;
    EXPECT_NO_THROW(KestruneTools::IAP::RegisterIAPComponents(registry));
}

}  // namespace
