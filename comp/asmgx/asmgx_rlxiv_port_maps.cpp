// The RLX IV port maps: for every atom port of a transceiver element, the physical port of the
// transceiver block it lands on and the translator that turns its logical bit into the physical one.
// The maps are written below as row groups; a group for CMU channel k = 0 or channel c = 0 repeats for
// the other values with the physical port raised by the group's step. They are expanded once.
#define ASMGX_SOURCE "comp/asmgx/asmgx_rlxiv"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "asmgx_groups.h"
#include "asmgx_rlxiv_export.h"
#include "asmgx_routing.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

using namespace asmgx;
using M = ASMGX_RLXIV_MODEL;
using IN_ROW = M::ASMGX_RLXIV_INPUT_PORT_MAP_INFO;
using OUT_ROW = M::ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO;

namespace {

constexpr int NO = 9983;   // no observable output
constexpr int K = -2;      // the copy's CMU channel
constexpr int C = -2;      // the copy's channel
constexpr int IMPL_K = -3; // 465, and 466 in the copy of CMU channel 1
constexpr int TERMINATOR = 670;

template <class ROW> struct GROUP {
    int copies;
    int step;
    std::vector<ROW> rows;
};

// (physical port, port type[, observable output]) of a group of one element without translators.
struct PLAIN {
    int phy_port;
    int port;
    int observable = NO;
};

template <class ROW> std::vector<ROW> expand(const std::vector<GROUP<ROW>>& groups, const ROW& terminator) {
    std::vector<ROW> rows;
    for (const GROUP<ROW>& group : groups)
        for (int n = 0; n < group.copies; ++n)
            for (ROW row : group.rows) {
                row.phy_port += group.step * n;
                if (row.channel == C)
                    row.channel = n;
                if (row.cmu_channel == K)
                    row.cmu_channel = n;
                if (row.phys_impl == IMPL_K)
                    row.phys_impl = 465 + n;
                rows.push_back(row);
            }
    rows.push_back(terminator);
    return rows;
}

} // namespace

// The tables' data; a friend of the model, for the translators' names.
struct ASMGX_RLXIV_PORT_MAP_ROWS {
    static std::vector<IN_ROW> plain_inputs(int element, int impl, const std::vector<PLAIN>& ports) {
        std::vector<IN_ROW> rows;
        for (const PLAIN& p : ports)
            rows.push_back({p.phy_port, element, impl, p.port, p.observable, -1, -1, nullptr});
        return rows;
    }
    static std::vector<OUT_ROW> plain_outputs(int element, int impl, const std::vector<PLAIN>& ports) {
        std::vector<OUT_ROW> rows;
        for (const PLAIN& p : ports)
            rows.push_back({p.phy_port, element, impl, p.port, -1, -1, nullptr});
        return rows;
    }

