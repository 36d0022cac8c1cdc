// The SetActive shortcuts of game behaviours.
#include "framework/_BaseBehaviour.h"

namespace Kavro {

// All three forms end in the game object's own SetActive, so passing a component switches the
// whole object that holds it.
void _BaseBehaviour::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void _BaseBehaviour::SetActive(engine::GameObject* gameObject, bool isActive) {
    if (gameObject) gameObject->SetActive(isActive);
}

void _BaseBehaviour::SetActive(engine::Component* component, bool isActive) {
    if (component) component->gameObject()->SetActive(isActive);
}

}  // namespace Kavro
