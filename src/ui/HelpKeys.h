// F1 or ? opens the list of keys from any screen (and closes it again), except while a text
// field takes the typing.
#pragma once

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace Kavro {

class PopupKeys;

class HelpKeys : public _BaseBehaviour {
public:
    engine::Ref<PopupKeys> popup;

    void Update() override;
};

}  // namespace Kavro
