#include "hosts/zen_asm_host.h"

#include "hosts/zen_asm_caddy_shack.h"
#include "hosts/zen_fitted_project.h"

#include "asm_host_module.h"
#include "asm_host_phase.h"
#include "asmcc_bitfield.h"
#include "asmcc_const_cache_export.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_pld_fcl_db_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_rpi_export.h"
#include "asmcc_subspace_export.h"
#include "asmcc_u2b_model_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "dynload/thr_drl.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "filecore/fio_path.h"
#include "gencore/gen_time.h"
#include "imagebits/pgmio_bitfield.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace {

const char* const TAG = "ZASM";

// The structured-ASIC part family: its blocks are configured through their block-configuration atoms.
const int FIXARA_FAMILY = 45;

// A refusal of the run: the one line the user sees.
struct HOST_REFUSAL {
    std::string text;
};

[[noreturn]] void refuse(const std::string& text) {
    throw HOST_REFUSAL{text};
}

const unsigned s_msg_ids[] = {ZEN_ASM_MSG_STEP_LOAD, ZEN_ASM_MSG_STEP_MODELS, ZEN_ASM_MSG_STEP_PHASES,
                              ZEN_ASM_MSG_STEP_IMAGE, ZEN_ASM_MSG_ATOMS_NOT_ASSEMBLED};
const MSG_POST_TYPE s_msg_types[] = {MSG_POST_TYPE_INFO, MSG_POST_TYPE_INFO, MSG_POST_TYPE_INFO,
                                     MSG_POST_TYPE_INFO, MSG_POST_TYPE_WARNING};
static_assert(std::size(s_msg_ids) == std::size(s_msg_types), "one post type per id");
const MSG_ID_REGISTRAR s_msg_registrar(s_msg_ids, s_msg_types, std::size(s_msg_ids));

// Times one step of the run from its construction; done() records the step and posts its Info line,
// whose literal takes the texts of `args` and then the elapsed seconds.
class STEP_TIMER {
public:
    STEP_TIMER(ZEN_ASM_HOST_RESULT& result, const char* name) : m_result(result), m_name(name) {}

    void done(unsigned id, std::uint64_t count, const char* literal, const std::vector<std::string>& args) {
        const double seconds = std::max(0.0, gen_get_sec_wallclock() - m_start);
        m_result.steps.push_back({m_name, seconds, count});
        char elapsed[32];
        std::snprintf(elapsed, sizeof elapsed, "%.3f", seconds);
        MSG_I msg;
        const auto text = [&](std::size_t n) { return n < args.size() ? args[n].c_str() : elapsed; };
        msg.fill_args(literal, text(0), text(1), text(2), text(3));
        msg.set_id(id);
        msg.post();
    }

private:
    ZEN_ASM_HOST_RESULT& m_result;
    const char* m_name;
    double m_start = gen_get_sec_wallclock();
};

std::uint64_t setting_count(const ASMDB_SETTING_STREAMS& streams) {
    return streams.get_bit_settings().size() + streams.get_block_bit_settings().size() +
           streams.get_block_signal_settings().size() + streams.get_block_parameter_settings().size();
}

// Which atoms some setting group wrote a setting for: the phase asks the opening watch before every
// setting group and the closing one after them all, so each atom's settings are those between the two.
// The listing's selections count too: in the structured-ASIC mode they go to the blocks' caddies. The
// opening watch also marks where the end of the phase begins: what the groups select from there on (the
// DSP blocks' settings, written once the models have seen every atom) belongs to the atoms of the blocks
// it selects.
struct ATOM_WATCH {
    const std::vector<ZEN_ASM_LISTING_ENTRY>* listing = nullptr;
    std::uint64_t mark = 0;
    std::size_t listing_mark = 0;
    std::vector<char> written; // per atom, in the order the phase visits them (netlist order)
    std::vector<std::size_t> rows; // per atom, the listing entries made while the phase visited it
    std::size_t end_of_phase = 0;  // the first listing entry of the end of the phase

    std::uint64_t count(const ASMDB_SETTING_STREAMS& streams) const {
        return setting_count(streams) + listing->size();
    }
};

class ATOM_WATCH_MODEL : public ASM_MODEL {
public:
    ATOM_WATCH_MODEL(ATOM_WATCH* watch, bool opens) : m_watch(watch), m_opens(opens) {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return m_opens ? 1 : 0; }
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS& streams) override {
        if (m_opens) {
            m_watch->mark = m_watch->count(streams);
            m_watch->listing_mark = m_watch->listing->size();
        } else {
            m_watch->written.push_back(m_watch->count(streams) != m_watch->mark ? 1 : 0);
            m_watch->rows.push_back(m_watch->listing->size() - m_watch->listing_mark);
        }
    }
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {
        m_watch->end_of_phase = m_watch->listing->size();
    }

private:
    ATOM_WATCH* m_watch;
    bool m_opens;
};

// The groups that read a hard block's content model: the generic ones, and the VL5 DSP block's LEIM
// (2748) and row-clock (77) routing groups on the DSP block type.
bool is_hard_block_group(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    if (type == 2745 || type == 2746 || type == 2747)
        return true;
    return (type == 77 || type == 2748) && static_cast<int>(block_type) == 41;
}

// A loaded block module library.
struct MODULE {
    THR_DRL_HANDLE handle = nullptr;
    const ASM_HOST_MODULE* entry = nullptr;
    std::vector<ASM_MODEL*> models; // the module's, in creation order
    std::string name;               // the library name it was loaded by
};

// Everything one run makes and registers; the destructor takes it all down in the contract's order.
class RUN {
public:
    ~RUN() { tear_down(); }

    void tear_down() {
        if (registrar != nullptr) {
            ASM_MODEL::unregister_memory_content_registrar();
            registrar_entry->destroy(registrar);
            registrar = nullptr;
        }
        registrar_entry = nullptr;
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            delete *it;
        groups.clear();
        for (auto it = models.rbegin(); it != models.rend(); ++it)
            delete *it;
        models.clear();
        for (MODULE& module : modules)
            module.models.clear();
        shack = nullptr; // one of the models
        ASM_MODEL::set_fixara_mode(false);
        if (chip_model != nullptr) {
            ASM_MODEL::unregister_chip_model();
            delete chip_model;
            chip_model = nullptr;
        }
        unregister_context();
        db_groups.clear();
        for (auto it = modules.rbegin(); it != modules.rend(); ++it)
            thr_drl_unload(it->handle);
        modules.clear();
        bitfield.reset();
        ddb_proxy.reset();
        db.reset();
        project.reset();
        if (device_made) {
            DMGR_UTILITY::destroy_device();
            device_made = false;
        }
    }

