// The 28 nm transceiver model of the transceiver module (libbitsxcvr.so).
//
// A 28 nm bank stands in one or two columns of PMA triplets (three channels each). ASMGX_28NM_RCLAYOUT
// numbers the elements of one kind by column and row, so that "the triplet above" is index arithmetic.
// The family model (Velmor V on base family 48, Sundra V or Pellix V on base family 8) owns four clock
// networks: XNCLK (between sixpacks), HCLK (CMU and LC PLLs to PCS channels), FFPLL (fractional PLL
// counters over two buses) and IQTXRXCLK (numbered inter-triplet lines). During the atom phase the model
// hands every atom to its networks, which record routes; at the end of the phase the networks close the
// undriven stretches, and the clock-network setting groups write the records into the PMA triplet
// blocks. The families differ by tables (block types, atom types, legal select pairs) and by the
// fractional-PLL layout filter, not by their walks.
#pragma once

#include "asmgx_export.h"

#include <map>
#include <string>
#include <vector>

class ASMCC_CHIP_MODEL;
class ASM_DDB_PROXY;
class ASMDB_DIE;
class CDB_ATOM_ITERM;
class CDB_RE_NODE;
class ASMGX_VELMORV_MODEL;
class ASMGX_SUNDRAV_MODEL;
class ASMGX_PELLIXV_MODEL;

// ---------------------------------------------------------------------------------------------------------
// The row/column layout of the elements of one kind.
class BITSXCVR_EXPORT ASMGX_28NM_RCLAYOUT {
public:
    // Where row 0 lies: at the largest Y of the column (0) or at the smallest (1).
    enum ORIGIN_TYPE_t { ORIGIN_TOP = 0, ORIGIN_BOTTOM = 1 };
    struct RCLAYOUT_t {
        unsigned gid = 0xFFFFFFFFu;
        unsigned x = 0;
        unsigned y = 0;
        unsigned row = 0;
        unsigned col = 0;
    };
    // 0 drops the element.
    using FILTER = int (*)(const ASMCC_CHIP_MODEL*, const ASM_DDB_PROXY*, unsigned gid);
    using const_iterator = std::vector<RCLAYOUT_t>::const_iterator;

    explicit ASMGX_28NM_RCLAYOUT(ORIGIN_TYPE_t origin = ORIGIN_TOP) : m_origin(origin) {}
    // A copy indexes its own records.
    ASMGX_28NM_RCLAYOUT(const ASMGX_28NM_RCLAYOUT& other);
    ASMGX_28NM_RCLAYOUT& operator=(const ASMGX_28NM_RCLAYOUT& other);
    virtual ~ASMGX_28NM_RCLAYOUT() = default;

    // Lays the records out: x ascending, and within one x, y in the origin's direction. One or two
    // columns, each holding one element at every row; anything else stops the run. Always 1.
    int layout(const std::vector<RCLAYOUT_t>& records);
    // The elements of the kind on the registered die, kept by the filter (null keeps all).
    int layout(DEV_ELEMENT_ENUM kind, const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy,
               FILTER filter);

    // Null when the gid was not laid out.
    const RCLAYOUT_t* get_rclayout(unsigned gid) const;
    DEV_ELEMENT_ENUM get_element_type() const { return m_element_type; }
    unsigned get_num_rows() const { return m_num_rows; }
    unsigned get_num_cols() const { return m_num_cols; }
    ORIGIN_TYPE_t get_origin() const { return m_origin; }
    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }

private:
    void rebuild_index();

    ORIGIN_TYPE_t m_origin;
    DEV_ELEMENT_ENUM m_element_type = DEV_ELEMENT_ENUM(0);
    unsigned m_num_rows = 0;
    unsigned m_num_cols = 0;
    std::vector<RCLAYOUT_t> m_records;
    std::map<unsigned, const RCLAYOUT_t*> m_index;
};

using RCLAYOUT_t = ASMGX_28NM_RCLAYOUT::RCLAYOUT_t;

