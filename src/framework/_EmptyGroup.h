// The group template that new groups copy: it registers itself in the pool.
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Kavro {

class _EmptyGroup : public _BaseBehaviour, public IGroup {
public:
    engine::Ref<engine::GameObject> emptyObject;
    engine::Ref<engine::Transform> emptyTransform;

    void LocateGroup() override { Pool::Set<_EmptyGroup>(this); }
};

}  // namespace Kavro
