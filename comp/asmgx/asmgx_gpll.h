// The GPLL clock buffers between the transceiver quads: which pieces of the inter-quad GPLL lines the
// transceiver PLLs' reference clocks use, completed per die side and written once per quad.
#pragma once

#include "asmgx_device_wide.h"
#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <string>

class CDB_RE_NODE;

// The four pieces of one quad: the line segment at the quad's row (5) and over its other rows (6), each
// 0, driven up (1) or down (2), and their RGPLLEN buffers (7, 8), 0 or on (3); the location of the core
// PLL whose clock uses a segment (all bits set: unused).
struct ASMGX_GPLL_QUAD_BUFFERS {
    unsigned int seg5_state = 0;
    unsigned int seg6_state = 0;
    unsigned int seg7_state = 0;
    unsigned int seg8_state = 0;
    unsigned int seg5_user = 0xFFFFFFFFu;
    unsigned int seg6_user = 0xFFFFFFFFu;
};

class ASMGX_PLL_GPLL_CLOCK_BUFFERS : public asmgx::ASMGX_DEVICE_WIDE_GROUP {
public:
    explicit ASMGX_PLL_GPLL_CLOCK_BUFFERS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ~ASMGX_PLL_GPLL_CLOCK_BUFFERS() override;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    void resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    void start_phase() override;

private:
    void init_buffer_cache();
    void process_pll_atom(CDB_ATOM_NODE* pll_atom);
    unsigned int trace_iqgpll_clock(const CDB_RE_NODE* node, unsigned int next_y);
    unsigned int find_quad_of_gpll_clock(unsigned int gpll_clk_re_gid) const;
    ASMGX_GPLL_QUAD_BUFFERS& quad_record(unsigned int quad_gid);
    bool is_segment_used(unsigned int quad_gid, int segment);
    bool is_quad_used(unsigned int quad_gid);
    unsigned int get_buffer_state(unsigned int quad_gid, int segment);
    void set_buffer_segment(unsigned int quad_gid, int segment, unsigned int state, unsigned int user,
                            bool rgpllen);
    unsigned int get_buffer_setting(unsigned int quad_gid);
    long32 get_table_setting(int table, unsigned int quad_gid) const;
    void dump(const std::vector<unsigned int>& quads, const std::vector<int>& sides, const bool used[2]);

    std::map<unsigned int, ASMGX_GPLL_QUAD_BUFFERS> gpll_buffer_cache;
};
