#include "zfit_msgs.h"

#include "msg_factory_sys.h"

#include <cstdarg>
#include <iterator>

namespace {

constexpr MSG_POST_TYPE E = MSG_POST_TYPE_ERROR;
constexpr MSG_POST_TYPE I = MSG_POST_TYPE_INFO;
constexpr MSG_POST_TYPE W = MSG_POST_TYPE_WARNING;

// 11736-11738, 11743, 11744, 11752 and 11770-11772 are registered but have no factory here.
const unsigned s_ids[] = {
    11720, 11721, 11722, 11723, 11724, 11725, 11726, 11727, 11728, 11729, 11730, 11731, 11736,
    11737, 11738, 11739, 11740, 11741, 11742, 11743, 11744, 11745, 11746, 11747, 11748, 11749,
    11750, 11751, 11752, 11753, 11754, 11755, 11756, 11757, 11758, 11759, 11760, 11761, 11762,
    11763, 11764, 11765, 11766, 11767, 11768, 11769, 11770, 11771, 11772,
};

const MSG_POST_TYPE s_types[] = {
    E, E, E, E, E, E, E, E, E, E, // 11720..11729
    E, E, E, E, E, W, E, E, E, E, // 11730, 11731, 11736..11743
    E, E, E, W, E, E, E, E, E, E, // 11744..11753
    E, E, E, E, E, E, E, E, I, I, // 11754..11763
    E, E, E, E, W, W, E, W, W,    // 11764..11772
};

static_assert(std::size(s_ids) == 49 && std::size(s_ids) == std::size(s_types), "one post type per id");

const MSG_ID_REGISTRAR s_registrar(s_ids, s_types, std::size(s_ids));

const char* const FILE_NAME = __FILE__;

const char* const TAG = "ZFIT_LEGACY_FLOW";

MSG_FACTORY_DEFINE_MAKERS(FILE_NAME, TAG)

} // namespace

MSG_E* EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN(const char* top_name) {
    return make_error(11720,
                      "Run Analysis and Synthesis (zentor_map) with top-level entity name \"%1!s!\" before "
                      "running Fitter (zentor_fit)/EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN",
                      top_name);
}

MSG_E* EZFIT_LEGACY_FLOW_FIXARA_ATM_PROJECT_NOT_IMPORTED() {
    return make_error(11721, "Import Fixara project before running Fitter "
                             "(zentor_fit)/EZFIT_LEGACY_FLOW_FIXARA_ATM_PROJECT_NOT_IMPORTED");
}

