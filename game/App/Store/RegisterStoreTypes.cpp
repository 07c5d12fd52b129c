/*
 * Registers the store's pages, tabs, cells, windows and skin views by name, so that they can be
 * found through reflection. Types go in from base to derived along the page hierarchy, and the
 * whole batch is skipped once the skins window is known.
 */
#include "game/App/Store/RegisterStoreTypes.h"

#include "game/App/Store/BrodixSelectorView.h"
#include "game/App/Store/BrodixSkinItemView.h"
#include "game/App/Store/BrodixSkinView.h"
#include "game/App/Store/BrodixSkinsWindow.h"
#include "game/App/Store/BrodixStoreWindow.h"
#include "game/App/Store/BrodixTipItemView.h"
#include "game/App/Store/GetCoinsWindow.h"
#include "game/App/Store/NewSkinWindow.h"
#include "game/App/Store/SkinTabContents_Hand.h"
#include "game/App/Store/SkinTabContents_Line.h"
#include "game/App/Store/StoreTab.h"
#include "game/App/Store/TipsTabContents.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterStoreTypes(reflect::Registry& registry) {
    // One name stands for the whole batch. It is registered further down, so it is found only
    // after an earlier call has passed through here.
    if (engine::ComponentTypes::Find("Brodix.BrodixSkinsWindow")) return;
    // The two shared page classes use Class rather than RegisterComponent and serve below only as
    // bases. Each is registered ahead of the types that name it in Base.
    registry.Class<TabContents>("Brodix.TabContents");
    registry.Class<SkinTabContents>("Brodix.SkinTabContents").Base<TabContents>();
    engine::RegisterComponent<SkinTabContents_Line>(registry, "Brodix.SkinTabContents_Line").Base<SkinTabContents>();
    engine::RegisterComponent<SkinTabContents_Hand>(registry, "Brodix.SkinTabContents_Hand").Base<SkinTabContents>();
    engine::RegisterComponent<TipsTabContents>(registry, "Brodix.TipsTabContents").Base<TabContents>();
    engine::RegisterComponent<StoreTab>(registry, "Brodix.StoreTab");
    engine::RegisterComponent<BrodixSkinItemView>(registry, "Brodix.BrodixSkinItemView");
    engine::RegisterComponent<BrodixTipItemView>(registry, "Brodix.BrodixTipItemView");
    // Each of the four windows names UI::Viv3AWindow, its C++ base, as its reflected base too.
    engine::RegisterComponent<BrodixSkinsWindow>(registry, "Brodix.BrodixSkinsWindow").Base<UI::Viv3AWindow>();
    engine::RegisterComponent<BrodixStoreWindow>(registry, "Brodix.BrodixStoreWindow").Base<UI::Viv3AWindow>();
    engine::RegisterComponent<GetCoinsWindow>(registry, "Brodix.GetCoinsWindow").Base<UI::Viv3AWindow>();
    engine::RegisterComponent<NewSkinWindow>(registry, "Brodix.NewSkinWindow").Base<UI::Viv3AWindow>();
    engine::RegisterComponent<BrodixSkinView>(registry, "Brodix.BrodixSkinView");
    engine::RegisterComponent<BrodixSelectorView>(registry, "Brodix.BrodixSelectorView");
}

}  // namespace Brodix
