// The user messages of the staged flow: one factory per message id. Each factory returns a new message
// object that the caller owns (fit2_post_message posts and deletes it). A warning or information message
// whose id the default message index suppresses is an MSG_W_NULL / MSG_I_NULL, which posts nothing;
// errors are never suppressed.
#pragma once

#include "placeflow_export.h"

#include "msgcore/msg_post.h"

// The library registers 22 ids with their post types at load: these 20 and the errors 11892 and 11893,
// which have no factory and are never posted.
PLACEFLOW_EXPORT MSG_E* EFIT2_PARTITION_MERGE_NOT_RUN(const char* top_name); // 11776
PLACEFLOW_EXPORT MSG_E* EFIT2_ZSYN_NOT_RUN(const char* top_name);            // 11777
PLACEFLOW_EXPORT MSG_E* EFIT2_PART_NOT_VALID(const char* part_name);         // 11778
PLACEFLOW_EXPORT MSG_E* EFIT2_FAMILY_NOT_VALID(const char* family_name);     // 11787
PLACEFLOW_EXPORT MSG_E* EFIT2_DEVICE_NOT_INSTALLED(const char* device_name); // 11789
PLACEFLOW_EXPORT MSG_E* EFIT2_AUTO_PART_NOT_VALID(const char* family_name);  // 11785
PLACEFLOW_EXPORT MSG_E* EFIT2_ZSYN_RUN_FOR_ZIC(const char* top_name);        // 11779
PLACEFLOW_EXPORT MSG_E* EFIT2_MERGE_RUN_FOR_ZIC(const char* top_name);       // 11780
PLACEFLOW_EXPORT MSG_E* EFIT2_ZSYN_NOT_RUN_FOR_ZIC(const char* top_name);    // 11781
PLACEFLOW_EXPORT MSG_E* EFIT2_RUN_ZSYN_WITH_FAMILY_PART(const char* family_name,
                                                        const char* part_name);                 // 11782
PLACEFLOW_EXPORT MSG_E* EFIT2_RUN_ZSYN_WITH_FAMILY(const char* family_name);                    // 11783
PLACEFLOW_EXPORT MSG_E* EFIT2_INTERACTIVE_TCL_FITTER_NOT_SUPPORTED(const char* family_name);    // 11788
PLACEFLOW_EXPORT MSG_E* EFIT2_COULD_NOT_CREATE_FITTER_NETLIST();                                // 11900
PLACEFLOW_EXPORT MSG_POST* WFIT2_NO_CMP_BPM_DATA();                                             // 11784
PLACEFLOW_EXPORT MSG_POST* IFIT2_SUCCESSFULLY_CREATED_FITTER_NETLIST(const char* elapsed_time); // 11775
PLACEFLOW_EXPORT MSG_POST* IFIT2_SUCCESSFULLY_DELETED_FITTER_NETLIST();                         // 11786
PLACEFLOW_EXPORT MSG_POST* IFIT2_SUCCESSFULLY_SPLIT_FITTER_NETLIST();                           // 11793
PLACEFLOW_EXPORT MSG_POST* IFIT2_SUCCESSFULLY_CREATED_TIMING_NETLIST(const char* seconds);      // 11908
PLACEFLOW_EXPORT MSG_POST* IFIT2_SUCCESSFULLY_DELETED_TIMING_NETLIST();                         // 11909
PLACEFLOW_EXPORT MSG_POST*
IFIT2_SUCCESSFULLY_ENTERED_INTERACTIVE_PERIPHERY_MODE(const char* elapsed_time); // 12293
