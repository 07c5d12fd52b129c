#include "game/App/Closet/ToysClosetController.h"

#include "platform/base/Log.h"

namespace Brodix {

namespace U = KestruneTools::ECSGame::ECSUtils;

ecs::Entity ToysClosetController::e() { return U::GetSingleEntity<ClosetInfo>(); }

ecs::DynamicBuffer<ToyInfo> ToysClosetController::Toys() { return U::GetBuffer<ToyInfo>(e()); }

ClosetInfo ToysClosetController::Info() { return U::GetComponentData<ClosetInfo>(e()); }

void ToysClosetController::InitDefault() {
    Controller::InitDefault();
    const ecs::Entity entity = U::CreateEntity(ClosetInfo{});
    U::AddBuffer<ToyInfo>(entity);
}

void ToysClosetController::OnInited() {
    Controller::OnInited();
    CreateEntityIfMissing();
}

ecs::Entity ToysClosetController::CreateEntityIfMissing() {
    ecs::Entity entity = U::GetSingleEntity<ClosetInfo>(true);
    if (entity.IsNull()) {
        entity = U::CreateEntity(ClosetInfo{});
        engine::Log::Info("toys closet: no saved closet record, a new one is made");
    }
    if (!U::HasBuffer<ToyInfo>(entity)) U::AddBuffer<ToyInfo>(entity);
    return entity;
}

void ToysClosetController::SetOpenedToysCount(std::int32_t maxOpenedToy) {
    U::ModifyComponent<ClosetInfo>(e(), [&](ClosetInfo& i) { i.openedToysCount = maxOpenedToy; });
}

void ToysClosetController::SetLastPlayedToy(std::int32_t lastPlayedToy) {
    U::ModifyComponent<ClosetInfo>(e(), [&](ClosetInfo& i) { i.lastPlayedToy = lastPlayedToy; });
}

void ToysClosetController::SetLastPlayedToyHashcode(std::int32_t lastPlayedToyHashcode) {
    U::ModifyComponent<ClosetInfo>(e(), [&](ClosetInfo& i) { i.lastPlayedToyHashcode = lastPlayedToyHashcode; });
}

std::vector<ToyInfo> ToysClosetController::GetToysInfo() const { return U::ToList(Toys()); }

int ToysClosetController::GetToyIndex(std::int32_t hashcode) const {
    return U::FindIndex(Toys(), [hashcode](const ToyInfo& t) { return t.toyHashcode == hashcode; });
}

void ToysClosetController::SetToyInfo(std::int32_t toyHashcode, bool isLocked, std::int32_t starsCount) {
    const auto toys = Toys();
    const int index = U::FindIndex(toys, [toyHashcode](const ToyInfo& t) { return t.toyHashcode == toyHashcode; });
    if (index < 0) {
        toys.Add(ToyInfo{isLocked, starsCount, toyHashcode});
        return;
    }
    U::ModifyItem(toys, index, [&](ToyInfo& t) {
        t.isLocked = isLocked;
        t.starsCount = starsCount;
        t.toyHashcode = toyHashcode;
    });
}

void ToysClosetController::AddToyInfo(std::int32_t toyHashcode, bool isLocked, std::int32_t starsCount) {
    Toys().Add(ToyInfo{isLocked, starsCount, toyHashcode});
}

int ToysClosetController::GetToysPlayedCount() const {
    return U::Count(Toys(), [](const ToyInfo& t) { return t.starsCount > 0; });
}

bool ToysClosetController::IsAllToysPlayed() const { return GetToysPlayedCount() >= Info().openedToysCount; }

int ToysClosetController::GetLastUnlockedToyIndex() const {
    const auto toys = Toys();
    for (int i = toys.Length() - 1; i >= 0; --i)
        if (!toys.ElementAt(i).isLocked) return i;
    return -1;
}

}  // namespace Brodix
