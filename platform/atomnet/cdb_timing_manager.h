// The timing manager of an atom: the timing model (and its corner) the atom is timed with. The stand-in
// node keeps none (CDB_ATOM_NODE::get_timing_manager is null); the class gives callers its two values.
#pragma once

#include "platform_export.h"

class PLATFORM_EXPORT CDB_TIMING_MANAGER {
public:
    CDB_TIMING_MANAGER(int model, int corner) : m_model(model), m_corner(corner) {}

    int get_timing_model() const { return m_model; }
    int get_timing_corner() const { return m_corner; }

private:
    int m_model;
    int m_corner;
};
