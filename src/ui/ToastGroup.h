// Owns every toast under its object and offers the notice toast.
#pragma once

#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace Kavro {

class BaseToast;
class ToastNotify;

class ToastGroup : public _BaseBehaviour, public IGroup {
public:
    // Registers the group and hides every toast.
    void LocateGroup() override;

    const std::vector<engine::Ref<BaseToast>>& ListToast();
    // The first notice toast under the group, inactive ones included.
    ToastNotify* Notify();
    void HideAllToast();

private:
    std::vector<engine::Ref<BaseToast>> m_ListToast;
    bool m_Built = false;
};

}  // namespace Kavro
