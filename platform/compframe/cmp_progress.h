// The fit's progress on the console: one Info line per stage of a run (project load, device selection,
// placement, report, save) with the stage's elapsed time, and the counts of what the loader and the
// placer did. The lines are posted messages of their own range (900600-900699), so the log and the
// report's message list hold them too. Elapsed times come from the general library's clock, which tests
// freeze (gen_freeze_clock; in Tcl ::zentor::host::freeze_clock) so that every time reads "0.00 s".
#pragma once

#include "platform_export.h"

#include <memory>
#include <string>

class CMP_PROJECT;

// "<stage> took <seconds> s", e.g. "Device selection took 0.02 s".
constexpr unsigned CMP_MSG_STAGE_TOOK = 900600;
// "Loaded <n> atoms from <file> in <seconds> s".
constexpr unsigned CMP_MSG_PROJECT_LOADED = 900601;
// "Placed <n> atoms in <seconds> s".
constexpr unsigned CMP_MSG_ATOMS_PLACED = 900602;

// Seconds with two decimals and the unit: "0.25 s", "19.04 s".
PLATFORM_EXPORT std::string cmp_format_stage_seconds(double seconds);

// Times one stage from its construction; done() posts the stage's line once. A stage that fails posts
// no line (its error says why), so a failed run's messages end with its errors.
class PLATFORM_EXPORT CMP_STAGE_TIMER {
public:
    explicit CMP_STAGE_TIMER(const char* stage);
    // Posts the line when ok; returns ok.
    bool done(bool ok = true);
    // The seconds since construction.
    double elapsed() const;

private:
    std::string m_stage;
    double m_start;
    bool m_posted = false;
};

// Opens a project folder as cmp_open_project does; an opened project posts the loader's line naming the
// project file, its atoms and the time the load took.
PLATFORM_EXPORT std::unique_ptr<CMP_PROJECT> cmp_open_project_with_progress(const std::string& folder,
                                                                            std::string* error);

// The placer's line: the atoms it gave a location and the time placement took.
PLATFORM_EXPORT void cmp_post_atoms_placed(unsigned atoms, double seconds);