    // The run's files in the project (the image, the listing and the debug files the models and setting
    // groups write) as one unit of the project's output set: put in place with the image, or not at all.
    CMP_OUTPUT_COMMIT unit;
    std::unique_ptr<CMP_PROJECT> project;
    bool device_made = false;
    std::unique_ptr<ASMDB_DEVICE_DB> db;
    std::unique_ptr<ASM_DDB_PROXY> ddb_proxy;
    std::unique_ptr<ASM_BITFIELD> bitfield;
    DEV_PART_MANAGER part_manager;
    DEV_FAMILY_MANAGER family_manager;
    FIO_PATH project_path;
    ZEN_ASM_HOST_CHIP_MODEL* chip_model = nullptr;
    std::vector<MODULE> modules;
    // The memory-content registrar a module library made for the run, and that library's entry.
    const ASM_HOST_REGISTRAR_ENTRY* registrar_entry = nullptr;
    ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar = nullptr;
    std::vector<ASM_MODEL*> models; // every model, in creation order (owned)
    // The caddy shack of the structured-ASIC mode (one of the models); null in every other mode.
    ZEN_ASM_CADDY_SHACK* shack = nullptr;
    std::vector<std::unique_ptr<ZEN_ASM_LISTING_ARCH_GROUP>> db_groups;
    std::vector<ASM_ARCH_GROUP*> groups; // setting groups (owned)
    std::vector<ZEN_ASM_LISTING_ENTRY> listing;

private:
    static void unregister_context() {
        ASM_MODEL::unregister_pwr_util();
        ASM_MODEL::unregister_re_proxy();
        ASM_MODEL::unregister_io_atom_proxy();
        ASM_MODEL::unregister_cut_cdr_util();
        ASM_MODEL::unregister_cut_pll_util();
        ASM_MODEL::unregister_cut_io_util();
        ASM_MODEL::unregister_cut_le_util();
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::unregister_const_cache();
        ASM_MODEL::unregister_netlist_faq();
        ASM_MODEL::unregister_memory_content_registrar();
        ASM_MODEL::register_fullchip_bitfield(nullptr);
        ASM_MODEL::register_caddy_shack(nullptr);
        ASM_MODEL::register_subspace_czar(nullptr);
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_asmdb_dirt(nullptr);
        ASM_MODEL::register_asmdb_die(nullptr);
        ASM_MODEL::register_chip(nullptr);
        ASM_MODEL::register_cmp(nullptr);
        ASM_MODEL::register_cap(nullptr);
        ASM_MODEL::register_asm_options(nullptr);
        ASM_MODEL::register_dev_family_manager(nullptr);
        ASM_MODEL::register_dev_part_manager(nullptr);
        ASM_MODEL::register_io_pin_model(nullptr);
        ASM_MODEL::register_modular_io_pin_model(nullptr);
        ASM_MODEL::register_blc_cache_model(nullptr);
        ASM_MODEL::register_pll_model(nullptr);
        ASM_MODEL::register_dll_model(nullptr);
        ASM_MODEL::register_clockspine_model(nullptr);
        ASM_MODEL::register_hssi_model(nullptr);
        ASM_MODEL::register_dpa_model(nullptr);
        ASM_MODEL::register_gx_model(nullptr);
        ASM_MODEL::register_asmpll_model(nullptr);
        for (int block_type : {0, 18, 20})
            ASM_MODEL::register_lab_model(nullptr, ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type));
        ASM_MODEL::s_asm_block_model_map.clear();
        FIO_PATH empty;
        ASM_MODEL::register_project_path(empty);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(0));
        ASM_MODEL::delete_pterm_literal_vec();
        // The power-down setting is the compile's: the next run in the process determines its own.
        ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_UNKNOWN;
    }
};

// A service that not every family has: the constructor's refusal leaves it out of the context (a debug
// line names it and the refusal).
void register_if_supported(const char* service, const std::function<void()>& registration) {
    try {
        registration();
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        msg_local_debug(TAG, 1, "%s left out: %s", service, msg_format_internal_error(e).c_str());
    }
}

// A placed I/O buffer sits at its pad: the I/O module finds the buffer's cell through the pad's place, so
// a fitted project whose input buffer is placed without a pad (the pad's output 116 driving its input
// 10), or whose buffer is placed and whose pad is not, cannot be assembled.
void check_buffer_pads_placed(const CMP_PROJECT& project, const std::string& fitted) {
    const CDB_ATOM_NETLIST* netlist = project.get_atom_netlist();
    if (netlist == nullptr)
        return;
    auto placed = [](const CDB_ATOM_NODE* atom) { return atom->get_location_index() != ZEN_ALL_ONES; };
    auto refuse_pad = [&](const CDB_ATOM_NODE* pad, const CDB_ATOM_NODE* buffer) {
        refuse(fitted + ": the pad " + pad->get_name() + " of the placed buffer " + buffer->get_name() +
               " is not placed");
    };
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !placed(atom))
            continue;
        if (atom->is_io_ibuf()) {
            const CDB_ATOM_ITERM* in = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(10), 0);
            const CDB_ATOM_NODE* pad =
                in != nullptr && in->get_source() != nullptr ? in->get_source()->get_my_node() : nullptr;
            if (pad == nullptr || !pad->is_io_pad() ||
                static_cast<int>(in->get_source()->get_port_type()) != 116)
                refuse(fitted + ": the placed input buffer " + atom->get_name() +
                       " is not fed by an I/O pad (its input 10 from a pad's output 116)");
            if (!placed(pad))
                refuse_pad(pad, atom);
        } else if (atom->is_io_obuf()) {
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
                if (*it != nullptr)
                    for (const CDB_ATOM_ITERM* sink : (*it)->get_fanout())
                        if (sink != nullptr && sink->get_my_node()->is_io_pad() &&
                            !placed(sink->get_my_node()))
                            refuse_pad(sink->get_my_node(), atom);
        }
    }
}

void open_fitted_project(RUN& run, const std::string& folder, ZEN_ASM_HOST_RESULT& result) {
    std::string error;
    run.project = zen_open_fitted_project(folder, &error);
    if (!run.project)
        refuse(error);
    // What the setting groups write besides the image and the listing (their debug files) goes beside
    // them, into the project's output folder, not into the fitted project's folder.
    run.project->get_facade()->script_output_folder(
        (folder.empty() ? std::string(".") : folder) + "/" + CMP_OUTPUT_FOLDER_NAME, true);
    const DEV_PART_ENUM part = run.project->get_assigned_part();
    result.part = run.project->get_device_assignment();
    const std::string fitted = cmp_fitted_project_folder(folder);
    check_buffer_pads_placed(*run.project, fitted);
    if (!DMGR_UTILITY::create_device(part))
        refuse("part " + result.part + " is not in the device data");
    run.device_made = true;
}

