// The plain-record template that new records copy.
#pragma once

namespace Kavro {

class Empty {
public:
    int emptyData = 0;
};

}  // namespace Kavro
