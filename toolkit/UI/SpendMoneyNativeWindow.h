#pragma once
// The emulated purchase confirmation: shows the price and answers whether the player
// confirmed. Its template binds the OK button to OnOkSuccessPressed; the close button closes
// it with no purchase.
//   DialogTask paid = SpendMoneyNativeWindow::Show("$0.99");
//   co_await paid.Wait();  if (paid.result()) Grant();
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/DialogTask.h"
#include "toolkit/UI/NativeWindow.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class SpendMoneyNativeWindow : public NativeWindow {
public:
    // Values of the template.
    engine::Ref<ui::Label> priceLabel;

    // Whether the last window was closed by its OK button (shared by all of them).
    inline static bool success = false;

    // Opens "SpendMoneyNativeWindow" with the price; the task completes at the end of the frame
    // in which the window is gone, with `success`. Fails (logged) without the template.
    static DialogTask Show(const std::string& moneyString);
    using NativeWindow::Show;

    // success = true, then Close().
    void OnOkSuccessPressed();

    BOOST_DESCRIBE_CLASS(SpendMoneyNativeWindow, (NativeWindow), (priceLabel), (), ())
};

}  // namespace KestruneTools::UI
