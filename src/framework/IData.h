// The marker of plain data records that take part in the game's look-ups (see IDataExt).
#pragma once

namespace Kavro {

class IData {
public:
    virtual ~IData() = default;
};

}  // namespace Kavro
