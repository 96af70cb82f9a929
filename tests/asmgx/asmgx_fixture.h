// A transceiver die built in memory for the model tests: quads (element 397) with an optional CMU, channels
// placed inside them (PLL, PMAs, PCSs and a clock divider at fixed offsets of the third coordinate), two
// IQTXRX lines of two segments per quad and a control block driving the lower ones; the assembler
// database's gid lists (DIRT 23) of every block type the family loads.
#pragma once

#include "asm_module_test.h"
#include "asmgx_export.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_location.h"

#include <map>
#include <memory>
#include <vector>

namespace zen_test {

class ASMGX_TEST : public ASM_MODULE_TEST {
protected:
    static constexpr int E_QUAD = 397, E_PLL = 194, E_RX_PCS = 691, E_TX_PCS = 693, E_RX_PMA = 692,
                         E_TX_PMA = 694, E_CMU = 780, E_CLKDIV = 781, E_SEGMENT = 700, E_IQCMU = 767;
    // Atom types of the transceiver blocks.
    static constexpr int T_RX_PCS = 150, T_TX_PCS = 151, T_RX_PMA = 152, T_TX_PMA = 153, T_HIP = 154,
                         T_PLL = 155, T_CMU = 156, T_CLKDIV = 161;

    struct CHANNEL {
        ulong32 pll, rx_pma, tx_pma, rx_pcs, tx_pcs, clkdiv;
    };
    struct QUAD {
        ulong32 gid;
        ulong32 cmu = 0xFFFFFFFFu;
        std::vector<CHANNEL> channels;
        ulong32 lower[2], upper[2]; // the segments of lines 0 and 1
        ulong32 iqcmu;              // the control block, driving the lower segments
    };

    // A die of one quad per entry (true: with a CMU), each with `channels` channels.
    void make_xcvr_die(int family, const std::vector<bool>& cmus, int channels = 1) {
        make_device(family, "XG1");
        for (int element :
             {E_QUAD, E_PLL, E_RX_PCS, E_TX_PCS, E_RX_PMA, E_TX_PMA, E_CMU, E_CLKDIV, E_SEGMENT, E_IQCMU})
            data->add_element(DEV_ELEMENT_ENUM(element));
        for (std::size_t q = 0; q < cmus.size(); ++q) {
            const long32 y = static_cast<long32>(10 * q);
            QUAD quad;
            quad.gid = add(E_QUAD, 10, y, 0, 0xFFFFFFFFu, 0);
            record(quad.gid)->height = 9;
            record(quad.gid)->data.set_int_data(DEV_DIE_INFO_INT_QUAD_NUMBER, static_cast<long32>(q));
            lists[66].push_back(quad.gid);
            if (cmus[q]) {
                quad.cmu = add(E_CMU, 10, y + 1, 0, quad.gid, 459);
                lists[69].push_back(quad.cmu);
            }
            for (int c = 0; c < channels; ++c) {
                const long32 cy = y + 2 + c;
                CHANNEL ch;
                ch.pll = channel_gid(E_PLL, cy, 0, quad.gid, 469, c, 230);
                ch.rx_pma = channel_gid(E_RX_PMA, cy, 2, quad.gid, 458, c, 220);
                ch.tx_pma = channel_gid(E_TX_PMA, cy, 3, quad.gid, 458, c, 221);
                ch.rx_pcs = channel_gid(E_RX_PCS, cy, 4, quad.gid, 0, c, 218);
                ch.tx_pcs = channel_gid(E_TX_PCS, cy, 5, quad.gid, 0, c, 219);
                ch.clkdiv = channel_gid(E_CLKDIV, cy, 6, quad.gid, 464, c, 239);
                quad.channels.push_back(ch);
            }
            for (int line = 0; line < 2; ++line) {
                quad.lower[line] = segment(y, line);
                quad.upper[line] = segment(y + 8, line);
            }
            quad.iqcmu = add(E_IQCMU, 10, y + 1, 0, 0xFFFFFFFFu, 0);
            record(quad.iqcmu)->fanouts = {quad.lower[0], quad.gid, quad.lower[1]};
            quads.push_back(quad);
        }
    }

    // The DIRT gid lists of the block types (every one the families load; empty unless filled).
    void load_lists() {
        std::string children;
        for (int type : {66,  69,  72,  73,  79,  218, 219, 220, 221, 222, 223, 224, 225, 227, 228,
                         230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243,
                         254, 255, 256, 257, 258, 259, 260, 261, 290}) {
            std::string gids;
            for (ulong32 gid : lists[type])
                gids += (gids.empty() ? "" : ", ") + std::to_string(gid);
            // A block type without blocks has a list without elements.
            children += std::string(children.empty() ? "" : ", ") +
                        "{\"type\": 24, \"index\": " + std::to_string(type) +
                        (gids.empty() ? ", \"children\": []}" : ", \"integers\": [" + gids + "]}");
        }
        load_dirt("{\"type\": 0, \"children\": [{\"type\": 23, \"children\": [" + children + "]}]}");
    }

    // The die, its lists and the models' context.
    void open_xcvr(int family) {
        load_lists();
        open_device(family);
        register_context(family);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
    }

    void TearDown() override {
        ASM_MODEL::register_gx_model(nullptr);
        ASM_MODEL::register_subspace_czar(nullptr);
        ASM_MODEL::register_asmdb_dirt(nullptr);
        if (proxy)
            release_context();
        CGA_SETTING_STORE::get().clear();
        ASM_MODULE_TEST::TearDown();
    }

    // An atom of a type placed on a gid.
    CDB_ATOM_NODE* place(int type, const std::string& name, ulong32 gid) {
        CDB_ATOM_NODE* atom = atoms.add_atom(type, name);
        atoms.set_location(atom, gid, static_cast<int>(data->find_gid(gid)->element));
        return atom;
    }

    DEV_GID_RECORD* record(ulong32 gid) { return const_cast<DEV_GID_RECORD*>(data->find_gid(gid)); }

    ulong32 add(int element, long32 x, long32 y, long32 z, ulong32 container, int impl) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* r = data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        r->location.set_location(DEV_LOCATION_X, x);
        r->location.set_location(DEV_LOCATION_Y, y);
        r->location.set_location(DEV_LOCATION_Z, z);
        r->container = container;
        r->data.set_int_data(0, impl);
        return gid;
    }

    ulong32 channel_gid(int element, long32 y, long32 z, ulong32 quad, int impl, int channel,
                        int block_type) {
        const ulong32 gid = add(element, 10, y, z, quad, impl);
        record(gid)->data.set_int_data(DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, channel);
        record(gid)->data.set_bool_data(DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, false);
        lists[block_type].push_back(gid);
        return gid;
    }

    ulong32 segment(long32 y, int line) {
        const ulong32 gid = add(E_SEGMENT, 10, y, 0, 0xFFFFFFFFu, 0);
        record(gid)->location.set_location(DEV_LOCATION_INDEX, line);
        return gid;
    }

    std::map<int, std::vector<ulong32>> lists;
    std::vector<QUAD> quads;
    CGA_SETTING_STORE& settings = CGA_SETTING_STORE::get();
};

} // namespace zen_test