    static const std::vector<IN_ROW>& inputs() {
        static const std::vector<IN_ROW> rows = [] {
            const auto TXD_DATA = &M::translate_TXD_datain_logical_2_phy_port_index;
            const auto TXD_CONTROL = &M::translate_TXD_control_logical_2_phy_port_index;
            const auto TX_PMA_DATA = &M::translate_tx_pma_datain_logical_2_phy_port_index;
            const M::INPUT_TRANSLATOR PMA_DIRECT = &M::enable_only_in_pma_direct_mode;
            const M::INPUT_TRANSLATOR PCS_PMA = &M::translate_rx_pcs_pma_2_physical;
            const auto PLL_TYPE = &M::check_pll_type;
            const auto PLL_CLOCK = &M::handle_pll_clock_logical_2_physical;
            const auto SPREAD = &M::translate_logical_2_phy_port_index;
            // clang-format off
            const std::vector<GROUP<IN_ROW>> groups = {
                // 1. The calibration block.
                {1, 0, plain_inputs(589, 1, {{0, 7}, {1, 502}, {2, 736}})},
                // 2. The PCI Express hard IP (no 37, 38).
                {1, 0, plain_inputs(695, 1, {{3, 728},      {4, 729},      {5, 725},      {6, 727},
                                             {7, 726},      {8, 724},      {9, 717, 858}, {10, 582},
                                             {11, 750},     {12, 749},     {13, 585},     {14, 661},
                                             {15, 586},     {16, 761},     {17, 893},     {18, 892},
                                             {19, 659},     {20, 658},     {21, 657},     {22, 587},
                                             {23, 652},     {24, 654},     {25, 653},     {26, 588},
                                             {27, 589},     {28, 590},     {29, 591},     {30, 593},
                                             {31, 592},     {32, 651},     {33, 655},     {34, 650},
                                             {35, 656},     {36, 649},     {39, 596, 859}, {40, 597},
                                             {41, 247},     {42, 609, 868}, {43, 634},    {44, 635},
                                             {45, 594},     {46, 595},     {47, 286, 864}, {48, 891},
                                             {49, 722},     {50, 723},     {51, 748},     {52, 601},
                                             {53, 602, 857}, {54, 747},    {55, 604},     {56, 605},
                                             {57, 606},     {58, 607},     {59, 608},     {60, 730, 862},
                                             {61, 751, 861}, {62, 636},    {63, 637},     {64, 660},
                                             {65, 645},     {66, 612},     {67, 644},     {68, 613},
                                             {69, 643},     {70, 647},     {71, 646},     {72, 616},
                                             {73, 614},     {74, 642},     {75, 615},     {76, 617, 863},
                                             {77, 638},     {78, 639},     {79, 640},     {80, 641},
                                             {81, 618},     {82, 619},     {83, 620},     {84, 621},
                                             {85, 622},     {86, 623},     {87, 624},     {88, 625},
                                             {89, 626},     {90, 627},     {91, 628},     {92, 629}})},
                // 3. The LC CMU.
                {1, 0, plain_inputs(587, 474, {{93, 732}, {94, 458}, {95, 930}})},
                // 4. The LC PLL's clock.
                {1, 0, {{97, 194, 474, 7, NO, -1, -1, PLL_CLOCK}}},
                // 5. The CMU channels k = 0, 1 (physical port + 14k).
                {2,
                 14,
                 {
                     // phy  element impl    port observable channel cmu translator
                     {98, 694, 459, 19, 43, -1, K, TX_PMA_DATA},
                     {99, 194, 470, 899, NO, -1, K, PMA_DIRECT},
                     {102, 692, 459, 674, NO, -1, K, PMA_DIRECT},
                     {103, 692, 459, 221, 470, -1, K, PCS_PMA},
                     {104, 692, 459, 673, 938, -1, K, PMA_DIRECT},
                     {105, 194, 470, 668, NO, -1, K, PLL_TYPE},
                     {105, 696, IMPL_K, 668, NO, -1, K, nullptr},
                     {106, 194, 470, 7, NO, -1, K, PLL_CLOCK},
                     {106, 194, 470, 911, NO, -1, K, PLL_CLOCK},
                     {107, 692, 459, 488, 468, -1, K, PCS_PMA},
                     {108, 692, 459, 898, NO, -1, K, nullptr},
                     {109, 587, 459, 460, 478, -1, -1, SPREAD},
                     {110, 694, 459, 680, 937, -1, K, PMA_DIRECT},
                     {111, 694, 459, 471, 936, -1, K, PMA_DIRECT},
                 }},
                // 6. The channels c = 0 to 3 (physical port + 39c); the CMU's rows keep channel -1.
                {4,
                 39,
                 {
                     // phy  element impl port observable channel cmu translator
                     {126, 691, 1, 218, 456, C, -1, nullptr},
                     {127, 691, 1, 497, 464, C, -1, nullptr},
                     {128, 691, 1, 206, 458, C, -1, nullptr},
                     {129, 691, 1, 498, 465, C, -1, nullptr},
                     {130, 691, 1, 496, 462, C, -1, nullptr},
                     {131, 691, 1, 493, 467, C, -1, nullptr},
                     {132, 693, 1, 696, NO, C, -1, nullptr},
                     {133, 691, 1, 490, 457, C, -1, nullptr},
                     {134, 692, 458, 221, 470, C, -1, PCS_PMA},
                     {135, 691, 1, 864, NO, C, -1, nullptr},
                     {138, 691, 1, 474, 466, C, -1, nullptr},
                     {139, 693, 1, 474, 466, C, -1, nullptr},
                     {140, 691, 1, 201, NO, C, -1, nullptr},
                     {141, 693, 1, 201, NO, C, -1, nullptr},
                     {142, 691, 1, 475, 461, C, -1, nullptr},
                     {143, 693, 1, 475, 461, C, -1, nullptr},
                     {144, 693, 1, 486, NO, C, -1, nullptr},
                     {145, 693, 1, 865, NO, C, -1, nullptr},
                     {146, 691, 1, 668, NO, C, -1, nullptr},
                     {147, 693, 1, 476, 482, C, -1, nullptr},
                     {148, 691, 1, 494, 851, C, -1, nullptr},
                     {149, 693, 1, 510, 854, C, -1, nullptr},
                     {150, 691, 1, 530, 852, C, -1, nullptr},
                     {151, 587, 459, 250, 474, -1, -1, SPREAD},
                     {152, 587, 459, 251, 475, -1, -1, SPREAD},
                     {153, 692, 458, 488, 468, C, -1, PCS_PMA},
                     {155, 693, 1, 711, NO, C, -1, nullptr},
                     {156, 693, 1, 470, NO, C, -1, nullptr},
                     {154, 693, 1, 19, 43, C, -1, TXD_DATA},
                     {154, 693, 1, 223, NO, C, -1, TXD_CONTROL},
                     {154, 693, 1, 484, NO, C, -1, TXD_CONTROL},
                     {154, 693, 1, 485, NO, C, -1, TXD_CONTROL},
                     {154, 693, 1, 566, NO, C, -1, nullptr},
                     {157, 693, 1, 471, NO, C, -1, nullptr},
                     {158, 693, 1, 713, NO, C, -1, nullptr},
                     {159, 693, 1, 712, NO, C, -1, nullptr},
                     {160, 587, 459, 249, 477, -1, -1, SPREAD},
                     {161, 693, 1, 880, NO, C, -1, nullptr},
                     {162, 587, 459, 456, 476, -1, -1, SPREAD},
                     {163, 691, 1, 495, 463, C, -1, nullptr},
                     {164, 693, 1, 477, NO, C, -1, nullptr},
                 }},
                // 7. The CMU's single rows.
                {1,
                 0,
                 {
                     {282, 587, 459, 459, NO, -1, -1, nullptr},
                     {283, 587, 459, 451, 479, -1, -1, nullptr},
                     {284, 587, 459, 450, 856, -1, -1, nullptr},
                     {285, 587, 459, 458, NO, -1, -1, nullptr},
                     {286, 587, 459, 952, NO, -1, -1, nullptr},
                     {287, 696, 465, 453, NO, -1, 0, nullptr},
                     {288, 587, 459, 732, NO, -1, -1, nullptr},
                     {288, 587, 459, 251, 475, -1, -1, SPREAD},
                     {289, 587, 459, 244, NO, -1, -1, nullptr},
                     {290, 587, 459, 243, NO, -1, -1, nullptr},
                     {291, 587, 459, 529, 480, -1, -1, nullptr},
                     {292, 587, 459, 456, 476, -1, -1, SPREAD},
                 }},
                // 8. The regular channels c = 0 to 3 (physical port + 16c).
                {4,
                 16,
                 {
                     {293, 692, 458, 890, NO, C, -1, nullptr},
                     {294, 692, 458, 905, NO, C, -1, nullptr},
                     {295, 692, 458, 221, 470, C, -1, PCS_PMA},
                     {296, 692, 458, 673, 938, C, -1, PMA_DIRECT},
                     {297, 694, 458, 19, 43, C, -1, TX_PMA_DATA},
                     {298, 194, 469, 899, NO, C, -1, PMA_DIRECT},
                     {301, 692, 458, 674, NO, C, -1, PMA_DIRECT},
                     {302, 194, 469, 668, NO, C, -1, PLL_TYPE},
                     {302, 696, 464, 668, NO, C, -1, nullptr},
                     {303, 194, 469, 7, NO, C, -1, PLL_CLOCK},
                     {304, 692, 458, 488, 468, C, -1, PCS_PMA},
                     {305, 692, 458, 898, NO, C, -1, nullptr},
                     {306, 587, 459, 460, 478, -1, -1, SPREAD},
                     {307, 694, 458, 680, 937, C, -1, PMA_DIRECT},
                     {308, 694, 458, 471, 936, C, -1, PMA_DIRECT},
                 }},
            };
            // clang-format on
            return expand(groups, IN_ROW{TERMINATOR, 1802, 573, 9224, NO, -1, -1, nullptr});
        }();
        return rows;
    }

