// The compiler utilities' point-to-point assignment reader: assignments of a variable that name a source
// for a target term, with a value.
//
// The stand-in keeps such an assignment as a string option of the variable on the target atom's instance
// name (the project's instance options), its text "<source>=<value>": the source is the hierarchical name
// of a term, empty for an assignment without one; the value is an integer or a time text ("400 MHz").
#pragma once

#include "assignbase/acf_enums.h"
#include "platform_export.h"
#include "timevalue/big_time.h"
#include "zen_long_sys.h"

#include <utility>
#include <vector>

class CDB_ATOM_OTERM;

class PLATFORM_EXPORT CUT_ACF_ASSIGNMENT_UTIL {
public:
    // Appends (source, value) for the target's assignment of the variable: the source is the candidate
    // whose hierarchical name the assignment names, null when none is; nothing when the target has no
    // such assignment or its value does not read as the kind asked for. The flag is accepted for the
    // callers' form.
    static void get_acf_assignments(ACF_VARIABLE_TYPE_ENUM var, bool flag,
                                    const std::vector<CDB_ATOM_OTERM*>& candidates,
                                    const CDB_ATOM_OTERM* target,
                                    std::vector<std::pair<CDB_ATOM_OTERM*, long32>>& out);
    static void get_acf_assignments(ACF_VARIABLE_TYPE_ENUM var, bool flag,
                                    const std::vector<CDB_ATOM_OTERM*>& candidates,
                                    const CDB_ATOM_OTERM* target,
                                    std::vector<std::pair<CDB_ATOM_OTERM*, BIG_TIME>>& out);
};
