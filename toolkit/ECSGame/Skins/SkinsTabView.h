#pragma once
// One tab of the skins window: one item view per view config of its controller, copied from
// `slotTemplate` under `slotsParent` (items already under the parent are reused; a shorter
// list hides the surplus). UpdateView rebuilds the items and shows config i in item i.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/SkinViewConfig.h"
#include "toolkit/ECSGame/SkinsController.h"
#include "toolkit/ECSGame/Skins/SkinItemView.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace KestruneTools::ECSGame {

class SkinsTabView : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::Transform> slotsParent;
    engine::Ref<SkinItemView> slotTemplate;

    // State.
    std::vector<engine::Ref<SkinItemView>> shownItems;
    bool isActiveTab = false;

    virtual std::string TabName() const = 0;
    virtual std::string TabHint() const = 0;
    virtual SkinsController* controller() const = 0;
    virtual std::vector<const SkinViewConfig*> viewConfigs() const = 0;
    virtual void UpdateView();

    void SetActiveTab(bool value);

    BOOST_DESCRIBE_CLASS(SkinsTabView, (engine::Component), (slotsParent, slotTemplate), (), ())
};

}  // namespace KestruneTools::ECSGame
