/*
 * Sets the whole list on each call, so an earlier grade's badge goes off without having to be
 * remembered.
 */
#include "game/App/Level/DifficultyLabel.h"

#include "platform/engine/Scene/SceneObject.h"

namespace Brodix {

void DifficultyLabel::SetDifficulty(int difficulty) {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (engine::SceneObject* label = _labels[i].get()) {
            label->SetActive(difficulty >= 0 && static_cast<std::size_t>(difficulty) == i);
        }
    }
}

}  // namespace Brodix