// The routing nodes upstream of an atom input, nearest first, up to the node that ends the backward
// walk (included). A routing loop ends the walk where it comes back. Stops the run with the texts of the
// walk when the input has no routing input or a step has no driver.
BITSXCVR_EXPORT std::vector<CDB_RE_NODE*> asmgx_upstream_re_nodes(const CDB_ATOM_ITERM* atom_iterm);
// The same walk from a routing node (itself first).
BITSXCVR_EXPORT std::vector<CDB_RE_NODE*> asmgx_upstream_re_nodes_from(CDB_RE_NODE* re_node);
// A routing node's block-local name and index (empty and all ones: none, also for a node without a global
// id).
BITSXCVR_EXPORT std::string asmgx_blc_re_name(const CDB_RE_NODE* node, unsigned long* index);
// The first node from `node` upstream (itself included, the node that ends the walk not) whose
// block-local name is `name`, with its index in *index; null when the walk ends first. A routing loop
// stops the run rather than the walk going round it.
BITSXCVR_EXPORT CDB_RE_NODE* asmgx_find_upstream_re_by_blc_name(CDB_RE_NODE* node, const char* name,
                                                                unsigned long* index);
// Whether a routing element of type 602 lies on the single-input path that feeds the atom input (the
// first feeding node, when it ends the walk, does not count).
BITSXCVR_EXPORT bool asmgx_is_fed_through_re_602(CDB_ATOM_ITERM* atom_iterm);

// ---------------------------------------------------------------------------------------------------------
// XNCLK: clocks between the sixpacks of a column over an up line and a down line.
class BITSXCVR_EXPORT ASMGX_28NM_BASE_MODEL_XNCLK_NETWK {
public:
    struct SIXPACK_t {
        unsigned index = 0;
        unsigned xn_up_sel = 0; // 0 not set, 1 first triplet, 2 second triplet, 3 pass on
        unsigned xn_dn_sel = 0;
        unsigned x6_driver_enable[2] = {0, 0};
    };
    using SIDE = std::vector<SIXPACK_t>;

    ASMGX_28NM_BASE_MODEL_XNCLK_NETWK() : m_pma(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM) {}
    virtual ~ASMGX_28NM_BASE_MODEL_XNCLK_NETWK() = default;

    virtual void process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    virtual void process_end_of_phase() {}
    virtual void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy);
    virtual void init_sides(unsigned long num_rows, unsigned long num_cols);

    const ASMGX_28NM_RCLAYOUT& get_pma() const { return m_pma; }
    SIDE& get_side(const RCLAYOUT_t* rclayout);
    SIXPACK_t* get_sixpack(const RCLAYOUT_t* rclayout);
    const SIDE& side(int s) const { return m_sides[s]; }
    void add_route(SIDE& side, unsigned long src_row, unsigned long dst_row);

protected:
    // The family form of process_atom over the family's block types; `source` names the errors.
    void process_family_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::vector<int>& block_types,
                             const char* source);

    ASMGX_28NM_RCLAYOUT m_pma;
    SIDE m_sides[2];
};

// HCLK: CMU and LC PLL clocks to the PCS channels of a column, triplet by triplet.
class BITSXCVR_EXPORT ASMGX_28NM_BASE_MODEL_HCLK_NETWK {
public:
    struct TRIPLET_t {
        unsigned index = 0;
        unsigned hclk_top_out_driver = 0; // 1 the line runs down through it, 2 runs up into it
        unsigned lc_pll_src = 0;
        unsigned cmu_pll_src[3] = {0, 0, 0};
        unsigned hclk_pcs_driver[3] = {0, 0, 0};
    };
    using SIDE = std::vector<TRIPLET_t>;

    ASMGX_28NM_BASE_MODEL_HCLK_NETWK() = default;
    virtual ~ASMGX_28NM_BASE_MODEL_HCLK_NETWK() = default;