void read_assembler_database(RUN& run, const ZEN_ASM_HOST_OPTIONS& options, ZEN_ASM_HOST_RESULT& result) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic = device->get_basic_info();
    const char* device_name = dstr_get_user_string(basic->get_device_enum());
    std::string error;
    const std::string folder = options.asmdb_folder.empty() ? asmdb_default_folder() : options.asmdb_folder;
    run.db = ASMDB_DEVICE_DB::read_folder(folder, static_cast<int>(basic->get_family_enum()),
                                          device_name != nullptr ? device_name : "", &error);
    if (!run.db)
        refuse("the assembler database cannot be read: " + error);
    if (!run.db->has_spaces())
        refuse("no assembler database for part " + result.part);
}

void fill_context(RUN& run, const ZEN_ASM_HOST_RESULT& result) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    CMP_PROJECT& project = *run.project;
    const DEV_FAMILY_ENUM family = device->get_basic_info()->get_family_enum();
    const DEV_FAMILY_ENUM base_family =
        project.get_base_family() != DEV_FAMILY_INVALID ? project.get_base_family() : family;
    const ASMDB_SPACE_SIZES& spaces = run.db->get_space_sizes();
    run.bitfield = std::make_unique<ASM_BITFIELD>(spaces.cram, spaces.cff, spaces.unvm, spaces.option_reg,
                                                  false, project.get_revision_name());
    run.project_path = FIO_PATH(project.get_folder());

    ASM_MODEL::register_base_family(base_family);
    ASM_MODEL::register_user_family(family);
    ASM_MODEL::register_project_path(run.project_path);
    ASM_MODEL::register_chip(project.get_chip_entry());
    // The fitted project keeps no operating conditions: the chip gets its part's default core voltage,
    // as the fitter chose it, before a setting group asks for it.
    CDB_CHIP_DB_ENTRY* chip = project.get_chip_entry();
    if (chip != nullptr && chip->get_nominal_core_voltage() == 0) {
        const int mv = DEV_DATABASE::get().voltage_mv(
            DEV_OPERATING_CONDITIONS::get_default_voltage(project.get_assigned_part()));
        if (mv > 0)
            chip->set_nominal_core_voltage(mv);
    }
    // The power-setting tiles of the device's tile map, which the high-speed/low-power groups read.
    if (chip != nullptr && device->get_die_info() != nullptr)
        chip->get_pwr_tile_setting_info()->take_device_tile_map(
            device->get_die_info()->get_power_tile_settings());
    ASM_MODEL::register_cmp(project.get_facade());
    ASM_MODEL::register_cap(project.get_cap());
    ASM_MODEL::register_asmdb_dirt(const_cast<ASMDB_DIRT*>(run.db->get_dirt()));
    ASM_MODEL::register_asmdb_die(const_cast<ASMDB_DIE*>(run.db->get_die()));
    ASM_MODEL::register_dev_family_manager(&run.family_manager);
    ASM_MODEL::register_dev_part_manager(&run.part_manager);
    ASM_MODEL::register_fullchip_bitfield(run.bitfield.get());
    // The periphery is prewired where the die's data say so; the groups that configure the pins no atom
    // occupies take part in the end of the phase only then.
    const DEV_DIE_INFO* die = device->get_die_info();
    const bool prewired_periphery = die != nullptr && die->has_prewired_periphery();
    ASM_MODEL::register_netlist_faq(
        new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(0), prewired_periphery, true, true, true));
    ASM_MODEL::register_cga_interface(family);
    ASM_MODEL::register_cut_le_util(family);
    ASM_MODEL::register_cut_io_util(family);
    ASM_MODEL::register_cut_pll_util();
    ASM_MODEL::register_cut_cdr_util();
    ASM_MODEL::register_io_atom_proxy(base_family, family);
    ASM_MODEL::allocate_pterm_literal_vec();
    // Every run reads the device through the device proxy (the chip model first): a device it cannot be
    // built for is refused here, naming what is missing.
    const char* family_name = dstr_get_user_string(family);
    const std::string family_text = family_name != nullptr ? family_name : std::to_string(family);
    if (!asmcc_ddb_proxy_covers_family(static_cast<int>(family)))
        refuse("part " + result.part + ": the assembler has no device proxy for family " + family_text);
    const std::string missing =
        asmcc_ddb_proxy_missing_datum(device->get_basic_info(), device->get_die_info());
    if (!missing.empty()) {
        const char* device_name = dstr_get_user_string(device->get_basic_info()->get_device_enum());
        refuse("part " + result.part + ": the device data of " +
               (device_name != nullptr ? device_name : "it") + " lack " + missing +
               ", which the device proxy of family " + family_text + " reads");
    }
    run.ddb_proxy = std::make_unique<ASM_DDB_PROXY>(device->get_basic_info(), device->get_die_info(),
                                                    device->get_pad_info(), device->get_pkg_info(),
                                                    run.part_manager.get_speed_of(device->get_part_enum()));
    ASM_MODEL::register_ddb_proxy(run.ddb_proxy.get());
    // The routing-element proxy reads the die as its base family does (a user family such as Velmor II GX
    // takes its base family's rules).
    register_if_supported("the routing-element proxy",
                          [&] { ASM_MODEL::register_re_proxy(base_family, device->get_die_info()); });
    register_if_supported("the constant cache", [&] {
        ASM_MODEL::register_const_cache(new ASM_CONST_CACHE(device->get_basic_info(), run.db->get_dirt()));
    });
    register_if_supported("the power utility", [] { ASM_MODEL::register_pwr_util(); });

    run.chip_model =
        new ZEN_ASM_HOST_CHIP_MODEL(run.db->get_element_blocks(), run.db->get_block_conversions());
    ASM_MODEL::register_chip_model(run.chip_model);

    if (static_cast<int>(family) == FIXARA_FAMILY) {
        ASM_MODEL::set_fixara_mode(true);
        run.shack = new ZEN_ASM_CADDY_SHACK(zen_asm_caddy_bits_per_block_type(run.db->get_arch_groups()));
        run.models.push_back(run.shack);
    }
}

// Every atom's settings against the domains registered now that the block module libraries are loaded,
// before any setting group is made: a value outside is refused in one line, and nothing is written.
void check_setting_domains(const RUN& run, const std::string& folder) {
    const CDB_ATOM_NETLIST* netlist = run.project->get_atom_netlist();
    if (netlist == nullptr)
        return;
    const int base_family = static_cast<int>(run.project->get_base_family());
    CMP_VALUE_FAULT fault;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && cmp_check_atom_domains(atom, base_family, &fault))
            refuse(cmp_domain_refusal(cmp_fitted_project_folder(folder) + "/" + CMP_PROJECT_FILE_NAME,
                                      atom->get_name(), atom->get_id(), fault));
}

// The core's models that the database has tables for, in creation order.
void create_core_models(RUN& run) {
    const ASMDB_DIRT* dirt = run.db->get_dirt();
    if (dirt->get_child(ASMDB_DIRT_TYPE(50)) != nullptr)
        run.models.push_back(new ASMCC_RPI_CACHE_MODEL);
    if (dirt->get_child(ASMDB_DIRT_TYPE(289)) != nullptr)
        run.models.push_back(new ASMCC_PLD_FCL_DB_MODEL);
    if (dirt->get_child(ASMDB_DIRT_TYPE(295)) != nullptr)
        run.models.push_back(new ASMCC_RPI_BIT_DB_MODEL);
}

