#pragma once
// Keeps the toys closet's progress in the entity world, so it is saved with everything else:
// one ToyInfo per toy the closet has registered (its id, whether it is locked, its best
// stars), in registration order (the closet order), and the closet's ClosetInfo, all on one
// entity. The closet screen writes and reads it; the main menu and the win window ask how
// many toys have been played.
//
// The record is created with a fresh world (InitDefault) and also when a loaded world has
// none (a save from before the closet existed), so every operation finds it. Ids are unique
// as long as only SetToyInfo adds records in play; AddToyInfo appends without looking.
//   auto* closet = Controller::Get<Brodix::ToysClosetController>();
//   closet->SetToyInfo(toyId, false, stars);  if (closet->GetToysPlayedCount() > 0) ShowHome();
#include "game/App/ClosetInfo.h"
#include "game/App/ToyInfo.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <cstdint>
#include <vector>

namespace Brodix {

class ToysClosetController : public KestruneTools::ECSGame::Controller {
public:
    // The single entity holding ClosetInfo; its ToyInfo list; its ClosetInfo.
    static ecs::Entity e();
    static ecs::DynamicBuffer<ToyInfo> Toys();
    static ClosetInfo Info();

    // Fresh world: the entity with ClosetInfo all 0 and an empty ToyInfo list.
    void InitDefault() override;
    // After every load: creates the record when the loaded world has none.
    void OnInited() override;
    // The closet entity, created when missing (also its list when only that is missing).
    static ecs::Entity CreateEntityIfMissing();

    ClosetInfo GetClosetInfo() const { return Info(); }
    void SetOpenedToysCount(std::int32_t maxOpenedToy);
    void SetLastPlayedToy(std::int32_t lastPlayedToy);
    void SetLastPlayedToyHashcode(std::int32_t lastPlayedToyHashcode);
    std::int32_t GetOpenedToysCount() const { return Info().openedToysCount; }
    std::int32_t GetLastPlayedToy() const { return Info().lastPlayedToy; }
    std::int32_t GetLastPlayedToyHashdcode() const { return Info().lastPlayedToyHashcode; }

    // A copy of the records in order; changing it changes nothing saved.
    std::vector<ToyInfo> GetToysInfo() const;
    // The index of the record with that id; -1 when none.
    int GetToyIndex(std::int32_t hashcode) const;
    // Replaces the fields of the record with that id, or appends one when there is none.
    void SetToyInfo(std::int32_t toyHashcode, bool isLocked, std::int32_t starsCount);
    // Appends a record without looking for one with the same id.
    void AddToyInfo(std::int32_t toyHashcode, bool isLocked, std::int32_t starsCount);
    // Records with at least one star.
    int GetToysPlayedCount() const;
    // GetToysPlayedCount() >= ClosetInfo.openedToysCount.
    bool IsAllToysPlayed() const;
    // The index of the last record that is not locked; -1 when none.
    int GetLastUnlockedToyIndex() const;
};

}  // namespace Brodix