    virtual void process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    virtual void process_end_of_phase();
    virtual void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy);
    virtual void init_triplet(TRIPLET_t& triplet) const { triplet = TRIPLET_t(); }
    virtual void init_sides(unsigned long count, unsigned long num_cols);

    const ASMGX_28NM_RCLAYOUT& get_pma() const { return m_pma; }
    const ASMGX_28NM_RCLAYOUT& get_pcs() const { return m_pcs; }
    TRIPLET_t* get_triplet(const RCLAYOUT_t* rclayout);
    const SIDE& side(int s) const { return m_sides[s]; }
    SIDE& get_side(const RCLAYOUT_t* rclayout);
    void add_route(SIDE& side, bool from_lc_pll, unsigned long src_row, unsigned long dst_row);

protected:
    int is_driven(const SIDE& side, unsigned long k) const;
    void make_driven(SIDE& side, unsigned long first, unsigned long last);
    void end_routes(SIDE& side);
    // The family form: the block types the family serves and whether it tells CMU from LC PLLs.
    void process_family_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::vector<int>& block_types,
                             bool tells_pll_kinds, const char* source);

    ASMGX_28NM_RCLAYOUT m_pma_triplet;
    ASMGX_28NM_RCLAYOUT m_pma;
    ASMGX_28NM_RCLAYOUT m_pcs;
    SIDE m_sides[2];
};

// FFPLL: fractional-PLL counter clocks over the two buses of a column.
class BITSXCVR_EXPORT ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK {
public:
    enum IQCLK_DIRECTION_t : unsigned { TRI_STATE = 0, UP = 1, DN = 2 };
    struct TRIPLET_t {
        unsigned index = 0;
        unsigned ffpll_drv_en = 0;
        unsigned iqclk_direction[2] = {TRI_STATE, TRI_STATE};
    };
    using SIDE = std::vector<TRIPLET_t>;

    ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK()
        : m_pma(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM), m_fpll(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM) {}
    virtual ~ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK() = default;

    virtual void process_atom(CDB_ATOM_NODE* atom, const ASM_DDB_PROXY* proxy,
                              const ASMCC_CHIP_MODEL* chip_model, const ASMDB_DIE* die, long index,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    virtual void process_end_of_phase();
    virtual void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy);
    virtual void init_sides(unsigned long num_rows, unsigned long num_cols);

    static unsigned long get_bus(unsigned long row) { return row % 2 == 0 ? 1 : 0; }
    const ASMGX_28NM_RCLAYOUT& get_pma() const { return m_pma; }
    const ASMGX_28NM_RCLAYOUT& get_fpll() const { return m_fpll; }
    TRIPLET_t* get_triplet(const RCLAYOUT_t* rclayout);
    const SIDE& side(int s) const { return m_sides[s]; }
    SIDE& get_side(const RCLAYOUT_t* rclayout);
    void add_route(SIDE& side, unsigned long src_row, unsigned long dst_row);

protected:
    int is_driven(const SIDE& side, unsigned long bus, unsigned long row) const;
    void make_driven(SIDE& side, unsigned long bus, unsigned long first, unsigned long last);
    void end_routes(SIDE& side);
    // The family layout: the fractional PLLs kept by the filter; `extra_row` allows one more triplet row
    // than fractional-PLL rows.
    void init_family_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy,
                             ASMGX_28NM_RCLAYOUT::FILTER filter, bool extra_row, const char* source);

    ASMGX_28NM_RCLAYOUT m_pma;
    ASMGX_28NM_RCLAYOUT m_fpll;
    SIDE m_sides[2];
};

// IQTXRXCLK: the numbered inter-triplet lines of a column.
class BITSXCVR_EXPORT ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK {
public:
    enum SEL_MUX_t : int { TRISTAGE_OUT = 5 };
    enum DST_PATH_t : int {
        DST_CH_FB = 0,
        DST_FPLL_REF = 1,
        DST_FPLL_FB = 2,
        DST_LC_FB = 3,
        DST_ROUTED = 4,
        ILLEGAL_DST_PATH = 5
    };
    struct TRIPLET_t {
        int triplet_num = 0;
        int lc_fb = 3;
        int fpll_fb = 3;
        int fpll_ref = 9;
        int direction[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        int ch_fb[3] = {3, 3, 3};
        int a_sel[3] = {5, 5, 5};
        int b_sel[3] = {5, 5, 5};
    };
    using SIDE = std::vector<TRIPLET_t>;

