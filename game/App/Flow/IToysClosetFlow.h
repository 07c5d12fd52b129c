#pragma once
// What the screen flow asks of the toys closet in closet mode: how many toys were played, the
// closet's visibility, and a newly available skin handed over for the closet to show. The toys
// closet implements it and installs itself (Install(this) at creation, Install(nullptr) when
// it goes); without one the closet-mode steps log and skip the closet's part.
namespace Brodix {

struct BrodixSkinViewConfig;

class IToysClosetFlow {
public:
    virtual ~IToysClosetFlow() = default;

    virtual int ToysPlayedCount() const = 0;
    // The closet is on screen (a Play press of the main menu is ignored then).
    virtual bool ClosetVisible() const = 0;
    // ToysCloset.Show(show).
    virtual void ShowCloset(bool show) = 0;
    // ToysCloset.newSkinAvailable = true and skinConfig = skin.
    virtual void OfferNewSkin(const BrodixSkinViewConfig* skin) = 0;

    static IToysClosetFlow* Get() { return current_; }
    static void Install(IToysClosetFlow* closet) { current_ = closet; }

private:
    inline static IToysClosetFlow* current_ = nullptr;
};

}  // namespace Brodix
