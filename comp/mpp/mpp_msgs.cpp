#include "mpp_msgs.h"

#include "hierbase/hdb_instance_name.h"
#include "hierutil/hut_util.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#include <cstdarg>
#include <iterator>

// Load order: the memory tag, the named constants, the message ids.
static MEM_INITIALIZER s_mem_initializer("MPP");

const char* const MPP_SELECTED_DEVICE = "MPP_SELECTED_DEVICE";
const char* const MPP_DEV_DEVICE_INVALID = "DEV_DEVICE_INVALID";

namespace {

const unsigned s_ids[] = {119000, 119001, 119002, 119003, 119004, 119005, 119006, 119007, 119008,
                          119009, 119010, 119011, 119014, 119015, 119016, 119017, 119018, 119019,
                          119020, 119021, 119022, 119023, 119024, 119025, 119026, 119027, 119028,
                          119029, 119030, 119031, 119032, 119033, 119034, 119035, 119036, 119037,
                          119038, 119039, 119040, 119041, 119042, 119043, 119044, 11661,  11666,
                          12368,  119045};

constexpr MSG_POST_TYPE E = MSG_POST_TYPE_ERROR;
constexpr MSG_POST_TYPE I = MSG_POST_TYPE_INFO;
constexpr MSG_POST_TYPE W = MSG_POST_TYPE_WARNING;

const MSG_POST_TYPE s_types[] = {E, E, E, E, I, I, I, I, I, I, I, E, // 119000..119011
                                 E, E, E, E, I, I, E, I, I, I, E, E, // 119014..119025
                                 E, E, E, W, I, E, W, I, E, W, E, W, // 119026..119037
                                 W, W, W, W, I, I, E, E, E, W, // 119038..119044, 11661, 11666, 12368
                                 E};                           // 119045

static_assert(std::size(s_ids) == std::size(s_types), "one post type per id");

const MSG_ID_REGISTRAR s_registrar(s_ids, s_types, std::size(s_ids));

const char* const FILE_NAME = __FILE__;
constexpr int NO_LEVEL = -1;

template <typename MSG> MSG* allocate(const char* tracker) {
    MSG* msg = mem_new_wrapper<MSG>(tracker, FILE_NAME);
    if (msg == nullptr)
        MSG_INTERNAL_ERROR::report("msg != NULL", "MPP", __FILE__, __LINE__);
    return msg;
}

// A message of the id, its literal filled with the arguments.
template <typename MSG, typename... ARGS>
MSG* make(const char* tracker, unsigned id, int level, const char* literal, ARGS... args) {
    MSG* msg = allocate<MSG>(tracker);
    msg->fill_args(literal, args...);
    if (level != NO_LEVEL)
        msg->set_severity_level(level);
    msg->set_id(id);
    return msg;
}

// Warnings (MSG_W) and information messages (MSG_I); those the default index suppresses are the empty
// NULL_MSG. Errors are never suppressed.
template <typename MSG, typename NULL_MSG, typename... ARGS>
MSG_POST* make_indexed(const char* tracker, const char* null_tracker, unsigned id, int level,
                       const char* literal, ARGS... args) {
    if (MSG_INDEX::get_default_index()->is_suppressed(id))
        return allocate<NULL_MSG>(null_tracker);
    return make<MSG>(tracker, id, level, literal, args...);
}

} // namespace

void mpp_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug("MPP", 2, format, args);
    va_end(args);
}

