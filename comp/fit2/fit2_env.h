// The staged flow's environment: the one object that lives from create_fitter_netlist to
// delete_fitter_netlist and carries the project and revision names and the two experts between the
// separate Tcl commands. The environment does not own the experts: the free functions below create and
// destroy them, and the teardown destroys both before the environment.
#pragma once

#include "placeflow_export.h"

#include <string>

class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class FIT2_DATABASE_EXPERT;
class FIT2_TIMING_EXPERT;

class PLACEFLOW_EXPORT FIT2_ENV {
public:
    virtual ~FIT2_ENV() = default;

    virtual std::string get_project_name() = 0;
    virtual void set_project_name(std::string name) = 0;
    virtual std::string get_revision_name() = 0;
    virtual void set_revision_name(std::string name) = 0;
    virtual FIT2_DATABASE_EXPERT* get_database_expert() = 0;
    // Null always clears; a second expert while one is held is an internal error.
    virtual void set_database_expert(FIT2_DATABASE_EXPERT* expert) = 0;
    virtual FIT2_TIMING_EXPERT* get_timing_expert() = 0;
    virtual void set_timing_expert(FIT2_TIMING_EXPERT* expert) = 0;

    // Creates the environment; the caller makes sure none exists.
    static void create();
    static bool exists();
    // The environment; internal error when none exists.
    static FIT2_ENV* get();
    // Deletes the environment (nothing when none exists); one still holding a database expert is an
    // internal error.
    static void destroy();
};

// Null when there is no environment or no database expert.
PLACEFLOW_EXPORT CMP_FACADE* fit2_env_get_facade();
PLACEFLOW_EXPORT CDB_CHIP_DB_ENTRY* fit2_env_get_chip_entry();

// The experts of the environment; each stops with an internal error when there is no environment, and
// the getters when there is no expert, the creators when there is one already.
PLACEFLOW_EXPORT FIT2_DATABASE_EXPERT* fit2_env_get_database_expert();
PLACEFLOW_EXPORT void fit2_env_create_database_expert();
PLACEFLOW_EXPORT void fit2_env_destroy_database_expert();
PLACEFLOW_EXPORT FIT2_TIMING_EXPERT* fit2_env_get_timing_expert();
// Built on the environment's revision name.
PLACEFLOW_EXPORT void fit2_env_create_timing_expert();
PLACEFLOW_EXPORT void fit2_env_destroy_timing_expert();

// The environment's end: destroys the database expert, then the timing expert, then the environment;
// nothing when none exists. exists() is false afterwards.
PLACEFLOW_EXPORT void fit2_env_destroy_all();

// The project lock of the staged run (FIO_PROJECT_LOCK): taken on the project in the current folder
// before the environment is created, and let go when the environment is destroyed, so that a staged run
// and a single-command fit or an assembly of the project never run at once. False when another run holds
// it: refusal then holds the one line naming the other run's process. A folder without a project file
// takes no lock.
PLACEFLOW_EXPORT bool fit2_env_lock_project(std::string* refusal);