    // What a family decides by table.
    struct FAMILY {
        const char* source;                      // the path of the family's errors
        std::map<int, std::pair<int, int>> srcs; // source atom type -> (output port, select)
        std::map<int, std::pair<int, int>> dsts; // destination atom type -> (input port, path)
        int routed_type;                         // the destination atom type of path 4
        int chnl_source_type;                    // the channel source (output port 7727)
        int pcs_source_type;                     // the source of output port 7749
        int max_bus_line;
        bool lc_fb_legal;
        bool same_triplet_only;                    // a route must stay in its triplet
        std::vector<std::vector<int>> legal_b_sel; // per a_sel 0..5: the legal b_sel values
    };

    ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK()
        : m_pma_channel(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM),
          m_pma_triplet(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM),
          m_pcs_channel(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM) {}
    virtual ~ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK() = default;

    virtual void process_atom(CDB_ATOM_NODE* atom, const ASM_DDB_PROXY* proxy,
                              const ASMCC_CHIP_MODEL* chip_model, const ASMDB_DIE* die, long index,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    virtual void process_end_of_phase();
    virtual void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy);
    virtual void set_side_state(SIDE& side, int src_triplet, int src_ch, int src_sel, int dst_triplet,
                                int dst_ch, int dst_path, int bus_line);
    virtual DB_OUTPUT_PORT_TYPE get_iqtxrxclk_src_oport(CDB_ATOM_NODE* atom);
    virtual DB_INPUT_PORT_TYPE get_iqtxrxclk_dst_iport(CDB_ATOM_NODE* atom);
    virtual int get_iqtxrxclk_src_sel(CDB_ATOM_NODE* atom);
    virtual int get_iqtxrxclk_dst_mux(CDB_ATOM_NODE* atom);
    virtual void init_sides(unsigned long count, unsigned long num_cols);
    virtual void end_routes(SIDE& side);
    virtual void verify_side(int side);
    virtual void verify_ab_sel(int side, int triplet, int channel, int a_sel, int b_sel);
    virtual void fixup_ab_sel(int& a_sel, int& b_sel);

    const ASMGX_28NM_RCLAYOUT& get_pma_channel() const { return m_pma_channel; }
    const ASMGX_28NM_RCLAYOUT& get_pma_triplet() const { return m_pma_triplet; }
    const ASMGX_28NM_RCLAYOUT& get_pcs_channel() const { return m_pcs_channel; }
    TRIPLET_t* get_triplet(const RCLAYOUT_t* rclayout);
    SIDE& side(int s) { return m_sides[s]; }
    SIDE& get_side(const RCLAYOUT_t* rclayout);

protected:
    explicit ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK(const FAMILY* family)
        : ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK() {
        m_family = family;
    }
    const FAMILY& family() const;
    const RCLAYOUT_t* get_rclayout(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                   const ASMGX_28NM_RCLAYOUT& layout) const;
    const RCLAYOUT_t* get_rclayout(CDB_RE_NODE* node, const ASM_DDB_PROXY* proxy,
                                   const ASMGX_28NM_RCLAYOUT& layout) const;
    void get_bus_line(const ASM_DDB_PROXY* proxy, CDB_ATOM_ITERM* iterm, int& bus_line, int& triplet_num,
                      int& channel);