    static const std::vector<OUT_ROW>& outputs() {
        static const std::vector<OUT_ROW> rows = [] {
            const auto RXD_DATA = &M::translate_RXD_datain_logical_2_phy_port_index;
            const auto RXD_CONTROL = &M::translate_RXD_control_logical_2_phy_port_index;
            const auto RXD_PIPE = &M::translate_RXD_pipe_status_logical_2_phy_port_index;
            const M::OUTPUT_TRANSLATOR PMA_DIRECT = &M::enable_only_in_pma_direct_mode;
            const M::OUTPUT_TRANSLATOR PCS_PMA = &M::translate_rx_pcs_pma_2_physical;
            const auto FLAGS = &M::translate_rx_pcs_a1a2_k1k2_flag;
            const auto REF_CLK = &M::ref_clk_output_to_pcs;
            std::vector<OUT_ROW> rx_pcs_lanes;
            for (int port : {410, 411, 412, 413})
                rx_pcs_lanes.push_back({147, 691, 1, port, C, -1, FLAGS});
            // clang-format off
            const std::vector<OUT_ROW> lanes_rest = {
                {148, 691, 1, 206, C, -1, nullptr},
                {149, 691, 1, 205, C, -1, nullptr},
                {150, 691, 1, 418, C, -1, nullptr},
                {151, 691, 1, 416, C, -1, nullptr},
                {152, 691, 1, 387, C, -1, nullptr},
                {153, 693, 1, 387, C, -1, nullptr},
                {155, 691, 1, 414, C, -1, nullptr},
                {156, 691, 1, 386, C, -1, nullptr},
                {157, 693, 1, 386, C, -1, nullptr},
                {160, 691, 1, 420, C, -1, nullptr},
                {161, 692, 458, 22, C, -1, PCS_PMA},
                {162, 691, 1, 100, C, -1, nullptr},
                {163, 691, 1, 3, C, -1, RXD_DATA},
            };
            rx_pcs_lanes.insert(rx_pcs_lanes.end(), lanes_rest.begin(), lanes_rest.end());
            for (int port : {207, 188, 189, 186, 190, 187, 426, 425, 424})
                rx_pcs_lanes.push_back({163, 691, 1, port, C, -1, RXD_CONTROL});
            const std::vector<OUT_ROW> lanes_end = {
                {163, 691, 1, 428, C, -1, RXD_PIPE},
                {163, 691, 1, 546, C, -1, nullptr},
                {164, 691, 1, 422, C, -1, nullptr},
                {165, 691, 1, 419, C, -1, nullptr},
                {166, 691, 1, 421, C, -1, nullptr},
                {167, 691, 1, 22, C, -1, nullptr},
                {168, 691, 1, 208, C, -1, nullptr},
                {169, 693, 1, 22, C, -1, nullptr},
                {170, 691, 1, 843, C, -1, nullptr},
            };
            rx_pcs_lanes.insert(rx_pcs_lanes.end(), lanes_end.begin(), lanes_end.end());

            const std::vector<GROUP<OUT_ROW>> groups = {
                // 1. The calibration block.
                {1, 0, plain_outputs(589, 1, {{0, 231}})},
                // 2. The PCI Express hard IP (no 43, 44).
                {1, 0, plain_outputs(695, 1, {{1, 694},   {2, 699},   {3, 689},   {4, 695},   {5, 700},
                                              {6, 690},   {7, 696},   {8, 701},   {9, 691},   {10, 693},
                                              {11, 698},  {12, 688},  {13, 610},  {14, 680},  {15, 570},
                                              {16, 697},  {17, 702},  {18, 692},  {19, 711},  {20, 575},
                                              {21, 654},  {22, 683},  {23, 684},  {24, 616},  {25, 655},
                                              {26, 605},  {27, 650},  {28, 651},  {29, 617},  {30, 618},
                                              {31, 704},  {32, 604},  {33, 614},  {34, 615},  {35, 653},
                                              {36, 611},  {37, 612},  {38, 603},  {39, 649},  {40, 626},
                                              {41, 685},  {42, 619},  {45, 221},  {46, 574},  {47, 703},
                                              {48, 573},  {49, 652},  {50, 608},  {51, 571},  {52, 627},
                                              {53, 870},  {54, 687},  {55, 572},  {56, 630},  {57, 638},
                                              {58, 632},  {59, 634},  {60, 640},  {61, 642},  {62, 631},
                                              {63, 633},  {64, 639},  {65, 641},  {66, 579},  {67, 581},
                                              {68, 590},  {69, 592},  {70, 577},  {71, 588},  {72, 583},
                                              {73, 594},  {74, 582},  {75, 593},  {76, 873},  {77, 874},
                                              {78, 875},  {79, 872},  {80, 578},  {81, 580},  {82, 589},
                                              {83, 591},  {84, 576},  {85, 587},  {86, 622},  {87, 681},
                                              {88, 682},  {89, 656},  {90, 601},  {91, 602},  {92, 648},
                                              {93, 647},  {94, 600},  {95, 646},  {96, 599},  {97, 598},
                                              {98, 635},  {99, 643},  {100, 586}, {101, 597}, {102, 585},
                                              {103, 596}, {104, 637}, {105, 645}, {106, 636}, {107, 644},
                                              {108, 584}, {109, 595}, {110, 621}})},
                // 3. The LC PLL and LC CMU.
                {1,
                 0,
                 {
                     {111, 194, 474, 13, -1, -1, nullptr},
                     {112, 587, 474, 933, -1, -1, nullptr},
                     {113, 194, 474, 672, -1, -1, nullptr},
                 }},
                // 4. The CMU channels k = 0, 1 (physical port + 16k).
                {2,
                 16,
                 {
                     // phy  element impl port channel cmu translator
                     {115, 194, 470, 672, -1, K, nullptr},
                     {116, 692, 459, 22, -1, K, PCS_PMA},
                     {117, 694, 459, 22, -1, K, PMA_DIRECT},
                     {118, 692, 459, 677, -1, K, PMA_DIRECT},
                     {121, 194, 470, 673, -1, K, PMA_DIRECT},
                     {122, 696, IMPL_K, 668, -1, K, PMA_DIRECT},
                     {123, 696, 465, 669, -1, K, PMA_DIRECT},
                     {124, 696, 465, 385, -1, K, REF_CLK},
                     {125, 194, 470, 13, -1, K, nullptr},
                     {126, 194, 470, 209, -1, K, nullptr},
                     {127, 694, 459, 437, -1, K, PMA_DIRECT},
                     {128, 694, 459, 431, -1, K, PMA_DIRECT},
                     {129, 692, 459, 208, -1, K, PMA_DIRECT},
                     {130, 692, 459, 430, -1, K, PCS_PMA},
                 }},
                // 5. The channels c = 0 to 3 (physical port + 24c): the receiver PCS's lanes and flags.
                {4, 24, rx_pcs_lanes},
                // 6. Single rows: the CMU's outputs, the receiver PMAs' 430 on the PCS path, a divider's
                // PCS clock.
                {1,
                 0,
                 {
                     {243, 587, 459, 215, -1, -1, nullptr},
                     {245, 587, 459, 399, -1, -1, nullptr},
                     {246, 587, 459, 392, -1, -1, nullptr},
                     {247, 587, 459, 452, -1, -1, nullptr},
                 }},
                {4, 1, {{248, 692, 458, 430, C, -1, PCS_PMA}}},
                {1, 0, {{252, 696, 465, 398, -1, 0, nullptr}}},
                // 7. The regular channels c = 0 to 3 (physical port + 15c).
                {4,
                 15,
                 {
                     {253, 692, 458, 885, C, -1, nullptr},
                     {254, 194, 469, 672, C, -1, nullptr},
                     {255, 692, 458, 22, C, -1, PCS_PMA},
                     {256, 694, 458, 22, C, -1, PMA_DIRECT},
                     {257, 692, 458, 677, C, -1, PMA_DIRECT},
                     {260, 194, 469, 673, C, -1, PMA_DIRECT},
                     {261, 696, 464, 668, C, -1, PMA_DIRECT},
                     {262, 194, 469, 13, C, -1, nullptr},
                     {263, 194, 469, 209, C, -1, nullptr},
                     {264, 694, 458, 437, C, -1, PMA_DIRECT},
                     {265, 694, 458, 431, C, -1, PMA_DIRECT},
                     {266, 692, 458, 208, C, -1, PMA_DIRECT},
                     {267, 692, 458, 430, C, -1, PCS_PMA},
                 }},
            };
            // clang-format on
            return expand(groups, OUT_ROW{TERMINATOR, 1802, 573, NO, -1, -1, nullptr});
        }();
        return rows;
    }