// The registrar of the first module library that offers one; none when no library does.
void make_memory_content_registrar(RUN& run) {
    for (const MODULE& module : run.modules) {
        auto offer = reinterpret_cast<ASM_HOST_REGISTRAR_ENTRY_FUNCTION>(
            thr_drl_find_function(module.handle, ASM_HOST_REGISTRAR_ENTRY_NAME));
        const ASM_HOST_REGISTRAR_ENTRY* entry = offer != nullptr ? offer() : nullptr;
        if (entry == nullptr)
            continue;
        if (entry->create == nullptr || entry->destroy == nullptr)
            refuse("the block module library " + module.name + " offers an incomplete " +
                   ASM_HOST_REGISTRAR_ENTRY_NAME);
        run.registrar_entry = entry;
        run.registrar = entry->create(run.project->get_facade());
        if (run.registrar != nullptr)
            ASM_MODEL::register_memory_content_registrar(run.registrar);
        return;
    }
}

void load_modules(RUN& run, const ZEN_ASM_HOST_OPTIONS& options, ZEN_ASM_HOST_RESULT& result) {
    std::vector<std::string> names = options.module_libraries;
    if (names.empty() && options.use_default_modules)
        names = ASM_HOST_MODULE_LIBRARIES;
    for (const std::string& name : names) {
        THR_DRL_HANDLE handle = thr_drl_load(name.c_str());
        if (handle == nullptr)
            continue; // not built
        run.modules.push_back(MODULE{handle, nullptr, {}, name});
        auto entry = reinterpret_cast<ASM_HOST_MODULE_ENTRY>(
            thr_drl_find_function(handle, ASM_HOST_MODULE_ENTRY_NAME));
        if (entry == nullptr || entry() == nullptr)
            refuse("the block module library " + name + " has no " + ASM_HOST_MODULE_ENTRY_NAME);
        run.modules.back().entry = entry();
        result.modules_loaded.push_back(name);
    }
    make_memory_content_registrar(run);
    for (MODULE& module : run.modules) {
        if (module.entry->create_models == nullptr)
            continue;
        const std::size_t first = module.models.size();
        module.entry->create_models(run.project->get_chip_entry(), module.models);
        for (std::size_t i = first; i < module.models.size(); ++i)
            if (module.models[i] != nullptr)
                run.models.push_back(module.models[i]);
    }
    // Hard blocks that no module models get the core's content model, which converts each block through
    // the hard-block translator with the chip entry's configuration database (none: each atom alone).
    U2B_CONFIG_DB* config_db = run.project->get_chip_entry()->get_u2b_config_db();
    std::set<int> covered;
    for (const ASMDB_ARCH_GROUP_RECORD& record : run.db->get_arch_groups())
        if (is_hard_block_group(record.type, record.block_type) &&
            ASM_MODEL::get_asm_block_model(record.block_type) == nullptr &&
            covered.insert(record.block_type).second) {
            auto* model = new ASMCC_U2B_MODEL(record.block_type, config_db);
            run.models.push_back(model);
            ASM_MODEL::register_asm_block_model(model, record.block_type);
        }
}

void create_setting_groups(RUN& run, ZEN_ASM_HOST_RESULT& result) {
    const CDB_CHIP_DB_ENTRY* chip = run.project->get_chip_entry();
    for (const ASMDB_ARCH_GROUP_RECORD& record : run.db->get_arch_groups()) {
        run.db_groups.push_back(std::make_unique<ZEN_ASM_LISTING_ARCH_GROUP>(record, &run.listing));
        const ASMDB_ARCH_GROUP_BASE* db_group = run.db_groups.back().get();
        ASM_ARCH_GROUP* group = asm_search_for_u2b_arch_groups(db_group, chip, &run.project_path);
        if (group == nullptr)
            group = asmcc_search_for_rpi_arch_groups(db_group, chip, &run.project_path);
        for (std::size_t m = 0; group == nullptr && m < run.modules.size(); ++m) {
            const ASM_HOST_MODULE* module = run.modules[m].entry;
            if (module->search_for_arch_groups != nullptr)
                group =
                    module->search_for_arch_groups(db_group, chip, &run.project_path, run.modules[m].models);
        }
        if (group != nullptr)
            run.groups.push_back(group);
    }
    result.arch_groups = run.db->get_arch_groups().size();
    result.setting_groups = run.groups.size();
}

std::string listing_text(const RUN& run, const ZEN_ASM_HOST_RESULT& result) {
    return "ZENLIST 1\npart " + result.part + "\nblock_type index setting value address\n" +
           zen_asm_host_listing_rows(run.listing, run.shack != nullptr);
}

// The number of distinct addresses among the bits.
std::uint64_t distinct_bits(const std::vector<DB_BIT_SETTING>& bits) {
    std::vector<ulong32> addresses;
    addresses.reserve(bits.size());
    for (const DB_BIT_SETTING& bit : bits)
        addresses.push_back(bit.addr);
    std::sort(addresses.begin(), addresses.end());
    return static_cast<std::uint64_t>(std::unique(addresses.begin(), addresses.end()) - addresses.begin());
}

