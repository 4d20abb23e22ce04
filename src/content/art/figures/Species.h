// What makes each monster its own. All are modelled one unit high.
#pragma once

#include "content/art/Monsters.h"
#include "content/art/figures/Sculptor.h"

namespace brontar::art {

struct Species {
    MonsterProfile profile;
    Skeleton body;
    /// Where the breath comes out, and the spot on its back that can carry something.
    Vec3 mouth, back;
    void (*sculpt)(Sculptor&);
    /// How much of the clips' bending and twisting its build allows.
    float suppleness = 1;
};

const Species& species(int index);

Species brontarSpecies();
Species vombraSpecies();
Species kalderokSpecies();
Species sporgulSpecies();
Species rivetonSpecies();
Species rimetuskSpecies();
Species gulpraSpecies();

} // namespace brontar::art
