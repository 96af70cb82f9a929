// The assembler's chip model: which block (block type and block index) an atom or a device element
// belongs to, index conversion between block types, and the prewired block ports.
//
// This is the base of the per-family chip models. It keeps, per block type, a map from device global id
// to block index, per pair of block types an index conversion map, and per device element kind a block
// info. Family questions are virtual; their base bodies stop with "Illegal function call", and the
// family model that the host registers (ASM_MODEL::register_chip_model) answers them.
#pragma once

#include "asmcc_model_export.h"
#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "devicebase/dev_enums.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ASMCC_BLOCK_INFO;
class ASMCC_MODEL_SUNDRA5;
class ASMCC_MODEL_VL5;
class CDB_ATOM_NODE;

// The fractional PLL kind of one family, numbered as the device database numbers it.
enum ASMCC_VLV_FF_PLL_TYPE : int {};

class BITSCORE_EXPORT ASMCC_CHIP_MODEL : public ASM_MODEL {
public:
    // Device global id -> block index, for one block type. A die numbers the instances of an element kind
    // mostly in runs of consecutive gids (the logic array is one run per kind), so the map keeps runs of
    // consecutive gids with consecutive indexes, sorted by gid: a few words per run, a binary search over
    // the runs per question, whatever the size of the device.
    class BITSCORE_EXPORT GID_MAP {
    public:
        // Maps gid to index; a gid already mapped takes the new index. A gid past every mapped one costs
        // nothing; one among them costs a move of the runs after it.
        void set(ulong32 gid, ulong32 index);
        // As set() of each entry in turn (of one gid the last entry wins), in n log n time whatever their
        // order.
        void set_all(std::vector<std::pair<ulong32, ulong32>> entries);
        // The index of gid; false when gid is not mapped.
        bool find(ulong32 gid, ulong32* index) const;
        bool contains(ulong32 gid) const {
            ulong32 ignored;
            return find(gid, &ignored);
        }
        // The number of gids mapped.
        ulong32 size() const { return m_size; }
        // Calls visit(gid, index) for every gid, in gid order.
        template <class VISIT>
        void for_each(VISIT visit) const {
            for (const RUN& run : m_runs)
                for (ulong32 i = 0; i < run.length; ++i)
                    visit(run.gid + i, run.index + i);
        }

    private:
        struct RUN {
            ulong32 gid;
            ulong32 index;
            ulong32 length;
            unsigned long long gid_end() const { return static_cast<unsigned long long>(gid) + length; }
        };
        using RUNS = std::vector<RUN, MEM_STL_ALLOCATOR<RUN>>;
        // The run holding gid, else the first run past it.
        RUNS::iterator run_at_or_after(ulong32 gid);
        // Joins the run at `at` to its neighbours where they continue one another.
        void join_around(RUNS::iterator at);

        RUNS m_runs;
        ulong32 m_size = 0;
    };
    using GIDMAP_BLOCK_CACHE =
        std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, GID_MAP*, std::less<ASMDB_ARCH_GROUP_BLOCK_TYPE>,
                 MEM_STL_ALLOCATOR<std::pair<const ASMDB_ARCH_GROUP_BLOCK_TYPE, GID_MAP*>>>;
    // Source index -> target index.
    using INDEX_CONVERSION_MAP =
        std::map<long32, long32, std::less<long32>, MEM_STL_ALLOCATOR<std::pair<const long32, long32>>>;
    // Target block type -> conversion map.
    using CONVERSION_MAP_CACHE =
        std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, INDEX_CONVERSION_MAP*, std::less<ASMDB_ARCH_GROUP_BLOCK_TYPE>,
                 MEM_STL_ALLOCATOR<std::pair<const ASMDB_ARCH_GROUP_BLOCK_TYPE, INDEX_CONVERSION_MAP*>>>;
    // Source block type -> its conversion maps.
    using CONVERSION_MAP_CACHE_MAP =
        std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, CONVERSION_MAP_CACHE*, std::less<ASMDB_ARCH_GROUP_BLOCK_TYPE>,
                 MEM_STL_ALLOCATOR<std::pair<const ASMDB_ARCH_GROUP_BLOCK_TYPE, CONVERSION_MAP_CACHE*>>>;
    using BLOCK_INFO_MAP = std::map<DEV_ELEMENT_ENUM, ASMCC_BLOCK_INFO*, std::less<DEV_ELEMENT_ENUM>,
                                    MEM_STL_ALLOCATOR<std::pair<const DEV_ELEMENT_ENUM, ASMCC_BLOCK_INFO*>>>;

    ASMCC_CHIP_MODEL() {}
    // Frees every gid map, conversion map and block info.
    ~ASMCC_CHIP_MODEL() override;