    // The lane translators and the bus each takes: the bounds their own checks hold the logical bit to.
    static int bus_width(M::INPUT_TRANSLATOR translator) {
        if (translator == &M::translate_TXD_datain_logical_2_phy_port_index)
            return 40;
        return translator == &M::translate_TXD_control_logical_2_phy_port_index ? 4 : 0;
    }
    static int bus_width(M::OUTPUT_TRANSLATOR translator) {
        if (translator == &M::translate_RXD_datain_logical_2_phy_port_index)
            return 64;
        return translator == &M::translate_RXD_control_logical_2_phy_port_index ||
                       translator == &M::translate_RXD_pipe_status_logical_2_phy_port_index
                   ? 4
                   : 0;
    }
    template <class ROW, class PORT>
    static int bus_width(const std::vector<ROW>& rows, PORT port_of, int element, int port) {
        for (const ROW& row : rows)
            if (row.element == element && port_of(row) == port && row.translator != nullptr)
                if (const int width = bus_width(row.translator))
                    return width;
        return 0;
    }
};

int asmgx::asmgx_rlxiv_port_bus_width(bool input, int element, int port) {
    using ROWS = ASMGX_RLXIV_PORT_MAP_ROWS;
    return input ? ROWS::bus_width(ROWS::inputs(), [](const IN_ROW& row) { return row.input_port_type; },
                                   element, port)
                 : ROWS::bus_width(ROWS::outputs(), [](const OUT_ROW& row) { return row.output_port_type; },
                                   element, port);
}

const ASMGX_RLXIV_MODEL::ASMGX_RLXIV_INPUT_PORT_MAP_INFO* const
    ASMGX_RLXIV_MODEL::ASMGX_RLXIV_INPUT_PORT_MAP_INFO_LIST = ASMGX_RLXIV_PORT_MAP_ROWS::inputs().data();
const ASMGX_RLXIV_MODEL::ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO* const
    ASMGX_RLXIV_MODEL::ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO_LIST = ASMGX_RLXIV_PORT_MAP_ROWS::outputs().data();
const int ASMGX_RLXIV_MODEL::input_port_size = static_cast<int>(ASMGX_RLXIV_PORT_MAP_ROWS::inputs().size());
const int ASMGX_RLXIV_MODEL::output_port_size = static_cast<int>(ASMGX_RLXIV_PORT_MAP_ROWS::outputs().size());

// ---------------------------------------------------------------------------------------------------------
// Lookup