    const FAMILY* m_family = nullptr;
    ASMGX_28NM_RCLAYOUT m_pma_channel;
    ASMGX_28NM_RCLAYOUT m_pma_triplet;
    ASMGX_28NM_RCLAYOUT m_pcs_channel;
    SIDE m_sides[2];
};

// ---- the family networks ----
class BITSXCVR_EXPORT ASMGX_VELMORV_MODEL_XNCLK_NETWK : public ASMGX_28NM_BASE_MODEL_XNCLK_NETWK {
public:
    void process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) override;
};
class BITSXCVR_EXPORT ASMGX_SUNDRAV_MODEL_XNCLK_NETWK : public ASMGX_28NM_BASE_MODEL_XNCLK_NETWK {
public:
    void process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) override;
};
class BITSXCVR_EXPORT ASMGX_VELMORV_MODEL_HCLK_NETWK : public ASMGX_28NM_BASE_MODEL_HCLK_NETWK {
public:
    void process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) override;
};
class BITSXCVR_EXPORT ASMGX_SUNDRAV_MODEL_HCLK_NETWK : public ASMGX_28NM_BASE_MODEL_HCLK_NETWK {
public:
    void process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model, long index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) override;
};
class BITSXCVR_EXPORT ASMGX_VELMORV_MODEL_FFPLL_CLK_NETWK : public ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK {
public:
    void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy) override;
};
class BITSXCVR_EXPORT ASMGX_SUNDRAV_MODEL_FFPLL_CLK_NETWK : public ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK {
public:
    void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy) override;
};
class BITSXCVR_EXPORT ASMGX_PELLIXV_MODEL_FFPLL_CLK_NETWK : public ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK {
public:
    void init_layouts(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy) override;
};
class BITSXCVR_EXPORT ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK : public ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK {
public:
    ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK();
};
class BITSXCVR_EXPORT ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK : public ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK {
public:
    ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK();
};

// The fractional-PLL layout filters of the families.
BITSXCVR_EXPORT int asmgx_fpll_layout_filter(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy,
                                             unsigned gid);
BITSXCVR_EXPORT int asmgx_sundrav_fpll_layout_filter(const ASMCC_CHIP_MODEL* chip_model,
                                                     const ASM_DDB_PROXY* proxy, unsigned gid);
BITSXCVR_EXPORT int asmgx_pellixv_fpll_layout_filter(const ASMCC_CHIP_MODEL* chip_model,
                                                     const ASM_DDB_PROXY* proxy, unsigned gid);

// The four networks of a family model (not owned) and the phase steps over them, in network order.
struct BITSXCVR_EXPORT ASMGX_28NM_NETWORKS {
    ASMGX_28NM_BASE_MODEL_XNCLK_NETWK* xnclk;
    ASMGX_28NM_BASE_MODEL_HCLK_NETWK* hclk;
    ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK* ffpll;
    ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK* iqtxrxclk;

    void init_layouts() const;
    // The current atom's block (ASM_MODEL::s_atom_asm_index, s_atom_block_type) decides.
    void process_atom(CDB_ATOM_NODE* atom) const;
    void process_end_of_phase() const;
};

// ---------------------------------------------------------------------------------------------------------
// The base of the three family models.
class BITSXCVR_EXPORT ASMGX_28NM_BASE_MODEL : public ASMGX_MODEL_BASE {
public:
    using GID_MAP = std::map<unsigned, unsigned>;

    ASMGX_28NM_BASE_MODEL();
    ~ASMGX_28NM_BASE_MODEL() override = default;

    ASMGX_28NM_BASE_MODEL* get_28nm_base_model() override { return this; }
    virtual ASMGX_VELMORV_MODEL* get_velmorv_model();
    virtual ASMGX_SUNDRAV_MODEL* get_sundrav_model();
    virtual ASMGX_PELLIXV_MODEL* get_pellixv_model();

    // The trailing number of the placement sub-block name of the element's PMA channel (0: none). An
    // operation of the registered model: the setting writers of libbitstab reach it through
    // ASM_MODEL::s_gx_model.
    unsigned get_hssi_channel_index(unsigned gid) const;
    int find_pma_channel_gid(unsigned pcs_gid, unsigned* pma_gid) const;
    void process_refclk_dividers_driven_by_io(CDB_ATOM_NODE* atom);
    int enable_pma_tx_cgb(unsigned gid) const;
    int tx_cgb_used_in_rx_pin_as_refclk(unsigned triplet_gid, unsigned long channel) const;
    int cmu_pll_and_rx_pin_as_refclk_in_same_channel(CDB_ATOM_NODE* atom) const;

