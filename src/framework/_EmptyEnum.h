// The enumeration template that new enumerations copy.
#pragma once

namespace Kavro {

enum class _EmptyEnum { ENUM_1 = 0, ENUM_2 = 1 };

}  // namespace Kavro