namespace {

// The row's element, implementation, channel and CMU channel are the atom's (-1 included); the
// terminator serves no atom.
template <class ROW> bool same_key(const ROW& row, const ASMGX_ATOM_INFO& info) {
    return row.phy_port != TERMINATOR && row.element == static_cast<int>(info.element) &&
           row.phys_impl == info.phys_impl && row.channel == info.channel &&
           row.cmu_channel == info.cmu_channel;
}

// The row serves the port when its key is the atom's; its translator, when it has one, decides the bit.
template <class ROW>
bool row_serves(const ASMGX_RLXIV_MODEL& model, const ROW& row, int row_port, int port_type,
                CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info, int logical_index, int& physical_index) {
    if (row_port != port_type || !same_key(row, info))
        return false;
    if (row.translator == nullptr) {
        physical_index = logical_index;
        return true;
    }
    return (model.*row.translator)(atom, row, logical_index, physical_index);
}

} // namespace

bool ASMGX_RLXIV_MODEL::physical_port_lookup_match(input_iterator& it, CDB_ATOM_NODE* atom,
                                                   const ASMGX_ATOM_INFO& info, DB_INPUT_PORT_TYPE port_type,
                                                   int logical_index, int& physical_index) const {
    return row_serves(*this, *it, it->input_port_type, static_cast<int>(port_type), atom, info, logical_index,
                      physical_index);
}

bool ASMGX_RLXIV_MODEL::physical_port_lookup_match(output_iterator& it, CDB_ATOM_NODE* atom,
                                                   const ASMGX_ATOM_INFO& info, DB_OUTPUT_PORT_TYPE port_type,
                                                   int logical_index, int& physical_index) const {
    return row_serves(*this, *it, it->output_port_type, static_cast<int>(port_type), atom, info,
                      logical_index, physical_index);
}

bool ASMGX_RLXIV_MODEL::observable_port_lookup_match(CDB_ATOM_NODE*, const ASMGX_ATOM_INFO&,
                                                     DB_INPUT_PORT_TYPE, int logical_index,
                                                     DB_OUTPUT_PORT_TYPE observable) const {
    const int port = static_cast<int>(observable);
    return !((port == 43 || port == 853 || port == 864) && logical_index != 0);
}

void ASMGX_RLXIV_MODEL::translate_rx_pcs_pma_atom(CDB_ATOM_NODE* atom, bool pcs_side,
                                                  DB_INPUT_PORT_TYPE& port_type) const {
    asmgx_clear_port_on_pma_direct(atom, pcs_side, port_type);
}

// ---------------------------------------------------------------------------------------------------------
// Translators

namespace {

// The port types the translators name.
constexpr int DB_CLOCK = 7;
constexpr int DB_PFD_FB_CLOCK = 911;
constexpr int DB_PIPE_BUFFER_STAT = 428;

[[noreturn]] void illegal_state(int line) {
    MSG_INTERNAL_ERROR::report(asmgx::ILLEGAL_HSSI_STATE, ASMGX_TAG, ASMGX_SOURCE, line);
}

bool pma_direct_of(const CDB_ATOM_NODE* atom) {
    bool pma_direct = false;
    if (!asmgx_read_bool(atom, 371, &pma_direct))
        illegal_state(__LINE__);
    return pma_direct;
}

bool is_pma(const CDB_ATOM_NODE* atom) {
    return atom->is_hssi_rx_pma() || atom->is_hssi_tx_pma();
}

// A bus of lanes: logical lane n (of `lane` bits, `lanes` of them) starts at physical bit n * `stride`.
bool lane_bit(int i, int lane, int lanes, int stride, int& physical_index) {
    if (i < 0 || i >= lane * lanes) {
        physical_index = -1;
        return false;
    }
    physical_index = i + (i / lane) * (stride - lane);
    return true;
}

// Modes 4 and 6: lane 0 at bit 0 and lane 1 at `second` (lanes of `lane` bits).
bool double_lane_bit(int i, int lane, int second, int& physical_index) {
    if (i < 0 || i >= 2 * lane) {
        physical_index = -1;
        return false;
    }
    physical_index = i < lane ? i : i - lane + second;
    return true;
}

[[noreturn]] void unsupported_mode(int line) {
    MSG_INTERNAL_ERROR::report("unsupported channel mode", ASMGX_TAG, ASMGX_SOURCE, line);
}

// The control (status) bits of the PCS lanes: bit b of lane n above the lane's 8 data bits, in the modes
// that have lanes; lanes 0 and 1 only in the double modes, the second at bit `second`; none in the other
// modes of the interface.
struct CONTROL_BUS {
    int stride;
    int second;
    std::initializer_list<int> lane_modes;
    std::initializer_list<int> double_modes;
};

bool control_lane_bit(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, int lane, int bit, const CONTROL_BUS& bus,
                      int& physical_index) {
    physical_index = -1;
    const int m = static_cast<int>(mode);
    auto listed = [m](std::initializer_list<int> modes) {
        return std::find(modes.begin(), modes.end(), m) != modes.end();
    };
    if (m < 1 || m > 8)
        unsupported_mode(__LINE__);
    if (listed(bus.lane_modes)) {
        physical_index = bus.stride * lane + bit + 8;
        return true;
    }
    if (!listed(bus.double_modes) || lane > 1)
        return false;
    physical_index = (lane == 0 ? 8 : bus.second) + bit;
    return true;
}

// A PCS data bus: lanes of 8 bits (modes 1, 3, 7) or 10 bits (2, 5, 8) on physical lanes of `stride`
// bits; the double modes (4, 6) have two lanes, the second on physical lane 2.
bool data_lane_bit(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, int i, int stride, int& physical_index) {
    switch (mode) {
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_8:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_32:
        return lane_bit(i, 8, 4, stride, physical_index);
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_10:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_40:
        return lane_bit(i, 10, 4, stride, physical_index);
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16_DOUBLE:
        return double_lane_bit(i, 8, 2 * stride, physical_index);
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20_DOUBLE:
        return double_lane_bit(i, 10, 2 * stride, physical_index);
    default:
        unsupported_mode(__LINE__);
    }
}

} // namespace

ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE ASMGX_RLXIV_MODEL::channel_mode_of(CDB_ATOM_NODE* atom) const {
    ASMGX_CHANNEL_MODE mode = ASMGX_CHANNEL_MODE_INVALID;
    get_channel_mode(atom, mode);
    return mode;
}