    // The recorded receiver buffers (kind 1720) or TX CGBs (1723) of the block type, and the value the
    // arch-group type sets: 2940 the coupling setting of the buffer's divider atom, 2954 and 2955 1
    // (buffers); 2877 and 2934 true (both kinds).
    void collect_pma_rx_buf_enum_settings(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                          std::vector<long>& indexes, unsigned long& value) const;
    // The same buffers and the text the arch-group type sets there: the user text of value 0 of its
    // setting's enum (2947, 2951 and 3060).
    void collect_pma_rx_buf_cga_enum_settings(ASMDB_ARCH_GROUP_TYPE type,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                              std::vector<long>& indexes, std::string& value) const;
    void collect_dev_element_enum_settings(DEV_ELEMENT_ENUM kind, ASMDB_ARCH_GROUP_TYPE type,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, std::vector<long>& indexes,
                                           bool& value) const;
    // Whether the LC PLL element takes the analog-test-bus workaround (base family 48 only; base family 8
    // never; any other family stops).
    int is_part_of_lc_pll_atb_workaround(unsigned gid) const;
    // The LC PLL elements (1682) of the block type that take the workaround, and the arch-group type's
    // value; 1 when an index was added.
    int set_lc_pll_atb_workaround_bit(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                      std::vector<long>& indexes, unsigned long& value) const;

    const ASMGX_28NM_RCLAYOUT& pma_channel_rclayout() const { return m_pma_channel_rclayout; }
    const ASMGX_28NM_RCLAYOUT& pcs_channel_rclayout() const { return m_pcs_channel_rclayout; }
    const std::vector<unsigned>& refclk_rx_buf_gids() const { return m_refclk_rx_buf_gids; }
    const std::vector<unsigned>& refclk_tx_cgb_gids() const { return m_refclk_tx_cgb_gids; }

    // Every phase starts from empty reference-clock lists and network records, so a second phase
    // writes what the first did.
    int query_beginning_of_phase() override { return 1; }
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }
    void process_beginning_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    // The networks, then the reference-clock bookkeeping.
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

    // The family's networks ("Illegal function call" here).
    virtual ASMGX_28NM_NETWORKS get_networks();

protected:
    void populate_hssi_element_gids(DEV_ELEMENT_ENUM kind, GID_MAP& map, std::vector<unsigned>& gids);
    void save_elem_gid_in_vec(const GID_MAP& map, std::vector<unsigned>& gids, unsigned channel_gid);
    // Lays out the PMA and PCS channels into the two layouts and pairs the PCS channels with the PMA
    // channels at the same place; `source` names the errors.
    void layout_channels(ASMGX_28NM_RCLAYOUT& pma, ASMGX_28NM_RCLAYOUT& pcs, const char* source);

    ASMGX_28NM_RCLAYOUT m_pma_channel_rclayout;
    ASMGX_28NM_RCLAYOUT m_pcs_channel_rclayout;
    GID_MAP m_pcs_to_pma_channel_gid_map;
    GID_MAP m_channel_rx_buf_gid_map;
    GID_MAP m_channel_tx_cgb_gid_map;
    std::map<unsigned, CDB_ATOM_NODE*> m_pma_rx_buf_gid_refclk_divider_atom_map;
    std::vector<unsigned> m_refclk_rx_buf_gids;
    std::vector<unsigned> m_refclk_tx_cgb_gids;
};

class BITSXCVR_EXPORT ASMGX_VELMORV_MODEL : public ASMGX_28NM_BASE_MODEL {
public:
    using ATT_MAP = std::map<unsigned, std::vector<long>>;

    ASMGX_VELMORV_MODEL();
    ~ASMGX_VELMORV_MODEL() override = default;

    ASMGX_VELMORV_MODEL* get_velmorv_model() override { return this; }
    ASMGX_28NM_NETWORKS get_networks() override { return {&m_xnclk, &m_hclk, &m_ffpll, &m_iqtxrxclk}; }

    ASMGX_VELMORV_MODEL_XNCLK_NETWK* get_velmorv_xnclk_netwk() { return &m_xnclk; }
    ASMGX_VELMORV_MODEL_HCLK_NETWK* get_velmorv_hclk_netwk() { return &m_hclk; }
    ASMGX_VELMORV_MODEL_FFPLL_CLK_NETWK* get_velmorv_ffpll_clk_netwk() { return &m_ffpll; }
    ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK* get_velmorv_iqtxrxclk_netwk() { return &m_iqtxrxclk; }

