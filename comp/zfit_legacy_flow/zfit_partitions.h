// Partition processing of the execute stage: the run's boundary-port manager, the one-time partition
// sources and the atom modification manager.
#pragma once

#include "classicflow_export.h"

class ZFIT_FRAMEWORK;

// The work of ZFIT_FRAMEWORK::process_partitions. False when the partition assignments changed, the
// partition-merge database is missing where it is needed, or the incremental-compilation check fails.
CLASSICFLOW_EXPORT bool zfit_process_partitions(ZFIT_FRAMEWORK* framework);

// Deletes the run's boundary-port manager through the boundary-port plug-in and clears the field, also
// when the plug-in cannot be reached (the internal error then follows); nothing without a manager.
CLASSICFLOW_EXPORT void zfit_delete_bp_manager(ZFIT_FRAMEWORK* framework);