// Transmitter data into the PCS: lanes of 8 or 10 bits on physical lanes of 11.
bool ASMGX_RLXIV_MODEL::translate_TXD_datain_logical_2_phy_port_index(CDB_ATOM_NODE* atom, const IN_ROW&,
                                                                      const int& logical_port_index,
                                                                      int& physical_index) const {
    ASMGX_CHECK(logical_port_index < 40);
    return data_lane_bit(channel_mode_of(atom), logical_port_index, 11, physical_index);
}

// The three control bits of each 11-bit transmitter lane, above its 8 data bits.
bool ASMGX_RLXIV_MODEL::translate_TXD_control_logical_2_phy_port_index(CDB_ATOM_NODE* atom, const IN_ROW& row,
                                                                       const int& logical_port_index,
                                                                       int& physical_index) const {
    int bit = 0;
    switch (row.input_port_type) {
    case 223:
        bit = 0;
        break;
    case 484:
        bit = 1;
        break;
    case 485:
        bit = 2;
        break;
    default:
        ASMGX_ERROR("unknown input_port_type for TXD control logical 2 phy port index translation");
    }
    ASMGX_CHECK(logical_port_index < 4);
    return control_lane_bit(channel_mode_of(atom), logical_port_index, bit, {11, 30, {1, 3, 7}, {4}},
                            physical_index);
}

// The PMA's own data input, used in PMA-direct mode only.
bool ASMGX_RLXIV_MODEL::translate_tx_pma_datain_logical_2_phy_port_index(CDB_ATOM_NODE* atom, const IN_ROW&,
                                                                         const int& logical_port_index,
                                                                         int& physical_index) const {
    const int i = logical_port_index;
    switch (channel_mode_of(atom)) {
    case ASMGX_CHANNEL_MODE_8:
    case ASMGX_CHANNEL_MODE_10:
    case ASMGX_CHANNEL_MODE_20:
        physical_index = i;
        break;
    case ASMGX_CHANNEL_MODE_16:
        if (!lane_bit(i, 8, 2, 10, physical_index))
            return false;
        break;
    default:
        unsupported_mode(__LINE__);
    }
    if (pma_direct_of(atom) && i < 20)
        return true;
    physical_index = -1;
    return false;
}

bool ASMGX_RLXIV_MODEL::enable_only_in_pma_direct_mode(CDB_ATOM_NODE* atom, const IN_ROW& row,
                                                       const int& logical_index, int& physical_index) const {
    bool result = false;
    if (is_pma(atom)) {
        result = pma_direct_of(atom);
        physical_index = result ? logical_index : -1;
    }
    const CDB_ATOM_ITERM* atom_iterm =
        atom->get_input_term_by_type(IP(row.input_port_type), static_cast<unsigned short>(logical_index));
    if (row.input_port_type == 674) {
        ASMGX_CHECK(!::cdb_is_connected(atom_iterm) || atom_iterm->is_vcc_or_gnd());
        result = false;
    }
    if (atom_iterm == nullptr || !cdb_is_connected(atom_iterm) || atom_iterm->is_vcc_or_gnd())
        return result;
    // A connected input: the element that drives it decides over the flag.
    const CDB_RE_NODE* data_source = driving_re_node(atom_iterm);
    ASMGX_CHECK(data_source != NULL);
    if (is_pcs_side_re_type(static_cast<int>(data_source->get_re_type()))) {
        physical_index = -1;
        return false;
    }
    physical_index = logical_index;
    return true;
}

bool ASMGX_RLXIV_MODEL::serves_pma_direct_path(CDB_ATOM_NODE* atom, int phy_port, const int* pma_direct_ports,
                                               const int* pcs_ports, int logical_index,
                                               int& physical_index) const {
    physical_index = logical_index;
    auto listed = [phy_port](const int* ports) {
        for (; *ports != -1; ++ports)
            if (*ports == phy_port)
                return true;
        return false;
    };
    bool pma_direct_row = false;
    if (listed(pma_direct_ports))
        pma_direct_row = true;
    else if (!listed(pcs_ports))
        ASMGX_ERROR("unknown phy_port for the PMA-direct or PCS path of a receiver");
    if (pma_direct_of(atom) == pma_direct_row)
        return true;
    physical_index = -1;
    return false;
}

bool ASMGX_RLXIV_MODEL::translate_rx_pcs_pma_2_physical(CDB_ATOM_NODE* atom, const IN_ROW& row,
                                                        const int& logical_index, int& physical_index) const {
    static const int PMA_DIRECT[] = {103, 107, 117, 121, 295, 304, 311, 320, 327, 336, 343, 352, -1};
    static const int PCS[] = {134, 153, 173, 192, 212, 231, 251, 270, -1};
    return serves_pma_direct_path(atom, row.phy_port, PMA_DIRECT, PCS, logical_index, physical_index);
}

bool ASMGX_RLXIV_MODEL::check_pll_type(CDB_ATOM_NODE* atom, const IN_ROW& row, const int& logical_index,
                                       int& physical_index) const {
    int pll_type = 0;
    if (!asmgx_read_enum(atom, 35, &pll_type))
        illegal_state(__LINE__);
    physical_index = -1;
    if (row.input_port_type != 668)
        ASMGX_ERROR("unknown input_port_type for check_pll_type()");
    if (pll_type != 14)
        return false;
    physical_index = logical_index;
    return true;
}