// Both files, each through a temporary one; on any failure neither is left behind.
void write_outputs(RUN& run, const std::string& folder, ZEN_ASM_HOST_RESULT& result, std::uint64_t* bytes,
                   std::uint64_t* rows, const std::string& atom_dump) {
    const std::string output = folder + "/" + CMP_OUTPUT_FOLDER_NAME;
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    if (ec)
        refuse("cannot make the output folder " + output + ": " + ec.message());
    const std::string revision = run.project->get_revision_name();
    const std::string image = fio_join_output_path(output, zen_asm_host_image_name(revision));
    const std::string listing = fio_join_output_path(output, zen_asm_host_listing_name(revision));
    // Both are put in place with the run's other files as one unit (RUN::unit), through the project's
    // journal, so a failed or killed run leaves the earlier pair or the new one.
    std::string error;
    FIO_OUTPUT_FILE image_file(image);
    FIO_OUTPUT_FILE listing_file(listing);
    if (!pgmio_write_bitfield(*run.bitfield->get_pgmio_bitfield(), image_file.stream(), &error))
        refuse(image + ": " + error);
    std::string listing_content = listing_text(run, result);
    *rows = static_cast<std::uint64_t>(std::count(listing_content.begin(), listing_content.end(), '\n')) - 3;
    // Blocks assembled in subspaces of their own follow the rows, one section per subspace.
    if (ASM_MODEL::s_subspace_czar != nullptr) {
        std::ostringstream subspaces;
        ASM_MODEL::s_subspace_czar->print_all_subspaces(subspaces);
        listing_content += subspaces.str();
    }
    listing_file.write(listing_content);
    // The atoms' accounting beside them, when asked for (the listing's rows carry no atom).
    std::unique_ptr<FIO_OUTPUT_FILE> atoms_file;
    if (!atom_dump.empty()) {
        atoms_file = std::make_unique<FIO_OUTPUT_FILE>(fio_join_output_path(output, revision + ".atoms.txt"));
        atoms_file->write(atom_dump);
        if (!atoms_file->commit())
            refuse("cannot write " + atoms_file->path() + ": " + atoms_file->reason() + "; " +
                   CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    }
    for (FIO_OUTPUT_FILE* file : {&listing_file, &image_file})
        if (!file->commit())
            refuse("cannot write " + file->path() + ": " + file->reason() + "; " + CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    if (!run.unit.commit(&error))
        refuse(error + "; " + CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    result.image_path = image;
    result.listing_path = listing;
    std::error_code size_error;
    *bytes = std::filesystem::file_size(image, size_error);
    *bytes += std::filesystem::file_size(listing, size_error);
}

// The structured-ASIC end of the run: the streams' block-level settings go to the blocks' target atoms,
// the deferred configuration settings are applied, the clean-up rebuilds the chip entry's netlists around
// the target atoms and downloads every block's image into its atom, and the bit image takes each block's
// image from there. The bits the groups selected went to the caddies, so what the image receives is the
// blocks' set bits (and any full-chip bits a signal setting wrote on the way).
void clean_up_blocks(RUN& run, ASMDB_SETTING_STREAMS& streams, ZEN_ASM_HOST_RESULT& result) {
    ZEN_ASM_CADDY_SHACK& shack = *run.shack;
    shack.set_param_stream(streams);
    shack.set_block_signal_stream(streams, false);
    shack.download_cached_signal_config_defaults_from_caddies_to_atoms(run.bitfield.get());
    shack.clean_house();
    std::vector<DB_BIT_SETTING> bits = std::move(streams.get_bit_settings());
    for (const auto& block : shack.get_caddies()) {
        std::vector<DB_BIT_SETTING> image =
            zen_asm_block_image_bits(*block.second, block.first, run.db->get_arch_groups());
        bits.insert(bits.end(), image.begin(), image.end());
    }
    result.bits_written = distinct_bits(bits);
    run.bitfield->set_bits(bits);
}

// Every placed atom is on a block of its element kind: a location that is no such block is the fitted
// project's fault, named by its atom, before a setting group looks the block up.
void check_placements(const RUN& run, const std::string& folder, const ZEN_ASM_HOST_RESULT& result) {
    const CDB_ATOM_NETLIST* netlist = run.project->get_atom_netlist();
    if (netlist == nullptr || run.chip_model == nullptr)
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || atom->get_location_index() == ZEN_ALL_ONES)
            continue;
        const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
        const DEV_ELEMENT_ENUM element = atom->get_location_element();
        if (!run.chip_model->is_block_site(element, gid))
            refuse(cmp_fitted_project_folder(folder) + "/" + CMP_PROJECT_FILE_NAME + ": atom \"" +
                   atom->get_name() + "\" (id " + std::to_string(atom->get_id()) + "): location " +
                   std::to_string(gid) + " is no site of element kind " +
                   std::to_string(static_cast<int>(element)) + " on part " + result.part);
    }
}

// What the setting groups wrote for each atom, in netlist order: whether any group wrote a setting while
// the phase visited it, the listing entries made then, and whether a group selected one of its blocks
// (each block type of the element the atom is placed on, or of the places that hold it: a DSP block holds
// its multipliers) at the end of the phase.
struct ATOM_ACCOUNT {
    const CDB_ATOM_NODE* atom;
    bool written;
    std::size_t rows;
    bool selected_at_end;
};

std::vector<ATOM_ACCOUNT> account_atoms(const RUN& run, const ATOM_WATCH& watch) {
    const std::vector<CDB_ATOM_NODE*>& atoms = run.project->get_atom_netlist()->get_node_list();
    const auto block_key = [](int block_type, long32 index) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(block_type)) << 32) |
               static_cast<std::uint32_t>(index);
    };
    std::unordered_set<std::uint64_t> selected_at_end;
    for (std::size_t n = watch.end_of_phase; n < run.listing.size(); ++n)
        if (run.listing[n].index >= 0)
            selected_at_end.insert(
                block_key(static_cast<int>(run.listing[n].block_type), run.listing[n].index));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    const auto selected_block = [&](const CDB_ATOM_NODE* atom) {
        unsigned int gid = atom->get_location_index();
        for (int depth = 0; !selected_at_end.empty() && gid != DEV_ILLEGAL_GLOBAL_ID && depth < 8; ++depth) {
            const DEV_ELEMENT_ENUM element = die->get_element_enum(gid);
            for (ASMDB_ARCH_GROUP_BLOCK_TYPE type : run.chip_model->get_block_types_of(element)) {
                const long32 index = run.chip_model->find_index(gid, type);
                if (index >= 0 && selected_at_end.count(block_key(static_cast<int>(type), index)) != 0)
                    return true;
            }
            const unsigned int container = die->get_container(gid);
            if (container == gid)
                break;
            gid = container;
        }
        return false;
    };
    std::vector<ATOM_ACCOUNT> accounts;
    std::size_t visited = 0;
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (atom == nullptr)
            continue;
        const bool written = visited < watch.written.size() && watch.written[visited] != 0;
        const std::size_t rows = visited < watch.rows.size() ? watch.rows[visited] : 0;
        ++visited;
        accounts.push_back({atom, written, rows, selected_block(atom)});
    }
    return accounts;
}

// The atoms that no setting group wrote for on this part: those for which no group wrote a setting while
// the phase visited them, and none of whose blocks a group selected at the end of the phase. A module that
// is not built, or that has no setting group for them on this part (a PLL, a RAM's content), leaves them
// out. One warning text per atom kind, in order of the kind's first such atom: the count and every such
// atom's name, in netlist order.
std::vector<std::string> unassembled_atom_warnings(const std::vector<ATOM_ACCOUNT>& accounts,
                                                   const ZEN_ASM_HOST_RESULT& result) {
    struct KIND {
        CDB_ATOM_TYPE type;
        std::size_t count = 0;
        std::string names;
    };
    std::vector<KIND> kinds;
    for (const ATOM_ACCOUNT& account : accounts) {
        const CDB_ATOM_NODE* atom = account.atom;
        if (account.written || account.selected_at_end)
            continue;
        auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const KIND& k) { return k.type == atom->get_atom_type(); });
        if (kind == kinds.end())
            kind = kinds.insert(kinds.end(), KIND{atom->get_atom_type(), 0, {}});
        kind->names += (kind->count++ == 0 ? "" : ", ") + atom->get_name();
    }
    std::vector<std::string> texts;
    for (const KIND& kind : kinds) {
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(kind.type);
        const std::string kind_name =
            info != nullptr ? info->name : std::to_string(static_cast<int>(kind.type));
        texts.push_back(kind.count == 1 ? "1 atom of kind " + kind_name + " was not assembled on " +
                                              result.part + ": " + kind.names
                                        : std::to_string(kind.count) + " atoms of kind " + kind_name +
                                              " were not assembled on " + result.part + ": " + kind.names);
    }
    return texts;
}

