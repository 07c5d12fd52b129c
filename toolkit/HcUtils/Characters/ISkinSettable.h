#pragma once
// What shows a character's skin: a hand sprite, a line, a model.
namespace HcUtils {

class ISkinSettable {
public:
    virtual ~ISkinSettable() = default;
    virtual void SetSkin(int ind) = 0;
};

}  // namespace HcUtils