bool ASMGX_RLXIV_MODEL::handle_pll_clock_logical_2_physical(CDB_ATOM_NODE* atom, const IN_ROW& row,
                                                            const int& logical_index,
                                                            int& physical_index) const {
    const int input_port_type = row.input_port_type;
    ASMGX_CHECK((input_port_type == DB_CLOCK) || (input_port_type == DB_PFD_FB_CLOCK));
    physical_index = -1;
    CDB_ATOM_NODE* cmu_atom = get_corresponding_cmu_atom(atom);
    asmgx_require_cmu(cmu_atom, atom);
    ulong32 p = 0;
    if (!asmgx_read_uint(atom, 39, &p))
        ASMGX_ERROR("Illegal HSSI PLL atom state");
    asmgx_cmu_map_size(cmu_atom, 5, 10, "Found inconsistent CMU_PLL physical <--> logical mapping vector size");
    // The CMU's entry of value 9 among the PLL's ten gives the logical clock that is used.
    int j = -1;
    for (int position = static_cast<int>(10 * p); position < static_cast<int>(10 * p + 10); ++position) {
        int value = 0;
        if (!asmgx_read_enum_vector_entry(cmu_atom, 5, position, &value))
            illegal_state(__LINE__);
        if (value == 9) {
            j = position % 10;
            break;
        }
    }
    const bool cmu_pld_clk = j != -1;
    bool pfd_fb_clock = false;
    const CDB_ATOM_ITERM* fb_iterm = atom->get_input_term_by_type(IP(DB_PFD_FB_CLOCK), 0);
    if (fb_iterm != nullptr && cdb_is_connected(fb_iterm) && !fb_iterm->is_vcc_or_gnd()) {
        const ASM_RE_PROXY* re_proxy = ASM_MODEL::s_re_proxy;
        ASMGX_CHECK(re_proxy != NULL);
        const CDB_RE_NODE* data_source =
            re_proxy->get_first_useful_re_source(fb_iterm->get_equivalent_re_iterm());
        ASMGX_CHECK(data_source != NULL);
        const int type = static_cast<int>(data_source->get_re_type());
        if (type == 191 || type == 217 || type == 220 || type == 395) {
            pfd_fb_clock = true;
            ASMGX_CHECK(!(cmu_pld_clk && pfd_fb_clock));
            j = 0;
        }
    }
    if (j == -1 || j != logical_index)
        return false;
    physical_index = 0;
    return true;
}

bool ASMGX_RLXIV_MODEL::translate_logical_2_phy_port_index(CDB_ATOM_NODE*, const IN_ROW& row,
                                                           const int& logical_index,
                                                           int& physical_index) const {
    // Per port type, the (physical port, physical bit) that carries each logical bit 0 to 5
    // (physical port 0: no row carries the bit).
    struct SPREAD {
        int port;
        int cells[6][2];
    };
    static const SPREAD SPREADS[] = {
        {249, {{160, 0}, {199, 0}, {238, 0}, {277, 0}, {0, 0}, {0, 0}}},
        {250, {{151, 0}, {190, 0}, {229, 0}, {268, 0}, {0, 0}, {0, 0}}},
        {251, {{152, 0}, {191, 0}, {230, 0}, {269, 0}, {288, 0}, {288, 1}}},
        {456, {{162, 0}, {201, 0}, {240, 0}, {279, 0}, {292, 0}, {292, 1}}},
        {460, {{306, 0}, {322, 0}, {338, 0}, {354, 0}, {109, 0}, {123, 0}}},
    };
    physical_index = -1;
    for (const SPREAD& spread : SPREADS) {
        if (spread.port != row.input_port_type)
            continue;
        if (logical_index < 0 || logical_index > 5 || spread.cells[logical_index][0] != row.phy_port)
            return false;
        physical_index = spread.cells[logical_index][1];
        return true;
    }
    ASMGX_ERROR("unknown input_port_type for logical 2 phy port index translation");
}

// Receiver data out of the PCS: lanes of 8 or 10 bits on physical lanes of 16.
bool ASMGX_RLXIV_MODEL::translate_RXD_datain_logical_2_phy_port_index(CDB_ATOM_NODE* atom, const OUT_ROW&,
                                                                      const int& logical_port_index,
                                                                      int& physical_index) const {
    ASMGX_CHECK(logical_port_index < 64);
    return data_lane_bit(channel_mode_of(atom), logical_port_index, 16, physical_index);
}

// The eight status bits of each 16-bit receiver lane, above its 8 data bits.
bool ASMGX_RLXIV_MODEL::translate_RXD_control_logical_2_phy_port_index(CDB_ATOM_NODE* atom,
                                                                       const OUT_ROW& row,
                                                                       const int& logical_port_index,
                                                                       int& physical_index) const {
    static const int BITS[][2] = {{188, 0}, {207, 0}, {189, 1}, {186, 2}, {190, 3},
                                  {187, 4}, {426, 5}, {425, 6}, {424, 7}};
    int bit = -1;
    for (const auto& entry : BITS)
        if (entry[0] == row.output_port_type)
            bit = entry[1];
    if (bit == -1)
        ASMGX_ERROR("unknown output_port_type for RXD control logical 2 phy port index translation");
    ASMGX_CHECK(logical_port_index < 4);
    return control_lane_bit(channel_mode_of(atom), logical_port_index, bit,
                            {16, 40, {1, 2, 3, 5, 7, 8}, {4, 6}}, physical_index);
}

bool ASMGX_RLXIV_MODEL::translate_RXD_pipe_status_logical_2_phy_port_index(CDB_ATOM_NODE* atom,
                                                                           const OUT_ROW& row,
                                                                           const int& logical_port_index,
                                                                           int& physical_index) const {
    const int output_port_type = row.output_port_type;
    ASMGX_CHECK((logical_port_index < 4) && (output_port_type == DB_PIPE_BUFFER_STAT));
    const int i = logical_port_index;
    physical_index = -1;
    int upper = 0; // where the lanes above 1 start (0: none)
    switch (channel_mode_of(atom)) {
    case ASMGX_CHANNEL_MODE_8:
        break;
    case ASMGX_CHANNEL_MODE_16:
        upper = 27;
        break;
    case ASMGX_CHANNEL_MODE_16_DOUBLE:
        upper = 43;
        break;
    default:
        ASMGX_ERROR("unsupported channel mode for PIPE/PCIe mode");
    }
    if (i <= 1)
        physical_index = 13 + i;
    else if (upper != 0)
        physical_index = upper + i;
    return physical_index != -1;
}