    void get_pma_interface_indexes(unsigned att_gid, std::vector<long>& indexes,
                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

private:
    void build_triplet_index_map_for_att(DEV_ELEMENT_ENUM element_kind, DEV_ELEMENT_ENUM att_kind,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ATT_MAP& target,
                                         unsigned short skipped);

    ATT_MAP m_rx_att_to_pma_map;
    ATT_MAP m_tx_att_to_pma_map;
    ASMGX_VELMORV_MODEL_XNCLK_NETWK m_xnclk;
    ASMGX_VELMORV_MODEL_HCLK_NETWK m_hclk;
    ASMGX_VELMORV_MODEL_FFPLL_CLK_NETWK m_ffpll;
    ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK m_iqtxrxclk;
};

// The Sundra V and Pellix V models: their own channel layouts (the base's stay empty) and networks; the
// Pellix V model differs only in its fractional-PLL layout.
template <class FF> class BITSXCVR_EXPORT ASMGX_28NM_BASE8_MODEL : public ASMGX_28NM_BASE_MODEL {
public:
    ASMGX_28NM_NETWORKS get_networks() override { return {&m_xnclk, &m_hclk, &m_ffpll, &m_iqtxrxclk}; }

    ASMGX_SUNDRAV_MODEL_XNCLK_NETWK* xnclk() { return &m_xnclk; }
    ASMGX_SUNDRAV_MODEL_HCLK_NETWK* hclk() { return &m_hclk; }
    FF* ffpll() { return &m_ffpll; }
    ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK* iqtxrxclk() { return &m_iqtxrxclk; }
    const ASMGX_28NM_RCLAYOUT& own_pma_channel_rclayout() const { return m_own_pma_channel_rclayout; }

protected:
    explicit ASMGX_28NM_BASE8_MODEL(const char* source);

    ASMGX_28NM_RCLAYOUT m_own_pma_channel_rclayout;
    ASMGX_28NM_RCLAYOUT m_own_pcs_channel_rclayout;
    ASMGX_SUNDRAV_MODEL_XNCLK_NETWK m_xnclk;
    ASMGX_SUNDRAV_MODEL_HCLK_NETWK m_hclk;
    FF m_ffpll;
    ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK m_iqtxrxclk;
};

class BITSXCVR_EXPORT ASMGX_SUNDRAV_MODEL
    : public ASMGX_28NM_BASE8_MODEL<ASMGX_SUNDRAV_MODEL_FFPLL_CLK_NETWK> {
public:
    ASMGX_SUNDRAV_MODEL();
    ASMGX_SUNDRAV_MODEL* get_sundrav_model() override { return this; }
    ASMGX_SUNDRAV_MODEL_XNCLK_NETWK* get_sundrav_xnclk_netwk() { return xnclk(); }
    ASMGX_SUNDRAV_MODEL_HCLK_NETWK* get_sundrav_hclk_netwk() { return hclk(); }
    ASMGX_SUNDRAV_MODEL_FFPLL_CLK_NETWK* get_sundrav_ffpll_clk_netwk() { return ffpll(); }
    ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK* get_sundrav_iqtxrxclk_netwk() { return iqtxrxclk(); }
};

class BITSXCVR_EXPORT ASMGX_PELLIXV_MODEL
    : public ASMGX_28NM_BASE8_MODEL<ASMGX_PELLIXV_MODEL_FFPLL_CLK_NETWK> {
public:
    ASMGX_PELLIXV_MODEL();
    ASMGX_PELLIXV_MODEL* get_pellixv_model() override { return this; }
    ASMGX_SUNDRAV_MODEL_XNCLK_NETWK* get_pellixv_xnclk_netwk() { return xnclk(); }
    ASMGX_SUNDRAV_MODEL_HCLK_NETWK* get_pellixv_hclk_netwk() { return hclk(); }
    ASMGX_PELLIXV_MODEL_FFPLL_CLK_NETWK* get_pellixv_ffpll_clk_netwk() { return ffpll(); }
    ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK* get_pellixv_iqtxrxclk_netwk() { return iqtxrxclk(); }
};