// The catalogue: one factory per id, its literal "text/<full name>" and its severity level.
#define MPP_E(name, id, level, text, params, ...)                                                            \
    MSG_E* name params {                                                                                     \
        return make<MSG_E>(#name "/MSG_E", id, level, text "/" #name, ##__VA_ARGS__);                        \
    }
#define MPP_W(name, id, level, text, params, ...)                                                            \
    MSG_POST* name params {                                                                                  \
        return make_indexed<MSG_W, MSG_W_NULL>(#name "/MSG_W", #name "/MSG_W_NULL", id, level,               \
                                               text "/" #name, ##__VA_ARGS__);                               \
    }
#define MPP_I(name, id, level, text, params, ...)                                                            \
    MSG_POST* name params {                                                                                  \
        return make_indexed<MSG_I, MSG_I_NULL>(#name "/MSG_I", #name "/MSG_I_NULL", id, level,               \
                                               text "/" #name, ##__VA_ARGS__);                               \
    }

// clang-format off
MPP_E(EMPP_MPP_ILLEGAL_FAMILY_SELECTED, 119000, NO_LEVEL,
      "Cannot recognize the specified device family %1!s!", (const char* family_name), family_name)
MPP_E(EMPP_MPP_FAMILY_HAS_NO_SUPPORTED_DEVICES, 119001, NO_LEVEL,
      "Cannot select a device from device family %1!s! because no devices in family are installed",
      (const char* family_name), family_name)
MPP_E(EMPP_MPP_ILLEGAL_DEVICE_SELECTED, 119002, NO_LEVEL,
      "Cannot recognize device %1!s!", (const char* device_name), device_name)
MPP_E(EMPP_MPP_NO_DEVICE_FOUND, 119003, NO_LEVEL,
      "Cannot find device that meets Compiler settings specifications", ())
MPP_I(IMPP_MPP_AUTO_ASSIGNED_DEVICE, 119004, NO_LEVEL,
      "Automatically selected device %2!s! for design %1!s!",
      (const char* design_name, const char* device_name), design_name, device_name)
MPP_I(IMPP_MPP_FIT_WITH_SMALLER_DEVICE, 119005, NO_LEVEL,
      "Fitting design with smaller device may be possible, but smaller device must be specified", ())
MPP_I(IMPP_MPP_USER_DEVICE, 119006, NO_LEVEL,
      "Selected device %2!s! for design \"%1!s!\"",
      (const char* design_name, const char* device_name), design_name, device_name)
MPP_I(IMPP_MPP_ADVANCE_INFO, 119007, NO_LEVEL,
      "Compilation Report contains advance information. Specifications for device %1!s! are subject to "
      "change. Contact Korvane for information on availability. No programming file will be generated.",
      (const char* part_name), part_name)
MPP_I(IMPP_MPP_ADVANCE_FX_INFO, 119008, NO_LEVEL,
      "Compilation Report contains advance information. Specifications for device %1!s! are subject to "
      "change. Contact Korvane for information on availability. No handoff netlist will be generated.",
      (const char* part_name), part_name)
MPP_I(IMPP_MPP_NO_PIN_OUT_TOP, 119009, NO_LEVEL,
      "Compilation Report contains advance information. Specifications for device(s) in the current "
      "compile are subject to change. Contact Korvane for information on availability. No pin-out will be "
      "generated.", ())
MPP_I(IMPP_MPP_NO_PIN_OUT_SUB, 119010, NO_LEVEL,
      "Specifications for device %1!s! are subject to change. Contact Korvane for information on "
      "availability.", (const char* part_name), part_name)
MPP_E(EMPP_MPP_NO_DEVICE_AVAILABLE, 119011, NO_LEVEL,
      "Cannot select a device because the settings are too restrictive: package = %1!s!, pin count = "
      "%2!s!, speed grade = %3!s!",
      (const char* package, const char* pin_count, const char* speed_grade), package, pin_count, speed_grade)
MPP_E(EMPP_MPP_INSUFFICIENT_IO_DEV_MIG, 119014, NO_LEVEL,
      "Insufficient I/O pins in selected migration devices to support device migration", ())
MPP_E(EMPP_MPP_INVALID_DEV_MIG_DEVICES_SPECIFIED, 119016, NO_LEVEL,
      "Illegal migration device(s) %1!s! selected", (const char* device_names), device_names)
MPP_E(EMPP_MPP_CONFLICTING_DEV_MIG_DEVICES_SPECIFIED, 119017, NO_LEVEL,
      "Conflicting migration devices selected, named %1!s!", (const char* device_names), device_names)
MPP_I(IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_TOP, 119018, NO_LEVEL, "Selected Migration Device List", ())
MPP_I(IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_SUB, 119019, NO_LEVEL,
      "Selected %1!s! for migration", (const char* device_name), device_name)
MPP_E(EMPP_MPP_DEV_MIG_UNINSTALL_DEVICES, 119020, NO_LEVEL,
      "Cannot carry out device migration because selected device list contains uninstalled device %1!s!",
      (const char* device_name), device_name)
MPP_I(IMPP_MPP_NUM_MIGRATABLE_IO, 119021, NO_LEVEL,
      "Selected migration device list is legal with %1!d! total of migratable pins",
      (int num_migratable_pins), num_migratable_pins)
MPP_I(IMPP_MPP_DEV_MIG_SET_TANDEMFOOT_OPTION, 119022, NO_LEVEL,
      "Cannot generate Pin-Out File and floorplan package views relative to the largest Tandemfoot device "
      "-- option is turned off", ())
MPP_I(IMPP_MPP_DEV_MIG_INVALID_MIG_DEVICE, 119023, NO_LEVEL,
      "%1!s! is an illegal device name and cannot be used for device migration",
      (const char* device_name), device_name)
MPP_E(EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE1, 119024, NO_LEVEL,
      "Selected Technology Migration Device %1!s! is illegal", (const char* device_name), device_name)
MPP_E(EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE2, 119025, NO_LEVEL,
      "%1!s! is an illegal device name and cannot be used for technology device migration",
      (const char* device_name), device_name)
MPP_E(EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED, 119026, NO_LEVEL,
      "Design requires too many %1!s! resources to fit in the selected device or any device in the device "
      "family", (const char* resource_name), resource_name)
MPP_E(EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED_DETAILED, 119027, NO_LEVEL,
      "Design requires %2!d! %1!s! resources -- too many to fit in %3!d! available in the selected device "
      "or any device in the device family",
      (const char* resource_name, int required, int available), resource_name, required, available)
MPP_E(EMPP_MPP_BAD_IO_STANDARD, 119028, NO_LEVEL,
      "I/O standard %1!s! is not supported for selected device family",
      (const char* io_standard_name), io_standard_name)
MPP_W(WMPP_MPP_ILLEGAL_CSF_SETTING, 119029, NO_LEVEL,
      "Illegal value in Compiler setting %1!s! changed to family default value %2!s!",
      (const char* setting_text, const char* default_value), setting_text, default_value)
MPP_I(IMPP_SET_AUTO_RESTART_ON_WHEN_UPDATE_MODE_IS_REMOTE_OR_LOCAL, 119030, NO_LEVEL,
      "Auto-restart configuration after error option turned on because Local or Remote configuration mode "
      "is used", ())
MPP_E(EMPP_MPP_DESIGN_ILLEGAL_UNVM_SIZE, 119031, NO_LEVEL,
      "Design requires a UFM block with address width of %1!d! bits, which does not fit in the selected "
      "device or any device in the device family", (int address_width), address_width)
MPP_W(WMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_DEVICE, 119032, 0,
      "Auto device selection -- assigned I/O standards are not available in %1!s!",
      (const char* device_name), device_name)
MPP_I(IMPP_MPP_UNAVAILABLE_IO_STANDARD, 119033, 0,
      "I/O standard %1!s! is not available", (const char* io_standard_name), io_standard_name)
MPP_E(EMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_FAMILY, 119034, 0,
      "Auto device selection -- one or more assigned I/O standards are not available in %1!s!",
      (const char* family_name), family_name)
MPP_E(EMPP_MPP_PIN_IO_STANDARD_NOT_AVAILABLE, 119044, 0,
      "Pin %1!s! uses I/O standard %2!s!, which is not available in %3!s!",
      (const char* pin_name, const char* io_standard_name, const char* device_name), pin_name,
      io_standard_name, device_name)
MPP_E(EMPP_MPP_ATOM_WITHOUT_FX_CELL, 119045, 0,
      "Can't count the structured-ASIC cells of %1!s! for %2!s! -- the atom names no cell (setting 191)",
      (const char* atom_name, const char* device_name), atom_name, device_name)
MPP_W(WMPP_MPP_UNAVAILABLE_PCI_IO_IN_DEVICE, 119035, 0,
      "Auto device selection -- PCI I/O clamp diode is not available in %1!s!",
      (const char* device_name), device_name)
MPP_E(EMPP_MPP_UNAVAILABLE_PCI_IO_IN_FAMILY, 119036, 0,
      "Auto device selection -- PCI I/O clamp diode is not available in %1!s!",
      (const char* family_name), family_name)
MPP_W(WMPP_MPP_MIGRATION_IGNORED_FOR_AUTO, 119037, 0,
      "Ignoring migration device list(s), because an auto device is specified in Zentor II Settings File", ())
MPP_W(WMPP_AUTO_CONVERT_IOSTD, 119038, NO_LEVEL,
      "Default I/O standard %1!s! converted to I/O standard %2!s!",
      (const char* default_io_standard, const char* converted_io_standard),
      default_io_standard, converted_io_standard)
MPP_W(WMPP_MPP_ZIC_USER_MISMATCH_TOP, 119039, 0,
      "User selected device %1!s! differs from device for post-fit partitions",
      (const char* device_name), device_name)
MPP_W(WMPP_MPP_ZIC_USER_MISMATCH, 119040, 0,
      "Partition %1!s! was previously fit on device %2!s!",
      (const char* partition_name, const char* device_name), partition_name, device_name)
MPP_W(WMPP_MPP_ZIC_POST_FIT_AUTO, 119041, 0,
      "Detected post-fit partitions used with auto device selection -- re-using device %1!s!",
      (const char* device_name), device_name)
MPP_I(IMPP_MPP_RAM_IS_ACTUALLY_ROM_TOP, 119042, NO_LEVEL,
      "Found following RAM instances in design that are actually implemented as ROM because the write "
      "logic is always disabled", ())
MPP_E(EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE, 11661, NO_LEVEL,
      "Design uses HSSI PLLs that are not supported in the selected device.", ())
MPP_E(EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE_SUB, 11666, NO_LEVEL,
      "Device \"%1!s!\" does not support \"%2!s!\".",
      (const char* device_name, const char* element_name), device_name, element_name)
MPP_W(WMPP_MPP_PROVIDE_WARNING_TO_VERIFY_ATX_PLLS_ARE_OPERATING_AT_DESIRED_DATARATES, 12368, 1,
      "This design expects at least one ATX PLL to run between 7.05 to 7.5 Gbps.  Please verify in the "
      "fitter report that the ATX PLLs intended to run between 7.05-7.5 Gbps are configured properly.  If "
      "this is not the case, please edit the appropriate IP per Korvane's guidance", ())
// clang-format on

// Suppressed per hierarchy instance rather than through the message index.
MSG_POST* IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(const HDB_INSTANCE_NAME* iname, const char* atom_name) {
    if (iname != nullptr && HUT_UTIL::is_message_disabled_for_iname(iname, 119043))
        return allocate<MSG_I_NULL>("IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB/MSG_I_NULL");
    MSG_I* msg =
        make<MSG_I>("IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB/MSG_I", 119043, NO_LEVEL,
                    "Atom \"%1!s!\" is instantiated as RAM, but it is actually implemented as ROM "
                    "function because the write logic is always disabled/IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB",
                    atom_name);
    if (iname != nullptr)
        msg->set_hierarchy_path(iname->get_hpath_to_root());
    return msg;
}
