// The toast group's bookkeeping.
#include "ui/ToastGroup.h"

#include "ui/BaseToast.h"
#include "ui/ToastNotify.h"

namespace Kavro {

// Registers the toast group and starts it with its toasts hidden. The list is gathered once, on
// first use, and then kept, so a toast added under the group later is not in it.
void ToastGroup::LocateGroup() {
    Pool::Set<ToastGroup>(this);
    HideAllToast();
}

const std::vector<engine::Ref<BaseToast>>& ToastGroup::ListToast() {
    if (!m_Built) {
        m_Built = true;
        for (BaseToast* toast : GetComponentsInChildren<BaseToast>(true))
            m_ListToast.emplace_back(toast);
    }
    return m_ListToast;
}

ToastNotify* ToastGroup::Notify() {
    return GetComponentInChildren<ToastNotify>(true);
}

void ToastGroup::HideAllToast() {
    for (const auto& toast : ListToast())
        if (toast) toast->Hide();
}

}  // namespace Kavro