// With the switch asm_host_dump_atoms, what each atom got, beside the listing: one line per atom in
// netlist order, tab-separated: its name, its kind, the listing rows the groups made while the phase
// visited it, whether a group selected one of its blocks at the end of the phase ("end" or "-"), and
// whether a group wrote any setting for it, listed or not ("written" or "-").
const CFG_KNOWN_SWITCHES s_known_switches{"asm_host_dump_atoms"};

std::string atom_dump_text(const std::vector<ATOM_ACCOUNT>& accounts) {
    std::string text;
    for (const ATOM_ACCOUNT& account : accounts) {
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(account.atom->get_atom_type());
        const std::string kind =
            info != nullptr ? info->name : std::to_string(static_cast<int>(account.atom->get_atom_type()));
        text += account.atom->get_name() + "\t" + kind + "\t" + std::to_string(account.rows) + "\t" +
                (account.selected_at_end ? "end" : "-") + "\t" + (account.written ? "written" : "-") + "\n";
    }
    return text;
}

void assemble(RUN& run, const std::string& folder, const ZEN_ASM_HOST_OPTIONS& options,
              ZEN_ASM_HOST_RESULT& result) {
    // One run at a time on a project: a fit writing db/ or another assembly writing output/ is waited
    // for a short time, then this run is refused. A folder that is not there is refused below.
    FIO_PROJECT_LOCK lock;
    std::string busy;
    if (FIO_FILE_SYSTEM::exists(folder + "/") && !lock.acquire(folder, FIO_PROJECT_LOCK_WAIT_MS, &busy))
        refuse(busy);

    STEP_TIMER load(result, "load");
    open_fitted_project(run, folder, result);
    std::string error;
    if (!run.unit.begin(folder, &error))
        refuse(error);
    const std::uint64_t atoms = run.project->get_atom_netlist() != nullptr
                                    ? run.project->get_atom_netlist()->get_node_list().size()
                                    : 0;
    load.done(ZEN_ASM_MSG_STEP_LOAD, atoms, "Loaded the fitted project: %1!s! atoms in %2!s! s",
              {std::to_string(atoms)});

    STEP_TIMER models(result, "models");
    read_assembler_database(run, options, result);
    fill_context(run, result);
    create_core_models(run);
    check_placements(run, folder, result);
    load_modules(run, options, result);
    check_setting_domains(run, folder);
    models.done(ZEN_ASM_MSG_STEP_MODELS, run.models.size(),
                "Built %1!s! models with %2!s! block module libraries in %3!s! s",
                {std::to_string(run.models.size()), std::to_string(run.modules.size())});

    STEP_TIMER phases(result, "phases");
    // A switch of the settings file that nothing reads (a misspelt name) is said once.
    cfg_warn_unknown_switches();
    create_setting_groups(run, result);

    // The models see the whole netlist before the setting groups, which read what the models gathered
    // about every block (an I/O block's usage from all of its atoms, whatever their netlist order).
    ATOM_WATCH watch;
    watch.listing = &run.listing;
    ATOM_WATCH_MODEL opening(&watch, true);
    ATOM_WATCH_MODEL closing(&watch, false);
    std::vector<ASM_MODEL*> setting_groups;
    setting_groups.reserve(run.groups.size() + 2);
    setting_groups.push_back(&opening);
    setting_groups.insert(setting_groups.end(), run.groups.begin(), run.groups.end());
    setting_groups.push_back(&closing);
    ZEN_ASM_HOST_PREPROCESSOR preprocessor(run.chip_model);
    ASMDB_SETTING_STREAMS streams;
    asm_host_run_phase(run.models, &preprocessor, *run.project->get_atom_netlist(),
                       run.project->get_re_netlist(), streams);
    // The subspaces the models made during their phase take the die's defaults before any setting group
    // writes into them.
    if (ASM_MODEL::s_subspace_czar != nullptr)
        ASM_MODEL::s_subspace_czar->initialize_subspaces(ASM_MODEL::s_die);
    asm_host_run_phase(setting_groups, &preprocessor, *run.project->get_atom_netlist(),
                       run.project->get_re_netlist(), streams);
    result.bit_settings = setting_count(streams);
    phases.done(ZEN_ASM_MSG_STEP_PHASES, result.bit_settings,
                "%1!s! setting groups wrote %2!s! bit settings in %3!s! s",
                {std::to_string(run.groups.size()), std::to_string(result.bit_settings)});

    STEP_TIMER image(result, "image");
    // What the image leaves out is said once it is written (a failed run says only why it failed); the
    // atoms are named from before the structured-ASIC clean-up, which rebuilds the netlist.
    const std::vector<ATOM_ACCOUNT> accounts = account_atoms(run, watch);
    const std::vector<std::string> unassembled = unassembled_atom_warnings(accounts, result);
    const std::string atom_dump = cfg_is_on("asm_host_dump_atoms", false) ? atom_dump_text(accounts) : "";
    if (run.shack != nullptr) {
        clean_up_blocks(run, streams, result);
    } else {
        if (!streams.get_block_bit_settings().empty() || !streams.get_block_signal_settings().empty() ||
            !streams.get_block_parameter_settings().empty())
            refuse(
                "the setting groups wrote block-level settings, which only the structured-ASIC mode takes");
        result.bits_written = distinct_bits(streams.get_bit_settings());
        run.bitfield->set_bits(streams.get_bit_settings());
    }
    std::uint64_t bytes = 0, rows = 0;
    write_outputs(run, folder, result, &bytes, &rows, atom_dump);
    image.done(ZEN_ASM_MSG_STEP_IMAGE, bytes,
               "Wrote the bit image and the listing: %1!s! bytes, %2!s! listing rows in %3!s! s",
               {std::to_string(bytes), std::to_string(rows)});
    for (const std::string& text : unassembled) {
        MSG_W msg;
        msg.fill_args("%1!s!", text.c_str());
        msg.set_id(ZEN_ASM_MSG_ATOMS_NOT_ASSEMBLED);
        msg.post();
    }
}

} // namespace

std::string zen_asm_host_image_name(const std::string& revision) {
    return revision + ".zbits";
}

std::string zen_asm_host_listing_name(const std::string& revision) {
    return revision + ".bits.txt";
}