bool ASMGX_RLXIV_MODEL::enable_only_in_pma_direct_mode(CDB_ATOM_NODE* atom, const OUT_ROW& row,
                                                       const int& logical_index, int& physical_index) const {
    physical_index = logical_index;
    bool result = false;
    bool pma_direct = false;
    if (is_pma(atom)) {
        pma_direct = pma_direct_of(atom);
        result = pma_direct;
        if (!pma_direct)
            physical_index = -1;
    }
    const CDB_ATOM_OTERM* term =
        atom->get_output_term_by_type(OP(row.output_port_type), static_cast<unsigned short>(logical_index));
    if (term == nullptr)
        return result;
    const int port = row.output_port_type;
    if (port == 672 || port == 673) {
        check_pll_output_not_to_pcs(term);
        return false;
    }
    if (term->get_number_of_fanout() == 0)
        return false;
    bool to_pcs = false;
    bool to_core = false;
    for (int type : fanout_re_types(term))
        (is_pcs_side_re_type(type) ? to_pcs : to_core) = true;
    if (to_pcs != to_core && is_pma(atom) && !pma_direct && to_core) {
        // Outside PMA-direct mode only the signal-detect output reaches the core. A project can lead
        // another output elsewhere (a clock into another quad): the PMA is refused by name.
        if (port != 208)
            asmgx_refuse_atom(atom, "its output " + std::to_string(port) +
                                        " drives a block other than its PCS, which outside PMA-direct mode "
                                        "only a PMA's signal-detect output (208) does");
        physical_index = logical_index;
    }
    if (to_pcs && to_core) {
        check_core_and_pcs(atom, port);
        return false;
    }
    return to_core;
}

bool ASMGX_RLXIV_MODEL::translate_rx_pcs_pma_2_physical(CDB_ATOM_NODE* atom, const OUT_ROW& row,
                                                        const int& logical_index, int& physical_index) const {
    static const int PMA_DIRECT[] = {116, 130, 132, 146, 255, 267, 270, 282, 285, 297, 300, 312, -1};
    static const int PCS[] = {161, 185, 209, 233, 248, 249, 250, 251, -1};
    return serves_pma_direct_path(atom, row.phy_port, PMA_DIRECT, PCS, logical_index, physical_index);
}

bool ASMGX_RLXIV_MODEL::translate_rx_pcs_a1a2_k1k2_flag(CDB_ATOM_NODE*, const OUT_ROW& row,
                                                        const int& logical_index, int& physical_index) const {
    switch (row.output_port_type) {
    case 410:
    case 412:
        physical_index = logical_index != 0 ? 2 : 0;
        return true;
    case 411:
    case 413:
        physical_index = logical_index != 0 ? 3 : 1;
        return true;
    default:
        ASMGX_ERROR("unknown output_port_type for logical 2 phy port index translation of rx pcs a1a2/k1k2 "
                    "flag");
    }
}

bool ASMGX_RLXIV_MODEL::ref_clk_output_to_pcs(CDB_ATOM_NODE* atom, const OUT_ROW& row,
                                              const int& logical_index, int& physical_index) const {
    if (row.output_port_type != 385)
        return false;
    const CDB_ATOM_OTERM* term =
        atom->get_output_term_by_type(OP(385), static_cast<unsigned short>(logical_index));
    if (term == nullptr)
        return false;
    physical_index = logical_index;
    return !refclk_goes_to_pcs(atom, term);
}

// ---------------------------------------------------------------------------------------------------------
// The atom phase

void ASMGX_RLXIV_MODEL::map_atom_ports(CDB_ATOM_NODE* atom) const {
    // The elements the maps have rows for: calibration block, hard IP, CMU, PLL, PMAs, clock divider, PCSs.
    static const int MAPPED_ELEMENTS[] = {589, 695, 587, 194, 692, 694, 696, 691, 693};
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    if (gid == ILLEGAL_GID || die_info == nullptr)
        return;
    const int element = static_cast<int>(die_info->get_element_enum(gid));
    if (std::find(std::begin(MAPPED_ELEMENTS), std::end(MAPPED_ELEMENTS), element) ==
        std::end(MAPPED_ELEMENTS))
        return;
    ASMGX_ATOM_INFO info;
    get_physical_hssi_information(gid, info);
    // Each used input and each output with fan-out lands on the first row that serves it; a port without
    // one stays inside the transceiver block (the PCS-PMA data, for one).
    for (auto term = atom->begin_iterm(); term != atom->end_iterm(); ++term) {
        const CDB_ATOM_ITERM* iterm = *term;
        if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
            continue;
        const int logical = iterm->get_literal_index() == 65535 ? 0 : iterm->get_literal_index();
        for (input_iterator it = input_begin(); it != input_end(); ++it) {
            int physical = -1;
            if (physical_port_lookup_match(it, atom, info, iterm->get_port_type(), logical, physical)) {
                asmgx_debug("PORT_MAP: %s input %d[%d] -> physical port %d[%d]", atom->get_name().c_str(),
                            static_cast<int>(iterm->get_port_type()), logical, it->phy_port, physical);
                break;
            }
        }
    }
    for (auto term = atom->begin_oterm(); term != atom->end_oterm(); ++term) {
        const CDB_ATOM_OTERM* oterm = *term;
        if (oterm == nullptr || oterm->get_number_of_fanout() == 0)
            continue;
        const int logical = oterm->get_literal_index() == 65535 ? 0 : oterm->get_literal_index();
        for (output_iterator it = output_begin(); it != output_end(); ++it) {
            int physical = -1;
            if (physical_port_lookup_match(it, atom, info, oterm->get_port_type(), logical, physical)) {
                asmgx_debug("PORT_MAP: %s output %d[%d] -> physical port %d[%d]", atom->get_name().c_str(),
                            static_cast<int>(oterm->get_port_type()), logical, it->phy_port, physical);
                break;
            }
        }
    }
}
