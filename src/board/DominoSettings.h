// The deck settings on a level template's root: how many deck tiles the level starts with and
// the authored faces of each draw.
#pragma once

#include <vector>

#include "board/DataDominoHand.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

struct DominoSquareData;

class DominoSettings : public _BaseBehaviour {
public:
    engine::Transform* dominosParent = nullptr;
    int numerStartHandDominos = 8;
    std::vector<DataDominoHand> levelHandDataDominos;

    // Face A or B of draw `index`: the authored design, or a random face where the sequence
    // says -1, names no design, or has run out.
    const DominoSquareData* GetTypeData(bool typeA, int index) const;
    // An authoring aid: a sequence of random draws as long as the deck.
    void CreateListRandomHand();
};

}  // namespace Kavro