std::string zen_asm_host_listing_rows(const std::vector<ZEN_ASM_LISTING_ENTRY>& entries,
                                      bool block_addresses) {
    // A bit: its address, with its block type and index when addresses are the blocks' own.
    struct BIT {
        int block_type;
        long32 index;
        ulong32 address;
        bool in_subspace;
        bool operator==(const BIT& other) const {
            return block_type == other.block_type && index == other.index && address == other.address &&
                   in_subspace == other.in_subspace;
        }
    };
    struct BIT_HASH {
        std::size_t operator()(const BIT& bit) const {
            std::uint64_t h = bit.address;
            h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(bit.index);
            h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(bit.block_type);
            h = h * 0x9E3779B97F4A7C15ull + (bit.in_subspace ? 1u : 0u);
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    struct ROW {
        std::size_t first;             // the entry that made the row
        std::vector<std::size_t> also; // the entries of the bit's other selections
    };
    const auto same_selection = [](const ZEN_ASM_LISTING_ENTRY& a, const ZEN_ASM_LISTING_ENTRY& b) {
        return a.block_type == b.block_type && a.index == b.index && a.setting == b.setting &&
               a.value == b.value;
    };
    std::vector<ROW> rows;
    std::unordered_map<BIT, std::size_t, BIT_HASH> row_of;
    row_of.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const ZEN_ASM_LISTING_ENTRY& entry = entries[n];
        const BIT bit =
            block_addresses || entry.in_subspace
                ? BIT{static_cast<int>(entry.block_type), entry.index, entry.address, entry.in_subspace}
                : BIT{0, 0, entry.address, false};
        const auto placed = row_of.emplace(bit, rows.size());
        if (placed.second) {
            rows.push_back({n, {}});
            continue;
        }
        ROW& row = rows[placed.first->second];
        if (!same_selection(entries[row.first], entry) &&
            std::none_of(row.also.begin(), row.also.end(),
                         [&](std::size_t a) { return same_selection(entries[a], entry); }))
            row.also.push_back(n);
    }
    std::ostringstream out;
    const auto columns = [&](const ZEN_ASM_LISTING_ENTRY& entry) {
        out << static_cast<int>(entry.block_type) << ' ' << entry.index << ' ' << entry.setting << ' '
            << entry.value;
    };
    for (const ROW& row : rows) {
        columns(entries[row.first]);
        out << ' ' << entries[row.first].address;
        for (std::size_t a : row.also) {
            out << " also ";
            columns(entries[a]);
        }
        out << '\n';
    }
    return out.str();
}

ZEN_ASM_HOST_RESULT zen_asm_host_assemble(const std::string& project_folder,
                                          const ZEN_ASM_HOST_OPTIONS& options) {
    ZEN_ASM_HOST_RESULT result;
    {
        RUN run;
        try {
            assemble(run, project_folder, options, result);
            result.ok = true;
        } catch (const HOST_REFUSAL& refusal) {
            result.error = refusal.text;
        } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
            result.error = msg_format_internal_error(e);
        } catch (const std::exception& e) {
            result.error = e.what();
        }
    }
    if (!result.ok) {
        result.image_path.clear();
        result.listing_path.clear();
    }
    return result;
}

// ---- ZEN_ASM_LISTING_ARCH_GROUP ----

ZEN_ASM_LISTING_ARCH_GROUP::ZEN_ASM_LISTING_ARCH_GROUP(const ASMDB_ARCH_GROUP_RECORD& record,
                                                       std::vector<ZEN_ASM_LISTING_ENTRY>* log)
    : ASMDB_ARCH_GROUP_BASE(record.type, record.block_type, record.index), m_log(log) {
    asmdb_apply_layout(*this, record);
}

template <class NAME>
void ZEN_ASM_LISTING_ARCH_GROUP::note(long32 index, const ASMDB_SETTING_STREAMS& streams, std::size_t before,
                                      NAME setting) const {
    const std::vector<DB_BIT_SETTING>& bits = streams.get_bit_settings();
    for (std::size_t n = before; n < bits.size(); ++n)
        m_log->push_back(
            {get_block_type(), index, setting(n - before), bits[n].value != 0 ? 1u : 0u, bits[n].addr});
}