MSG_E* EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY(const char* family_name) {
    return make_error(
        11722,
        "Analysis and Synthesis (zentor_map) must be run using device family %1!s! as value for --family "
        "option before running Fitter (zentor_fit)/EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY",
        family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY_PART(const char* family_name, const char* part_name) {
    return make_error(11723,
                      "Analysis and Synthesis (zentor_map) must be run using device family %1!s! as value "
                      "for --family option before running Fitter (zentor_fit) with device part "
                      "%2!s!/EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY_PART",
                      family_name, part_name);
}

MSG_E* EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_NETLIST_CHECK() {
    return make_error(11724, "Run Fitter (zentor_fit) successfully before running Fitter (zentor_fit) with "
                             "--check_netlist option/EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_NETLIST_CHECK");
}

MSG_E* EZFIT_LEGACY_FLOW_CHECK_ONLY_NETLIST_NEEDS_CHANGE() {
    return make_error(11725, "Netlist is illegal. Modify netlist to make it legal, or contact Korvane "
                             "Applications./EZFIT_LEGACY_FLOW_CHECK_ONLY_NETLIST_NEEDS_CHANGE");
}

MSG_E* EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_IO_SMART_RECOMPILE() {
    return make_error(11726, "Run Fitter (zentor_fit) successfully before running Fitter (zentor_fit) with "
                             "--io_smart_recompile option/EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_IO_SMART_RECOMPILE");
}

MSG_E* EZFIT_LEGACY_FLOW_CHK_NLT_DEVICE_DONT_BELONG_TO_FAMILY(const char* part_name,
                                                              const char* family_name) {
    return make_error(11727,
                      "Part %1!s! does not belong to device family "
                      "%2!s!/EZFIT_LEGACY_FLOW_CHK_NLT_DEVICE_DONT_BELONG_TO_FAMILY",
                      part_name, family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_IO_SMART_RECOMPILE_FOR_KORRIN_ONLY() {
    return make_error(11728, "Fitter (zentor_fit) cannot use --io_smart_recompile option for the selected "
                             "device/EZFIT_LEGACY_FLOW_IO_SMART_RECOMPILE_FOR_KORRIN_ONLY");
}

MSG_E* EZFIT_LEGACY_FLOW_CHECK_NETLIST_ONLY_FOR_KORRIN_ONLY() {
    return make_error(11729, "Fitter (zentor_fit) cannot use --check_netlist option for the selected "
                             "device/EZFIT_LEGACY_FLOW_CHECK_NETLIST_ONLY_FOR_KORRIN_ONLY");
}

MSG_E* EZFIT_LEGACY_FLOW_ZFIT_READ_ASSIGNMENT_NOT_ON_FOR_IO_SMART_RECOMPILE() {
    return make_error(11730,
                      "Use Fitter (zentor_fit) --read_assignment option when using --io_smart_recompile "
                      "option/EZFIT_LEGACY_FLOW_ZFIT_READ_ASSIGNMENT_NOT_ON_FOR_IO_SMART_RECOMPILE");
}

MSG_E* EZFIT_LEGACY_FLOW_PART_NOT_VALID(const char* part_name) {
    return make_error(11731, "Device part \"%1!s!\" is illegal/EZFIT_LEGACY_FLOW_PART_NOT_VALID", part_name);
}

MSG_POST* WZFIT_LEGACY_FLOW_REGISTER_PACKING_NOT_SUPPORTED_FOR_FAMILY(const char* family_name) {
    return make_warning(11739,
                        "Device family %1!s! does not support register packing -- do not use --pack_register "
                        "option/WZFIT_LEGACY_FLOW_REGISTER_PACKING_NOT_SUPPORTED_FOR_FAMILY",
                        family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_PINWATCH_ON_ECO_FAMILY() {
    return make_error(11740, "The current device family does not support --pinwatch "
                             "option/EZFIT_LEGACY_FLOW_PINWATCH_ON_ECO_FAMILY");
}

MSG_E* EZFIT_LEGACY_FLOW_NO_PINWATCH_NO_ECO_FAMILY() {
    return make_error(11741, "Current device family does not support the pinwatch "
                             "option./EZFIT_LEGACY_FLOW_NO_PINWATCH_NO_ECO_FAMILY");
}

MSG_E* EZFIT_LEGACY_FLOW_PINWATCH_NOT_SUPPORTED_FOR_FAMILY(const char* family_name) {
    return make_error(11742,
                      "Device family %1!s! does not support incremental "
                      "compilation/EZFIT_LEGACY_FLOW_PINWATCH_NOT_SUPPORTED_FOR_FAMILY",
                      family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_NETLIST_REUSE_NO_PLACE_AND_ROUTE_INFO() {
    return make_error(
        11745, "Can't find previous placement and routing information -- perform a full compilation before "
               "starting incremental compilation/EZFIT_LEGACY_FLOW_NETLIST_REUSE_NO_PLACE_AND_ROUTE_INFO");
}

MSG_E* EZFIT_LEGACY_FLOW_PINWATCH_NO_REQUIRED_INFORMATION() {
    return make_error(
        11746, "Can't find information required for incremental compilation -- perform a full compilation or "
               "check Compiler settings compatibility/EZFIT_LEGACY_FLOW_PINWATCH_NO_REQUIRED_INFORMATION");
}

MSG_POST* WZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_CHECK_IOS_WARNING(const char* top_name, const char* check_ios_name) {
    return make_warning(11747,
                        "Analysis and Synthesis (zentor_map) with top-level entity name \"%1!s!\" was not "
                        "run before running %2!s! -- %2!s! will check only I/O assignments on the reserved "
                        "pins/WZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_CHECK_IOS_WARNING",
                        top_name, check_ios_name);
}

MSG_E* EZFIT_LEGACY_FLOW_CHECK_IOS_NOT_SUPPORTED_FOR_FAMILY(const char* family_name) {
    return make_error(11748,
                      "Device family %1!s! does not support I/O assignment "
                      "analysis/EZFIT_LEGACY_FLOW_CHECK_IOS_NOT_SUPPORTED_FOR_FAMILY",
                      family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_NETLIST_REUSE_DEVICE_CHANGED(const char* old_device, const char* new_device) {
    return make_error(
        11749,
        "Can't incrementally compile design -- device changed between full compilation and incremental "
        "compilation from %1!s! to %2!s!/EZFIT_LEGACY_FLOW_NETLIST_REUSE_DEVICE_CHANGED",
        old_device, new_device);
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_ECO_NO_CHANGES_TO_PROCESS() {
    return make_error(11750, "Can't perform ECO Fit -- no Fitter ECOs to "
                             "apply/EZFIT_LEGACY_FLOW_FITTER_ECO_NO_CHANGES_TO_PROCESS");
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_ECO_NOT_SUPPORTED_FOR_FAMILY(const char* family_name) {
    return make_error(11751,
                      "ECO Fitting not supported for %1!s! device "
                      "family/EZFIT_LEGACY_FLOW_FITTER_ECO_NOT_SUPPORTED_FOR_FAMILY",
                      family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_IS_NOT_GOOD() {
    return make_error(11753,
                      "Can't fit Fixara project -- netlist has changed since last successful Fixara "
                      "prototype compilation/EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_IS_NOT_GOOD");
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_FOR_UNSUCCESSFUL_FIT() {
    return make_error(
        11754, "Can't fit Fixara project -- Fixara prototype netlist is from an unsuccessful Fixara "
               "prototype compilation/EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_FOR_UNSUCCESSFUL_FIT");
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_FX_GLOBALS_FILE_NOT_FOUND() {
    return make_error(11755, "Preserved global signal information file "
                             "missing/EZFIT_LEGACY_FLOW_FITTER_FX_GLOBALS_FILE_NOT_FOUND");
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_FX_MAC_REGION_FILE_NOT_FOUND() {
    return make_error(11756, "Can't find preserved DSP Block region "
                             "information/EZFIT_LEGACY_FLOW_FITTER_FX_MAC_REGION_FILE_NOT_FOUND");
}

MSG_E* EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_BUT_NOT_PREPARED_FOR_FX() {
    return make_error(
        11757, "Imported Fixara prototype project using --flow import_database option -- must run --flow "
               "fixara_import_migrated_project or use Fixara Timing Optimization wizard to prepate project "
               "for Fixara fitting/EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_BUT_NOT_PREPARED_FOR_FX");
}

MSG_E* EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_NOT_SUPPORTED_FOR_FAMILY(const char* family_name) {
    return make_error(11758,
                      "Device family %1!s! does not support an early timing "
                      "estimation/EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_NOT_SUPPORTED_FOR_FAMILY",
                      family_name);
}

MSG_E* EZFIT_LEGACY_FLOW_USE_EARLY_TIMING_ESTIMATE_ALONE() {
    return make_error(11759,
                      "Fitter (zentor_fit) with --early_timing_estimate option cannot be used with other "
                      "Fitter (zentor_fit) option(s)/EZFIT_LEGACY_FLOW_USE_EARLY_TIMING_ESTIMATE_ALONE");
}

MSG_E* EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_REQUIRES_TDC() {
    return make_error(11760, "Fitter (zentor_fit) with --early_timing_estimate must be run using timing "
                             "driven compilation mode/EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_REQUIRES_TDC");
}

MSG_E* EZFIT_LEGACY_FLOW_PARTITION_MERGE_NOT_RUN(const char* top_name) {
    return make_error(11761,
                      "Run Partition Merge (zentor_cdb --merge) with top-level entity name \"%1!s!\" before "
                      "running Fitter (zentor_fit)/EZFIT_LEGACY_FLOW_PARTITION_MERGE_NOT_RUN",
                      top_name);
}

MSG_POST* IZFIT_LEGACY_FLOW_ZID_AND_ETE_COMPILE() {
    return make_info(
        11762,
        "Results from the early timing estimate compilation cannot be preserved because the early timing "
        "estimate is being run with Incremental Compilation enabled/IZFIT_LEGACY_FLOW_ZID_AND_ETE_COMPILE");
}

MSG_POST* IZFIT_LEGACY_FLOW_ZID_AND_CHECK_IO_COMPILE() {
    return make_info(
        11763,
        "Results from the I/O assignment analysis compilation cannot be preserved because I/O assignment "
        "analysis was run with Incremental Compilation enabled/IZFIT_LEGACY_FLOW_ZID_AND_CHECK_IO_COMPILE");
}

MSG_E* EZFIT_LEGACY_FLOW_ZSYN_RUN_FOR_ZIC(const char* top_name) {
    return make_error(
        11764,
        "Run Analysis and Synthesis (zentor_map) with Incremental Compilation set to Off for top-level "
        "entity name \"%1!s!\" before running Fitter (zentor_fit)/EZFIT_LEGACY_FLOW_ZSYN_RUN_FOR_ZIC",
        top_name);
}

MSG_E* EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_FOR_ZIC(const char* top_name) {
    return make_error(
        11765,
        "Run Analysis and Synthesis (zentor_map) with Incremental Compilation enabled for top-level entity "
        "name \"%1!s!\" before running Fitter (zentor_fit)/EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_FOR_ZIC",
        top_name);
}

MSG_E* EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIC(const char* top_name) {
    return make_error(11766,
                      "Run Partition Merge (zentor_cdb --merge) with Incremental Compilation set to "
                      "incremental synthesis for top-level entity name \"%1!s!\" before running Fitter "
                      "(zentor_fit)/EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIC",
                      top_name);
}

MSG_E* EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIS(const char* top_name) {
    return make_error(11767,
                      "Run Partition Merge (zentor_cdb --merge) with incremental compilation set to Full "
                      "Incremental Compilation for top-level entity name \"%1!s!\" before running Fitter "
                      "(zentor_fit)/EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIS",
                      top_name);
}

MSG_POST* WZFIT_LEGACY_FLOW_NO_CMP_BPM_DATA() {
    return make_warning(11768,
                        "Design partition boundaries were not preserved on a previous compilation - Design "
                        "partitions will not be used for this compilation/WZFIT_LEGACY_FLOW_NO_CMP_BPM_DATA");
}

MSG_POST* WZFIT_LEGACY_FLOW_PARTITIONS_BAD() {
    return make_warning(11769, "Design partitions were not preserved/WZFIT_LEGACY_FLOW_PARTITIONS_BAD");
}
