// Looking up a circuit and where it sits on its position.
#pragma once

#include <cstdint>

#include "model/project.h"
#include "model/stage.h"

namespace rigbook {

struct LoadedCircuit {
    int16_t position = 0;
    double location = 0;  // feet along the position, signed as stored
    int16_t offset = 0;
    PlaceOnPosition place;  // the location described on its position
};

// Reads a circuit. Numbers below 1 (and any outside the table) give a circuit that is not placed, at
// "STAGE CENTER " 0.
LoadedCircuit LoadCircuit(const Project& project, int circuit_number);

}  // namespace rigbook