    // ---- family questions ("Illegal function call" here) ----
    // The block of a device element.
    virtual void get_index_and_type(DEV_ELEMENT_ENUM, unsigned int, long32*,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE*) const {
        illegal_call(__LINE__);
    }
    // The block of an atom.
    virtual void get_index_and_type(const CDB_ATOM_NODE*, long32*, ASMDB_ARCH_GROUP_BLOCK_TYPE*) const {
        illegal_call(__LINE__);
    }
    virtual long32 get_index_for_gid_and_type(unsigned int, ASMDB_ARCH_GROUP_BLOCK_TYPE) const {
        illegal_call(__LINE__);
    }
    virtual unsigned int get_local_dqs_logic_container_gid(unsigned int) const { illegal_call(__LINE__); }
    virtual unsigned int get_local_element_container_gid(unsigned int, DEV_ELEMENT_ENUM) const {
        illegal_call(__LINE__);
    }
    virtual unsigned int get_local_dqs_pad_gid(unsigned int) const { illegal_call(__LINE__); }
    virtual ASMCC_MODEL_VL5* get_vl5_model() { illegal_call(__LINE__); }
    virtual ASMCC_MODEL_SUNDRA5* get_sundra5_model() { illegal_call(__LINE__); }

    // ---- the tables ----
    // The block index of gid in the block type's gid map.
    virtual long32 get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    // The atom's block into s_atom_asm_index / s_atom_block_type, copied into s_fx_index / s_fx_block_type.
    virtual void get_static_index_and_type(const CDB_ATOM_NODE* atom) const;
    // The number of blocks of the type.
    virtual long32 get_num_element(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    // -1 when there is no map for the pair or no entry for the index.
    virtual long32 convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE to) const;
    // The gid of the nearest container of kind `container`; DEV_ILLEGAL_GLOBAL_ID when none.
    virtual unsigned int get_container_device_gid(unsigned int gid, DEV_ELEMENT_ENUM container, int levels,
                                                  bool contained_only) const;
    virtual void process_prewired_connection(DEV_ELEMENT_ENUM sink, DB_INPUT_PORT_TYPE iport,
                                             const std::string& iname, unsigned short iindex,
                                             DEV_ELEMENT_ENUM source, DB_OUTPUT_PORT_TYPE oport,
                                             const std::string& oname, unsigned short oindex);
    virtual bool is_prewired(DEV_ELEMENT_ENUM element, DB_OUTPUT_PORT_TYPE port, const std::string& name,
                             unsigned short index) const;
    virtual bool is_prewired(DEV_ELEMENT_ENUM element, DB_INPUT_PORT_TYPE port, const std::string& name,
                             unsigned short index) const;
    virtual ASMCC_VLV_FF_PLL_TYPE get_ff_pll_type(unsigned int) const { illegal_call(__LINE__); }

protected:
    // Fills the gid and conversion maps ("Illegal function call" here).
    virtual void build_conversion_maps() { illegal_call(__LINE__); }
    virtual void cache_prewired_port(DEV_ELEMENT_ENUM element, DB_OUTPUT_PORT_TYPE port,
                                     const std::string& name, unsigned short index);
    virtual void cache_prewired_port(DEV_ELEMENT_ENUM element, DB_INPUT_PORT_TYPE port,
                                     const std::string& name, unsigned short index);

    // Caches both ends of every prewired connection of the registered device (its die information,
    // through ASM_MODEL::s_ddb_proxy) with process_prewired_connection; a family model calls it while it
    // builds its tables.
    void load_prewired_connections();

    const GID_MAP* get_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;
    void load_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type);
    void build_internal_index_based_gidmap(ASMDB_ARCH_GROUP_BLOCK_TYPE type, DEV_ELEMENT_ENUM element);
    // Takes the map over; a map already registered for (from, to) stays.
    void add_index_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE from, ASMDB_ARCH_GROUP_BLOCK_TYPE to,
                                  INDEX_CONVERSION_MAP* map);
    void import_mkbitsbase_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE from, ASMDB_ARCH_GROUP_BLOCK_TYPE to,
                                          const std::string& name);
    ASMCC_BLOCK_INFO* get_block_info(DEV_ELEMENT_ENUM element) const;
    ASMCC_BLOCK_INFO* get_block_info(DEV_ELEMENT_ENUM element);

    GIDMAP_BLOCK_CACHE m_gidmap_block_cache;
    CONVERSION_MAP_CACHE_MAP m_conversion_map_cache;
    BLOCK_INFO_MAP m_block_info_map;

private:
    [[noreturn]] static void illegal_call(int line) {
        MSG_INTERNAL_ERROR::report("Illegal function call", "ASMCC", __FILE__, line);
    }

    // A copy starts empty and copies nothing.
    ASMCC_CHIP_MODEL(const ASMCC_CHIP_MODEL&) : ASM_MODEL() {}
    ASMCC_CHIP_MODEL& operator=(const ASMCC_CHIP_MODEL&) { return *this; }
};