void ZEN_ASM_LISTING_ARCH_GROUP::select_vector(ulong32 index, const std::vector<unsigned int>& values,
                                               ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::select_vector(index, values, streams);
    note(static_cast<long32>(index), streams, before, [](std::size_t n) { return std::to_string(n); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::select_with_flag(ulong32 index, ulong32 value, bool flag,
                                                  ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::select_with_flag(index, value, flag, streams);
    note(static_cast<long32>(index), streams, before, [&](std::size_t) { return std::to_string(value); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::select(index, value, streams);
    note(static_cast<long32>(index), streams, before, [&](std::size_t) { return std::to_string(value); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::select_in_subspace(ulong32 block_index, ulong32 subspace_index,
                                                    ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    const std::size_t first = m_log->size();
    ASMDB_ARCH_GROUP_BASE::select(subspace_index, value, streams);
    note(static_cast<long32>(block_index), streams, before,
         [&](std::size_t) { return std::to_string(value); });
    for (std::size_t n = first; n < m_log->size(); ++n)
        (*m_log)[n].in_subspace = true;
}

void ZEN_ASM_LISTING_ARCH_GROUP::fixara_select_with_flag(ulong32 index, ulong32 value, bool flag,
                                                         ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::fixara_select_with_flag(index, value, flag, streams);
    note(static_cast<long32>(index), streams, before, [&](std::size_t) { return std::to_string(value); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::fixara_select(ulong32 index, ulong32 value,
                                               ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::fixara_select(index, value, streams);
    note(static_cast<long32>(index), streams, before, [&](std::size_t) { return std::to_string(value); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::select_by_enum_name(ulong32 index, const std::string& name,
                                                     ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::select_by_enum_name(index, name, streams);
    note(static_cast<long32>(index), streams, before, [&](std::size_t) { return name; });
}

void ZEN_ASM_LISTING_ARCH_GROUP::select_by_enum_value(ulong32 index, unsigned int value,
                                                      ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::select_by_enum_value(index, value, streams);
    note(static_cast<long32>(index), streams, before, [&](std::size_t) { return std::to_string(value); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::force_all_bits_to_zero(index, streams);
    note(static_cast<long32>(index), streams, before, [](std::size_t n) { return std::to_string(n); });
}

void ZEN_ASM_LISTING_ARCH_GROUP::select_group_wide(ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    const std::size_t before = streams.get_bit_settings().size();
    ASMDB_ARCH_GROUP_BASE::select_group_wide(value, streams);
    note(-1, streams, before, [&](std::size_t) { return std::to_string(value); });
}

// ---- ZEN_ASM_HOST_CHIP_MODEL ----

ZEN_ASM_HOST_CHIP_MODEL::ZEN_ASM_HOST_CHIP_MODEL(const std::vector<ASMDB_ELEMENT_BLOCK>& element_blocks,
                                                 const std::vector<ASMDB_BLOCK_CONVERSION>& conversions) {
    std::map<int, int> block_sizes; // block type -> number of blocks of its first element kind
    const auto fail = [](const std::string& text) {
        MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
    };
    for (const ASMDB_ELEMENT_BLOCK& entry : element_blocks) {
        const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
        ZEN_CHECK(proxy != NULL, TAG);
        const DEV_ELEMENT_DESC* desc = proxy->get_basic_info()->get_element_by_enum(entry.element);
        if (desc == nullptr)
            fail("element kind " + std::to_string(entry.element) + " is not an element of the device");
        const DEV_DIE_INFO* die = proxy->get_die_info();
        if (!entry.gids.empty()) {
            // Listed sites: the blocks of the type are these gids of the kind, in list order.
            if (block_sizes.count(entry.block_type) != 0)
                fail("block type " + std::to_string(entry.block_type) +
                     " lists its sites and is given to another element kind as well");
            std::vector<std::pair<ulong32, ulong32>> gids;
            for (ulong32 gid : entry.gids) {
                if (die->get_element_enum(gid) != DEV_ELEMENT_ENUM(entry.element))
                    fail("gid " + std::to_string(gid) + " listed for block type " +
                         std::to_string(entry.block_type) + " is no site of element kind " +
                         std::to_string(entry.element));
                gids.emplace_back(gid, static_cast<ulong32>(gids.size()));
            }
            block_sizes.emplace(entry.block_type, static_cast<int>(gids.size()));
            GID_MAP* gid_map = new GID_MAP;
            gid_map->set_all(std::move(gids));
            m_gidmap_block_cache.emplace(entry.block_type, gid_map);
            m_listed_kinds.insert(entry.element);
            m_element_block_types[entry.element].push_back(entry.block_type);
            continue;
        }
        const int count = static_cast<int>(die->get_number_of_elements(desc));
        auto size = block_sizes.find(entry.block_type);
        if (size == block_sizes.end()) {
            block_sizes.emplace(entry.block_type, count);
            build_internal_index_based_gidmap(entry.block_type, DEV_ELEMENT_ENUM(entry.element));
        } else {
            // The parts of one block (an I/O cell's pad and buffers): the n-th instance of each kind
            // is block n, so every kind must have as many instances as the first.
            if (size->second != count)
                fail("block type " + std::to_string(entry.block_type) +
                     " is given to element kinds of different instance counts");
            std::vector<std::pair<ulong32, ulong32>> gids;
            for (int i = 0; i < count; ++i)
                gids.emplace_back(die->get_global_id(desc, static_cast<ulong32>(i)), static_cast<ulong32>(i));
            m_gidmap_block_cache.at(entry.block_type)->set_all(std::move(gids));
        }
        m_element_block_types[entry.element].push_back(entry.block_type);
    }
    for (const ASMDB_BLOCK_CONVERSION& conversion : conversions)
        import_mkbitsbase_conversion_map(conversion.from, conversion.to, conversion.relation);
    load_prewired_connections();
}

void ZEN_ASM_HOST_CHIP_MODEL::get_index_and_type(DEV_ELEMENT_ENUM element, unsigned int gid, long32* index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    *index = -1;
    *type = BLOCK_NO_TYPE;
    auto found = m_element_block_types.find(static_cast<int>(element));
    if (found == m_element_block_types.end() || gid == DEV_ILLEGAL_GLOBAL_ID)
        return;
    if (m_listed_kinds.count(static_cast<int>(element)) == 0) {
        *index = get_index(gid, found->second.front());
        *type = found->second.front();
        return;
    }
    // A kind whose sites are listed: the first block type that lists the gid.
    for (ASMDB_ARCH_GROUP_BLOCK_TYPE block_type : found->second) {
        const long32 i = find_index(gid, block_type);
        if (i != -1) {
            *index = i;
            *type = block_type;
            return;
        }
    }
}

void ZEN_ASM_HOST_CHIP_MODEL::get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    get_index_and_type(atom->get_location_element(), static_cast<unsigned int>(atom->get_location_index()),
                       index, type);
}

long32 ZEN_ASM_HOST_CHIP_MODEL::get_index_for_gid_and_type(unsigned int gid,
                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    return get_index(gid, type);
}

long32 ZEN_ASM_HOST_CHIP_MODEL::find_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    const GID_MAP* gid_map = get_gid_map(type);
    ulong32 index = 0;
    return gid_map != nullptr && gid_map->find(gid, &index) ? static_cast<long32>(index) : -1;
}

ASMCC_VLV_FF_PLL_TYPE ZEN_ASM_HOST_CHIP_MODEL::get_ff_pll_type(unsigned int gid) const {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ZEN_CHECK(proxy != NULL && proxy->get_die_info() != NULL, TAG);
    long32 type = 0;
    if (!proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_FF_PLL_TYPE, &type))
        type = 0;
    return ASMCC_VLV_FF_PLL_TYPE(type);
}

bool ZEN_ASM_HOST_CHIP_MODEL::is_block_site(DEV_ELEMENT_ENUM element, unsigned int gid) const {
    auto found = m_element_block_types.find(static_cast<int>(element));
    if (found == m_element_block_types.end() || gid == DEV_ILLEGAL_GLOBAL_ID)
        return true;
    if (m_listed_kinds.count(static_cast<int>(element)) != 0) {
        long32 index = -1;
        ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
        get_index_and_type(element, gid, &index, &type);
        return index != -1;
    }
    const GID_MAP* gid_map = get_gid_map(found->second.front());
    return gid_map != nullptr && gid_map->contains(gid);
}

const std::vector<ASMDB_ARCH_GROUP_BLOCK_TYPE>&
ZEN_ASM_HOST_CHIP_MODEL::get_block_types_of(DEV_ELEMENT_ENUM element) const {
    static const std::vector<ASMDB_ARCH_GROUP_BLOCK_TYPE> NONE;
    auto found = m_element_block_types.find(static_cast<int>(element));
    return found == m_element_block_types.end() ? NONE : found->second;
}

unsigned int ZEN_ASM_HOST_CHIP_MODEL::get_local_element_container_gid(unsigned int gid,
                                                                      DEV_ELEMENT_ENUM element) const {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ZEN_CHECK(proxy != NULL && proxy->get_die_info() != NULL, TAG);
    const DEV_DIE_INFO* die = proxy->get_die_info();
    // A bounded climb: a die whose containers loop gives none.
    for (int depth = 0; gid != DEV_ILLEGAL_GLOBAL_ID && depth < 16; ++depth) {
        if (die->get_element_enum(gid) == element)
            return gid;
        gid = static_cast<unsigned int>(die->get_container(gid));
    }
    return DEV_ILLEGAL_GLOBAL_ID;
}

unsigned int ZEN_ASM_HOST_CHIP_MODEL::get_local_dqs_logic_container_gid(unsigned int gid) const {
    return get_local_element_container_gid(gid, DEV_ELEMENT_ENUM(835));
}
