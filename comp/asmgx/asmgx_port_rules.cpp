// Port-type resolution of the shared families: which atom port (and index) a mux input or output of a
// transceiver block selects. The rules are rows keyed by (family, block type, arch type); one resolver
// reads them, and the index translations are the named rules the rows point at.
#define ASMGX_SOURCE "comp/asmgx/asmgx_port_rules"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "asmgx_lumetra_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using namespace asmgx;

namespace {

// Families a row serves (RLXIV takes most MZX rules; BOTH: MZX, Zarvid and RLXIV; Lumetra has rows of its
// own).
enum FAMILY_MASK : int {
    MZX = 1,
    ZARVID = 2,
    RLXIV = 4,
    MZX_RLXIV = 5,
    ZARVID_RLXIV = 6,
    BOTH = 7,
    LUMETRA = 8
};

// How a row sets the port index.
enum INDEX_RULE : int {
    IDX_ZERO,               // 0
    IDX_PI,                 // the given port index
    IDX_KEEP,               // the caller's index stays
    IDX_TXD_DATAIN,         // the transmitter PCS data-in translation of pi in the atom's channel mode
    IDX_TXD_CONTROL,        // the transmitter PCS control translation of pi
    IDX_TX_PMA_DATAIN,      // the transmitter PMA data-in translation of pi
    IDX_PHY2LOG,            // the physical-to-logical translation (port, pi, count)
    IDX_PI_PHY2LOG,         // pi, then the physical-to-logical translation
    IDX_CLK,                // the clock translation gives port and index
    IDX_LUMETRA_TXD_DATAIN, // the Lumetra transmitter PCS data-in rule
    IDX_LUMETRA_TXD_CONTROL // the Lumetra transmitter PCS control translation
};

// A row whose port is NOTHING matches its arch types and writes nothing.
constexpr int NOTHING = -1;

// What a row does after the port is chosen.
enum POST_RULE : int {
    POST_NONE,
    POST_371_FALSE, // no port when the atom's bool 371 is false
    POST_371_TRUE,  // no port when it is true
    POST_ENUM35,    // no port unless the atom's enum 35 is 14
    POST_ENUM35_RELAX,
    POST_RELAX,      // the rate-switch relaxation check
    POST_NOT_PI3_222 // on block 222 the port index must not be 3
};

enum FLAG_RULE : int {
    FLAG_NONE,
    FLAG_1,
    FLAG_23,
    FLAG_2_NOT_3,
    FLAG_STRIP_MZX,
    FLAG_STRIP_ZARVID,
    FLAG_STRIP_LUMETRA
};

struct PORT_RULE {
    int families;
    std::vector<int> blocks;
    std::vector<int> archs;
    int port;
    INDEX_RULE index = IDX_ZERO;
    FLAG_RULE flag = FLAG_NONE;
    POST_RULE post = POST_NONE;
    int count = 0; // the translation's count
};

// The text naming the mux of a block whose rules do not list an arch type.
struct MUX_TEXT {
    int families;
    std::vector<int> blocks;
    const char* text;
};

const std::vector<PORT_RULE>& input_rules() {
    static const std::vector<PORT_RULE> rules = [] {
        std::vector<PORT_RULE> r = {
            // receiver PCS
            {BOTH, {218}, {1276, 1283, 1655}, 201, IDX_ZERO, FLAG_1},
            {BOTH, {218}, {1284, 1656}, 218},
            {BOTH, {218}, {1285, 1657}, 490},
            {BOTH, {218}, {1286, 1658}, 206},
            {BOTH, {218}, {1287, 1288}, 530},
            {BOTH, {218}, {1291, 1661}, 496},
            {BOTH, {218}, {1292, 1662}, 494},
            {BOTH, {218}, {1293, 1663}, 495},
            {BOTH, {218}, {1294, 1664}, 475},
            {BOTH, {218}, {1295, 1665}, 497},
            {BOTH, {218}, {1296, 1666}, 498},
            {BOTH, {218}, {1297, 1667}, 474},
            {BOTH, {218}, {1298, 1668}, 493},
            {BOTH, {218}, {1304, 1674}, 864},
            {BOTH, {218}, {1339, 1709}, 668},
            // transmitter PCS
            {BOTH, {219}, {1275, 1331, 1701}, 201, IDX_ZERO, FLAG_1},
            {BOTH, {219}, {1307, 1677}, 696, IDX_PI},
            {BOTH, {219}, {1319, 1689}, 510},
            {BOTH, {219}, {1321, 1691}, 19, IDX_TXD_DATAIN},
            {BOTH, {219}, {1322, 1692}, 566, IDX_PI},
            {BOTH, {219}, {1323, 1693}, 223, IDX_TXD_CONTROL},
            {BOTH, {219}, {1324, 1694}, 484, IDX_TXD_CONTROL},
            {BOTH, {219}, {1325, 1695}, 485, IDX_TXD_CONTROL},
            {BOTH, {219}, {1326, 1696}, 486, IDX_PI},
            {BOTH, {219}, {1327, 1697}, 470},
            {BOTH, {219}, {1328, 1698}, 471},
            {BOTH, {219}, {1329, 1699}, 474},
            {BOTH, {219}, {1330, 1700}, 475},
            {BOTH, {219}, {1332, 1702}, 476},
            {BOTH, {219}, {1333, 1703}, 477},
            {BOTH, {219}, {1334, 1704}, 711},
            {BOTH, {219}, {1335, 1705}, 713, IDX_PI},
            {BOTH, {219}, {1336, 1706}, 712},
            {BOTH, {219}, {1337, 1707}, 880, IDX_PI},
            {BOTH, {219}, {1338, 1708}, 865},
            // receiver PMA
            {MZX_RLXIV, {220, 222}, {1299, 1669, 1838}, 488, IDX_ZERO, FLAG_NONE, POST_371_FALSE},
            {MZX_RLXIV, {220, 222}, {1300, 1670}, 488, IDX_ZERO, FLAG_NONE, POST_371_TRUE},
            {MZX_RLXIV, {220, 222}, {1302, 1672, 1834}, 221, IDX_ZERO, FLAG_NONE, POST_371_FALSE},
            {MZX_RLXIV, {220, 222}, {1303, 1673}, 221, IDX_ZERO, FLAG_NONE, POST_371_TRUE},
            {ZARVID, {220}, {1300, 1670}, 488},
            {ZARVID, {220}, {1303, 1673}, 221},
            {MZX_RLXIV, {220, 222}, {1304, 1674, 1835}, 673},
            {ZARVID, {220}, {1304, 1674, 1835}, 673},
            {MZX_RLXIV, {220, 222}, {1308, 1678, 1833}, 674},
            {ZARVID, {220}, {1308, 1678, 1833}, 674},
            {MZX_RLXIV, {220, 222}, {1310, 1680}, 890},
            {ZARVID, {220}, {1310, 1680}, 890},
            {MZX_RLXIV, {220, 222}, {1311, 1681}, 905},
            {ZARVID, {220}, {1311, 1681}, 905},
            {MZX_RLXIV, {220, 222}, {1341, 1711}, 898, IDX_PI, FLAG_NONE, POST_NOT_PI3_222},
            {ZARVID, {220}, {1341, 1711}, 898, IDX_PI},
            // transmitter PMA
            {MZX_RLXIV, {221, 223}, {1321, 1691, 1841}, 19, IDX_TX_PMA_DATAIN},
            {ZARVID, {221}, {1321, 1691, 1841}, 19, IDX_PI},
            {MZX, {221, 223}, {1322, 1692}, 566, IDX_PI},
            {MZX_RLXIV, {221, 223}, {1328, 1698, 1837}, 471},
            {ZARVID, {221}, {1328, 1698, 1837}, 471},
            {MZX_RLXIV, {221, 223}, {1340, 1710, 1836}, 680},
            {ZARVID, {221}, {1340, 1710, 1836}, 680},
            // clock dividers
            {MZX, {239, 240, 241}, {1362}, 668},
            {MZX, {239, 240, 241}, {1728, 1840}, 668, IDX_ZERO, FLAG_NONE, POST_RELAX},
            {ZARVID, {240}, {1362, 1728, 1840}, 668},
            {RLXIV, {239, 240, 241}, {1362, 1728, 1840}, 668},
            {MZX_RLXIV, {239, 240, 241}, {1068, 1363, 1729}, 453, IDX_ZERO, FLAG_1},
            {ZARVID, {240}, {1068, 1363, 1729}, 453, IDX_ZERO, FLAG_1},
            // transceiver PLLs
            {BOTH, {230, 234}, {1271, 1359, 1727}, 7, IDX_CLK, FLAG_1},
            {BOTH, {230, 234}, {1309, 1679, 1839}, 899},
            {MZX, {230, 234}, {1362}, 668, IDX_ZERO, FLAG_NONE, POST_ENUM35},
            {RLXIV, {230, 234}, {1362, 1728, 1840}, 668, IDX_ZERO, FLAG_NONE, POST_ENUM35},
            {MZX, {230, 234}, {1728, 1840}, 668, IDX_ZERO, FLAG_NONE, POST_ENUM35_RELAX},
            {ZARVID, {230, 234}, {1362, 1728, 1840}, 668},
            // HSSI strip
            {MZX_RLXIV, {229}, {1360, 1361}, 377, IDX_PI, FLAG_STRIP_MZX},
            {ZARVID, {229}, {1360, 1361}, 377, IDX_PI, FLAG_STRIP_ZARVID},
            // calibration block
            {BOTH, {72}, {1281, 1647, 1825}, 7, IDX_ZERO, FLAG_1},
            {BOTH, {72}, {1649, 1827}, 736},
            {BOTH, {72}, {1648, 1826}, 502, IDX_ZERO, FLAG_23},
            // CMU
            {BOTH, {69}, {1272, 1353, 1721}, 459, IDX_ZERO, FLAG_1},
            {MZX_RLXIV, {69}, {1273, 1350, 1718}, 460, IDX_PHY2LOG, FLAG_1, POST_NONE, 6},
            {ZARVID, {69}, {1273, 1350, 1718}, 460, IDX_PHY2LOG, FLAG_1, POST_NONE, 4},
            {BOTH, {69}, {1345, 1713}, 250, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 4},
            {BOTH, {69}, {1346, 1714}, 249, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 4},
            {BOTH, {69}, {1347, 1715}, 251, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 6},
            {MZX, {69}, {1348, 1716}, 732, IDX_PI_PHY2LOG, FLAG_NONE, POST_NONE, 2},
            {ZARVID_RLXIV, {69}, {1348, 1716}, 732, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 2},
            {BOTH, {69}, {1349, 1717}, 456, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 6},
            {BOTH, {69}, {1351, 1719}, 458},
            {BOTH, {69}, {1352, 1720}, 451},
            {BOTH, {69}, {1354, 1722}, 450},
            {BOTH, {69}, {1355, 1723}, 529},
            {BOTH, {69}, {1356, 1724}, 952},
            {BOTH, {69}, {1357, 1725}, 244},
            {BOTH, {69}, {1358, 1726}, 243},
            // LC PLL
            {MZX_RLXIV, {232, 233}, {1650, 1828}, 732},
            {MZX_RLXIV, {232, 233}, {1651, 1829}, 458},
            {MZX_RLXIV, {232, 233}, {1652, 1830}, 930},
            {MZX_RLXIV, {232, 233}, {1282, 1653, 1831}, 7, IDX_CLK, FLAG_1},
            // 10G receiver PMA
            {MZX, {224}, {1299, 1669}, 488},
            {MZX, {224}, {1302, 1672}, 221},
            {MZX, {224}, {1304, 1674}, 673},
            {MZX, {224}, {1312, 1682}, 675},
            {MZX, {224}, {1313, 1683}, 502},
            {MZX, {224}, {1314, 1684}, 672},
            {MZX, {224}, {1315, 1685}, 898, IDX_PI},
            {MZX, {224}, {1654, 1832}, 934, IDX_PI},
            // 10G transmitter PMA
            {MZX, {225}, {1316, 1686}, 502},
            {MZX, {225}, {1317, 1687}, 508},
            {MZX, {225}, {1321, 1691}, 19, IDX_PI},
            {MZX, {225}, {1328, 1698}, 471},
            {MZX, {225}, {1654, 1832}, 934, IDX_PI},
            // the second CMU kind and the 10G PLLs
            {MZX, {238}, {1344, 1712}, 456},
            {MZX, {238}, {1654, 1832}, 934, IDX_PI},
            {MZX, {235, 236, 237}, {1271, 1359, 1727}, 7, IDX_CLK, FLAG_1},
            {MZX, {235, 236, 237}, {1654, 1832}, 934, IDX_PI},
            // HSSI PCLK block
            {ZARVID, {79}, {1277, 1342, 1343}, 69, IDX_KEEP},
        };
        // PCI Express hard IP: {older arch, newer arch, port, index pi, flag 1}; the first three also have
        // a third arch type.
        struct HIP_ROW {
            std::vector<int> archs;
            int port;
            bool pi;
            bool flag;
        };
        const std::vector<HIP_ROW> hip = {
            {{1278, 1412, 1774}, 596, false, true}, {{1279, 1423, 1785}, 602, false, true},
            {{1280, 1381, 1743}, 717, false, true}, {{1374, 1736}, 727, false, false},
            {{1375, 1737}, 726, false, false},      {{1376, 1738}, 724, false, false},
            {{1377, 1739}, 728, false, false},      {{1378, 1740}, 729, false, false},
            {{1379, 1741}, 725, false, false},      {{1380, 1742}, 751, false, false},
            {{1382, 1744}, 582, false, false},      {{1383, 1745}, 750, false, false},
            {{1384, 1746}, 749, false, false},      {{1385, 1747}, 585, false, false},
            {{1386, 1748}, 661, true, false},       {{1387, 1749}, 586, false, false},
            {{1388, 1750}, 722, false, false},      {{1389, 1751}, 723, false, false},
            {{1390, 1752}, 891, false, false},      {{1391, 1753}, 761, true, false},
            {{1392, 1754}, 893, false, false},      {{1393, 1755}, 892, false, false},
            {{1394, 1756}, 659, true, false},       {{1395, 1757}, 658, true, false},
            {{1396, 1758}, 657, true, false},       {{1397, 1759}, 587, false, false},
            {{1398, 1760}, 652, true, false},       {{1399, 1761}, 654, true, false},
            {{1400, 1762}, 653, true, false},       {{1401, 1763}, 588, false, false},
            {{1402, 1764}, 589, false, false},      {{1403, 1765}, 590, false, false},
            {{1404, 1766}, 591, false, false},      {{1405, 1767}, 592, false, false},
            {{1406, 1768}, 651, true, false},       {{1407, 1769}, 593, false, false},
            {{1408, 1770}, 655, true, false},       {{1409, 1771}, 649, true, false},
            {{1410, 1772}, 650, true, false},       {{1411, 1773}, 656, true, false},
            {{1413, 1775}, 597, false, false},      {{1414, 1776}, 247, false, false},
            {{1415, 1777}, 609, false, false},      {{1416, 1778}, 634, true, false},
            {{1417, 1779}, 635, true, false},       {{1418, 1780}, 594, false, false},
            {{1419, 1781}, 595, false, false},      {{1420, 1782}, 286, true, false},
            {{1421, 1783}, 748, false, false},      {{1422, 1784}, 601, false, false},
            {{1424, 1786}, 747, false, false},      {{1425, 1787}, 604, false, false},
            {{1426, 1788}, 605, false, false},      {{1427, 1789}, 606, false, false},
            {{1428, 1790}, 607, false, false},      {{1429, 1791}, 608, false, false},
            {{1430, 1792}, 730, false, false},      {{1431, 1793}, 636, true, false},
            {{1432, 1794}, 637, true, false},       {{1433, 1795}, 660, true, false},
            {{1434, 1796}, 645, true, false},       {{1435, 1797}, 612, false, false},
            {{1436, 1798}, 644, true, false},       {{1437, 1799}, 613, false, false},
            {{1438, 1800}, 643, true, false},       {{1439, 1801}, 647, true, false},
            {{1440, 1802}, 646, true, false},       {{1441, 1803}, 614, false, false},
            {{1442, 1804}, 642, true, false},       {{1443, 1805}, 615, false, false},
            {{1444, 1806}, 616, false, false},      {{1445, 1807}, 617, false, false},
            {{1446, 1808}, 638, true, false},       {{1447, 1809}, 639, true, false},
            {{1448, 1810}, 640, true, false},       {{1449, 1811}, 641, true, false},
            {{1450, 1812}, 618, false, false},      {{1451, 1813}, 619, false, false},
            {{1452, 1814}, 620, false, false},      {{1453, 1815}, 621, false, false},
            {{1454, 1816}, 622, false, false},      {{1455, 1817}, 623, false, false},
            {{1456, 1818}, 624, false, false},      {{1457, 1819}, 625, false, false},
            {{1458, 1820}, 626, false, false},      {{1459, 1821}, 627, false, false},
            {{1460, 1822}, 628, false, false},      {{1461, 1823}, 629, false, false},
            {{1462, 1824}, 3015, true, false}};
        for (const HIP_ROW& row : hip)
            r.push_back({BOTH,
                         {228},
                         row.archs,
                         row.port,
                         row.pi ? IDX_PI : IDX_ZERO,
                         row.flag ? FLAG_1 : FLAG_NONE});
        // Lumetra
        const std::vector<PORT_RULE> lumetra = {
            // receiver PCS
            {LUMETRA, {218}, {1276, 1283, 1655}, 201, IDX_ZERO, FLAG_1},
            {LUMETRA, {218}, {1284, 1656}, 218},
            {LUMETRA, {218}, {1285, 1657}, 490},
            {LUMETRA, {218}, {1286, 1658}, 206},
            {LUMETRA, {218}, {1287, 1288}, 530},
            {LUMETRA, {218}, {1291, 1661}, 496},
            {LUMETRA, {218}, {1292, 1662}, 494},
            {LUMETRA, {218}, {1293, 1663}, 495},
            {LUMETRA, {218}, {1294, 1664}, 475},
            {LUMETRA, {218}, {1295, 1665}, 497},
            {LUMETRA, {218}, {1296, 1666}, NOTHING},
            {LUMETRA, {218}, {1297, 1667}, 474},
            {LUMETRA, {218}, {1298, 1668}, 493},
            {LUMETRA, {218}, {1304, 1674}, 864},
            // transmitter PCS
            {LUMETRA, {219}, {1275, 1331, 1701}, 201, IDX_ZERO, FLAG_1},
            {LUMETRA, {219}, {1307, 1677}, 696, IDX_PI},
            {LUMETRA, {219}, {1319, 1689}, 510},
            {LUMETRA, {219}, {1321, 1691}, 19, IDX_LUMETRA_TXD_DATAIN},
            {LUMETRA, {219}, {1322, 1692}, 566, IDX_PI},
            {LUMETRA, {219}, {1323, 1693}, 223, IDX_LUMETRA_TXD_CONTROL},
            {LUMETRA, {219}, {1324, 1694}, 484, IDX_LUMETRA_TXD_CONTROL},
            {LUMETRA, {219}, {1325, 1695}, 485, IDX_LUMETRA_TXD_CONTROL},
            {LUMETRA, {219}, {1326, 1696}, 486, IDX_PI},
            {LUMETRA, {219}, {1327, 1697}, 470},
            {LUMETRA, {219}, {1328, 1698}, 471},
            {LUMETRA, {219}, {1329, 1699}, 474},
            {LUMETRA, {219}, {1330, 1700}, 475},
            {LUMETRA, {219}, {1332, 1702}, 476},
            {LUMETRA, {219}, {1333, 1703}, 477},
            {LUMETRA, {219}, {1334, 1704, 1335, 1705}, NOTHING},
            {LUMETRA, {219}, {1336, 1706}, 712},
            {LUMETRA, {219}, {1337, 1707}, 880, IDX_PI},
            {LUMETRA, {219}, {1338, 1708}, 865},
            // receiver PMA (no setting is read)
            {LUMETRA, {220}, {1303, 1673}, 221},
            {LUMETRA, {220}, {1341, 1711}, 898, IDX_PI},
            {LUMETRA, {220}, {2482, 2483}, 3019},
            {LUMETRA, {220}, {1300, 1670}, NOTHING},
            // CMU
            {LUMETRA, {69}, {1273, 1350, 1718}, 460, IDX_PHY2LOG, FLAG_1, POST_NONE, 4},
            {LUMETRA, {69}, {1345, 1713}, 250, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 4},
            {LUMETRA, {69}, {1346, 1714}, 249, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 4},
            {LUMETRA, {69}, {1347, 1715}, 251, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 6},
            {LUMETRA, {69}, {1349, 1717}, 456, IDX_PHY2LOG, FLAG_NONE, POST_NONE, 6},
            {LUMETRA, {69}, {1351, 1719}, 458},
            {LUMETRA, {69}, {1352, 1720}, 451},
            {LUMETRA, {69}, {1353, 1721}, 459},
            {LUMETRA, {69}, {1354, 1722}, 450},
            {LUMETRA, {69}, {1355, 1723}, 529},
            {LUMETRA, {69}, {1356, 1724}, 952},
            {LUMETRA, {69}, {1357, 1725}, 244},
            {LUMETRA, {69}, {1358, 1726}, 243},
            {LUMETRA, {69}, {1363, 1729}, 453},
            // HSSI strip
            {LUMETRA, {229}, {1360, 1361}, 377, IDX_PI, FLAG_STRIP_LUMETRA},
            // calibration block
            {LUMETRA, {72}, {1281, 1647, 1825}, 7, IDX_ZERO, FLAG_1},
            {LUMETRA, {72}, {1649, 1827}, 736},
            {LUMETRA, {72}, {1648, 1826}, 502, IDX_ZERO, FLAG_23},
        };
        r.insert(r.end(), lumetra.begin(), lumetra.end());
        // The Lumetra hard IP: the shared table without 1278 and the rows below, 596 without flag 1 and
        // 751 with flag 2 but not flag 3.
        const std::vector<int> not_lumetra = {1378, 1427, 1429, 1447, 1448, 1449, 1451,
                                              1452, 1453, 1455, 1457, 1458, 1459, 1461};
        for (const HIP_ROW& row : hip) {
            if (std::find(not_lumetra.begin(), not_lumetra.end(), row.archs.front()) != not_lumetra.end())
                continue;
            std::vector<int> archs = row.archs;
            archs.erase(std::remove(archs.begin(), archs.end(), 1278), archs.end());
            FLAG_RULE flag = row.flag && row.port != 596 ? FLAG_1 : FLAG_NONE;
            if (row.port == 751)
                flag = FLAG_2_NOT_3;
            r.push_back({LUMETRA, {228}, archs, row.port, row.pi ? IDX_PI : IDX_ZERO, flag});
        }
        return r;
    }();
    return rules;
}

const std::vector<MUX_TEXT>& input_mux_texts() {
    static const std::vector<MUX_TEXT> texts = {
        {BOTH, {218}, "unknown arch_type for BLOCK_GX_RX_PCS INPUT_MUX archgroup"},
        {BOTH, {219}, "unknown arch_type for BLOCK_GX_TX_PCS INPUT_MUX archgroup"},
        {MZX_RLXIV, {220, 222}, "unknown arch_type for BLOCK_GX_RX_PMA INPUT_MUX archgroup"},
        {ZARVID, {220}, "unknown arch_type for BLOCK_GX_RX_PMA INPUT_MUX archgroup"},
        {MZX_RLXIV, {221, 223}, "unknown arch_type for BLOCK_GX_TX_PMA INPUT_MUX archgroup"},
        {ZARVID, {221}, "unknown arch_type for BLOCK_GX_TX_PMA INPUT_MUX archgroup"},
        {MZX_RLXIV, {239, 240, 241}, "unknown arch_type for GX_CMU_CLK_DIV_INPUT_MUX archgroup"},
        {ZARVID, {240}, "unknown arch_type for GX_CMU_CLK_DIV_INPUT_MUX archgroup"},
        {BOTH, {230, 234}, "unknown arch_type for GX_CMU_PLL_INPUT_MUX archgroup"},
        {BOTH, {229}, "unknown arch_type for HSSI_STRIP archgroup"},
        {BOTH, {228}, "unknown arch_type for GX_HIP_INPUT_MUX archgroup"},
        {BOTH, {72}, "unknown arch_type for CALIBRATION (AUX) archgroup"},
        {BOTH, {69}, "unknown arch_type for BLOCK_GX_CMU INPUT_MUX archgroup"},
        {MZX_RLXIV, {232, 233}, "unknown arch_type for LC archgroup"},
        {MZX, {224}, "unknown arch_type for 10G RX_PMA archgroup"},
        {MZX, {225, 238, 235, 236, 237}, "unknown arch_type for 10G TX_PMA archgroup"},
        {ZARVID, {79}, "unknown arch_type for HSSI PCLK archgroup"},
        {LUMETRA, {218}, "unknown arch_type for BLOCK_GX_RX_PCS INPUT_MUX archgroup"},
        {LUMETRA, {219}, "unknown arch_type for BLOCK_GX_TX_PCS INPUT_MUX archgroup"},
        {LUMETRA, {220}, "unknown arch_type for BLOCK_GX_RX_PMA INPUT_MUX archgroup"},
        {LUMETRA, {69}, "unknown arch_type for BLOCK_GX_CMU INPUT_MUX archgroup"},
        {LUMETRA, {229}, "unknown arch_type for HSSI_STRIP archgroup"},
        {LUMETRA, {72}, "unknown arch_type for CALIBRATION (AUX) archgroup"},
        {LUMETRA, {228}, "unknown arch_type for GX_HIP_INPUT_MUX archgroup"}};
    return texts;
}

struct OUTPUT_RULE {
    int families;
    std::vector<int> blocks;
    int arch;
    int port;
    bool pi;
};

const std::vector<OUTPUT_RULE>& output_rules() {
    static const std::vector<OUTPUT_RULE> rules = {{MZX, {220}, 1848, 22, false},
                                                   {MZX, {220}, 1849, 677, true},
                                                   {BOTH, {220}, 1850, 430, true},
                                                   {BOTH, {220}, 1851, 208, false},
                                                   {MZX, {221}, 1842, 431, false},
                                                   {MZX, {221}, 1843, 437, false},
                                                   {MZX, {221}, 1845, 22, false},
                                                   {MZX, {239, 240, 241}, 1844, 668, false},
                                                   {MZX, {239, 240, 241}, 1852, 385, false},
                                                   {ZARVID, {240}, 1852, 385, false},
                                                   {MZX, {239, 240, 241}, 1853, 669, false},
                                                   {MZX, {230, 234}, 1846, 673, false},
                                                   {BOTH, {230, 234}, 1847, 672, false},
                                                   {LUMETRA, {220}, 1850, 430, true}};
    return rules;
}

const std::vector<MUX_TEXT>& output_mux_texts() {
    static const std::vector<MUX_TEXT> texts = {
        {BOTH, {220}, "unknown arch_type for BLOCK_GX_RX_PMA OUTPUT_MUX archgroup"},
        {MZX, {221}, "unknown arch_type for BLOCK_GX_TX_PMA OUTPUT_MUX archgroup"},
        {MZX, {239, 240, 241}, "unknown arch_type for GX_CMU_CLK_DIV OUTPUT_MUX archgroup"},
        {ZARVID, {240}, "unknown arch_type for GX_CMU_CLK_DIV OUTPUT_MUX archgroup"},
        {BOTH, {230, 234}, "unknown arch_type for GX_CMU_PLL OUTPUT_MUX archgroup"},
        {LUMETRA, {220}, "unknown arch_type for BLOCK_GX_RX_PMA OUTPUT_MUX archgroup"}};
    return texts;
}

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int family_mask(int table_family) {
    return table_family == 50   ? MZX
           : table_family == 42 ? ZARVID
           : table_family == 32 ? RLXIV
           : table_family == 44 ? LUMETRA
                                : 0;
}

// The text of a block's mux; null when the family has no rules for the block.
const char* mux_text(const std::vector<MUX_TEXT>& texts, int family, int block) {
    for (const MUX_TEXT& text : texts)
        if ((text.families & family) != 0 && contains(text.blocks, block))
            return text.text;
    return nullptr;
}

[[noreturn]] void illegal_state(int line) {
    MSG_INTERNAL_ERROR::report("Illegal HSSI atom state", ASMGX_TAG, ASMGX_SOURCE, line);
}

const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_relax_rateswitch_constraints"};

// A port whose input is tied to VCC or GND means no port under the relaxed rate-switch rules, unless the
// atom's bool setting 351 says otherwise.
void relaxation_check(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE& port) {
    if (!cfg_is_on("asmgx_relax_rateswitch_constraints", false) || port == IP(PORT_NONE))
        return;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
    if (iterm == nullptr || !cdb_is_connected(iterm) || !iterm->is_vcc_or_gnd())
        return;
    bool keep = false;
    if (!asmgx_read_bool(atom, 351, &keep))
        illegal_state(__LINE__);
    if (!keep)
        port = IP(PORT_NONE);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Index translations

namespace asmgx {

void txd_datain_logical(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 physical, long32& logical) {
    const long32 asmdb_index_port = physical;
    ASMGX_CHECK(asmdb_index_port < 40);
    const long32 digit = physical % 10;
    const long32 decade = physical / 10;
    switch (mode) {
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_8:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_32:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_10:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_40:
        logical = physical >= 0 && digit <= 7 ? physical - 2 * decade : -1;
        break;
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16_DOUBLE:
        logical = (physical >= 0 && physical <= 7)     ? physical
                  : (physical >= 20 && physical <= 27) ? physical - 12
                                                       : -1;
        break;
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20_DOUBLE:
        logical = (physical >= 0 && physical <= 9)     ? physical
                  : (physical >= 20 && physical <= 29) ? physical - 10
                                                       : -1;
        break;
    default:
        ASMGX_ERROR("unsupported channel mode");
    }
}

void txd_control_logical(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 physical, long32& logical) {
    const long32 asmdb_index_port = physical;
    ASMGX_CHECK(asmdb_index_port < 4);
    switch (mode) {
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_8:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_32:
        logical = physical;
        break;
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_10:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_40:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20_DOUBLE:
        logical = -1;
        break;
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16_DOUBLE:
        logical = physical == 0 ? 0 : physical == 2 ? 1 : -1;
        break;
    default:
        ASMGX_ERROR("unsupported channel mode");
    }
}

} // namespace asmgx

void ASMGX_MODEL_BASE::translate_TXD_datain_2_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                                 long32& logical) const {
    txd_datain_logical(mode, physical, logical);
}

void ASMGX_MODEL_BASE::translate_TXD_control_2_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                                  long32& logical) const {
    txd_control_logical(mode, physical, logical);
}

void ASMGX_MODEL_BASE_SHARED::translate_tx_pma_datain_logical_port_index(ASMGX_CHANNEL_MODE mode,
                                                                         long32 physical,
                                                                         long32& logical) const {
    const long32 asmdb_index_port = physical;
    ASMGX_CHECK(asmdb_index_port < 20);
    switch (mode) {
    case ASMGX_CHANNEL_MODE_8:
    case ASMGX_CHANNEL_MODE_10:
    case ASMGX_CHANNEL_MODE_20:
        logical = physical;
        break;
    case ASMGX_CHANNEL_MODE_16:
        logical = (physical >= 0 && physical <= 7)     ? physical
                  : (physical >= 10 && physical <= 17) ? physical - 2
                                                       : -1;
        break;
    default:
        ASMGX_ERROR("unsupported channel mode");
    }
}

void ASMGX_MODEL_BASE_SHARED::translate_clk_logical_2_physical_port_index(CDB_ATOM_NODE* atom,
                                                                          DB_INPUT_PORT_TYPE& port,
                                                                          long32& index) const {
    port = IP(7);
    const CDB_ATOM_NODE* cmu_atom = get_corresponding_cmu_atom(atom);
    asmgx_require_cmu(cmu_atom, atom);
    ulong32 k = 0;
    if (!asmgx_read_uint(atom, 39, &k))
        ASMGX_ERROR("Illegal HSSI PLL atom state");
    const unsigned size =
        asmgx_cmu_map_size(cmu_atom, 5, 10, "Found inconsistent CMU_PLL physical <--> logical mapping vector size");
    bool cmu_pld_clk = false;
    index = -1;
    for (ulong32 position = 10 * k; position < 10 * k + 10 && position < size; ++position) {
        int value = -1;
        if (!asmgx_read_enum_vector_entry(cmu_atom, 5, static_cast<int>(position), &value))
            illegal_state(__LINE__);
        if (value == 9) {
            index = static_cast<long32>(position % 10);
            cmu_pld_clk = true;
            break;
        }
    }
    bool pfd_fb_clock = false;
    const CDB_ATOM_ITERM* feedback = atom->get_input_term_by_type(IP(911), 0);
    if (feedback != nullptr && cdb_is_connected(feedback) && !feedback->is_vcc_or_gnd()) {
        const ASM_RE_PROXY* re_proxy = ASM_MODEL::s_re_proxy;
        CDB_RE_OBJECT* re_iterm = feedback->get_equivalent_re_iterm();
        const CDB_RE_NODE* data_source = re_proxy != nullptr && re_iterm != nullptr
                                             ? re_proxy->get_first_useful_re_source(re_iterm)
                                             : nullptr;
        ASMGX_CHECK(data_source != NULL);
        const int re_type = static_cast<int>(data_source->get_re_type());
        if (re_type == 191 || re_type == 217 || re_type == 220) {
            port = IP(911);
            index = 0;
            pfd_fb_clock = true;
        } else {
            index = -1;
        }
    }
    ASMGX_CHECK(!(cmu_pld_clk && pfd_fb_clock));
}

void ASMGX_MODEL_BASE_SHARED::translate_phy_2_logical_port_index(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type,
                                                                 long32 physical, long32 count,
                                                                 long32& logical) const {
    int output_type = 0;
    switch (static_cast<int>(type)) {
    case 456:
        output_type = 445;
        break;
    case 249:
        output_type = 226;
        break;
    case 250:
        output_type = 227;
        break;
    case 251:
        output_type = 229;
        break;
    case 460:
        output_type = 228;
        break;
    case 732:
        output_type = 225;
        break;
    default:
        ASMGX_ERROR("unknown input_port_type for phy 2 logical port index translation");
    }
    const bool wanted_cmu_channel = static_cast<int>(type) == 732 || physical >= 4;
    const long32 wanted_channel = physical >= 4 ? physical - 4 : physical;
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    ASMGX_CHECK(die_info != NULL);
    auto walk = [&](int oterm_type) {
        for (long32 i = 0; i < count; ++i) {
            const CDB_ATOM_OTERM* oterm =
                atom->get_output_term_by_type(OP(oterm_type), static_cast<unsigned short>(i));
            if (oterm == nullptr || oterm->get_number_of_fanout() == 0)
                continue;
            const unsigned int gid =
                static_cast<unsigned int>(oterm->get_fanout().front()->get_my_node()->get_location_index());
            long32 channel_index = -1;
            bool is_cmu_channel_iter = false;
            ASMGX_CHECK(die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_index));
            ASMGX_CHECK(
                die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu_channel_iter));
            if (channel_index == wanted_channel && is_cmu_channel_iter == wanted_cmu_channel) {
                logical = i;
                return true;
            }
        }
        return false;
    };
    if (!walk(output_type) && static_cast<int>(type) == 460)
        walk(229);
}

// ---------------------------------------------------------------------------------------------------------
// The Lumetra transmitter PCS translations

namespace asmgx {

long32 lumetra_txd_datain(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 arch_index) {
    ASMGX_CHECK(arch_index < 20);
    switch (mode) {
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_10:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20_DOUBLE:
        return arch_index;
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_8:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16_DOUBLE:
        return arch_index >= 0 && arch_index <= 7     ? arch_index
               : arch_index >= 10 && arch_index <= 17 ? arch_index - 2
                                                      : -1;
    default:
        ASMGX_ERROR("unsupported channel mode");
    }
}

void lumetra_txd_control(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 physical, long32& logical) {
    const long32 asmdb_index_port = physical;
    ASMGX_CHECK(asmdb_index_port < 2);
    switch (mode) {
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_8:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_16_DOUBLE:
        logical = physical;
        break;
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_10:
    case ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE_20_DOUBLE:
        logical = -1;
        break;
    default:
        ASMGX_ERROR("unsupported channel mode");
    }
}

} // namespace asmgx

// ---------------------------------------------------------------------------------------------------------
// The resolvers

void ASMGX_MODEL_BASE_SHARED::find_shared_input_port_type(
    CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block, ASMDB_ARCH_GROUP_TYPE arch, long32 pi,
    long32 selection, DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2, bool& flag3) const {
    if (selection == -1)
        return;
    const int family = family_mask(get_table_family());
    const char* text = mux_text(input_mux_texts(), family, static_cast<int>(block));
    if (text == nullptr)
        return;
    for (const PORT_RULE& rule : input_rules()) {
        if ((rule.families & family) == 0 || !contains(rule.blocks, static_cast<int>(block)) ||
            !contains(rule.archs, static_cast<int>(arch)))
            continue;
        if (rule.port == NOTHING)
            return;
        port = IP(rule.port);
        ASMGX_CHANNEL_MODE mode = ASMGX_CHANNEL_MODE_INVALID;
        switch (rule.index) {
        case IDX_ZERO:
            index = 0;
            break;
        case IDX_PI:
            index = pi;
            break;
        case IDX_KEEP:
            break;
        case IDX_TXD_DATAIN:
            get_channel_mode(atom, mode);
            translate_TXD_datain_2_logical_port_index(mode, pi, index);
            break;
        case IDX_TXD_CONTROL:
            get_channel_mode(atom, mode);
            translate_TXD_control_2_logical_port_index(mode, pi, index);
            break;
        case IDX_TX_PMA_DATAIN:
            get_channel_mode(atom, mode);
            translate_tx_pma_datain_logical_port_index(mode, pi, index);
            break;
        case IDX_PI_PHY2LOG:
            index = pi;
            translate_phy_2_logical_port_index(atom, port, pi, rule.count, index);
            break;
        case IDX_PHY2LOG:
            translate_phy_2_logical_port_index(atom, port, pi, rule.count, index);
            break;
        case IDX_CLK:
            translate_clk_logical_2_physical_port_index(atom, port, index);
            break;
        case IDX_LUMETRA_TXD_DATAIN:
            get_channel_mode(atom, mode);
            index = lumetra_txd_datain(mode, pi);
            break;
        case IDX_LUMETRA_TXD_CONTROL:
            get_channel_mode(atom, mode);
            lumetra_txd_control(mode, pi, index);
            break;
        }
        switch (rule.post) {
        case POST_NONE:
            break;
        case POST_371_FALSE:
        case POST_371_TRUE: {
            bool value = false;
            if (!asmgx_read_bool(atom, 371, &value))
                illegal_state(__LINE__);
            if (value == (rule.post == POST_371_TRUE))
                port = IP(PORT_NONE);
            break;
        }
        case POST_ENUM35:
        case POST_ENUM35_RELAX: {
            int value = -1;
            if (!asmgx_read_enum(atom, 35, &value))
                illegal_state(__LINE__);
            if (value != 14)
                port = IP(PORT_NONE);
            if (rule.post == POST_ENUM35_RELAX)
                relaxation_check(atom, port);
            break;
        }
        case POST_RELAX:
            relaxation_check(atom, port);
            break;
        case POST_NOT_PI3_222:
            if (static_cast<int>(block) == 222) {
                const long32 port_index = pi;
                ASMGX_CHECK(port_index != 3);
            }
            break;
        }
        switch (rule.flag) {
        case FLAG_NONE:
            break;
        case FLAG_1:
            flag1 = true;
            break;
        case FLAG_23:
            flag2 = true;
            flag3 = true;
            break;
        case FLAG_2_NOT_3:
            flag2 = true;
            flag3 = false;
            break;
        case FLAG_STRIP_LUMETRA: {
            const long32 position = pi % 32;
            if (position == 15 || position == 16)
                flag1 = true;
            break;
        }
        case FLAG_STRIP_MZX:
            if (pi % 40 >= 37)
                flag1 = true;
            break;
        case FLAG_STRIP_ZARVID: {
            const long32 position = pi % 104;
            if ((position >= 56 && position <= 63) || (position >= 101 && position <= 103))
                flag1 = true;
            break;
        }
        }
        return;
    }
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, ASMGX_SOURCE, __LINE__);
}

namespace {

void find_output_port(int family, ASMDB_ARCH_GROUP_BLOCK_TYPE block, ASMDB_ARCH_GROUP_TYPE arch, long32 pi,
                      long32 selection, DB_OUTPUT_PORT_TYPE& port, long32& index) {
    if (selection == -1)
        return;
    const char* text = mux_text(output_mux_texts(), family, static_cast<int>(block));
    if (text == nullptr)
        return;
    for (const OUTPUT_RULE& rule : output_rules())
        if ((rule.families & family) != 0 && contains(rule.blocks, static_cast<int>(block)) &&
            rule.arch == static_cast<int>(arch)) {
            port = OP(rule.port);
            index = rule.pi ? pi : 0;
            return;
        }
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, ASMGX_SOURCE, __LINE__);
}

} // namespace

void ASMGX_MODEL_BASE_SHARED::find_output_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                                    ASMDB_ARCH_GROUP_TYPE arch, long32 pi, long32 selection,
                                                    DB_OUTPUT_PORT_TYPE& port, long32& index) const {
    find_output_port(MZX, block, arch, pi, selection, port, index);
}

void ASMGX_LUMETRA_MODEL::find_output_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                                ASMDB_ARCH_GROUP_TYPE arch, long32 pi, long32 selection,
                                                DB_OUTPUT_PORT_TYPE& port, long32& index) const {
    find_output_port(LUMETRA, block, arch, pi, selection, port, index);
}

void ASMGX_ZARVID_MODEL::find_output_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                               ASMDB_ARCH_GROUP_TYPE arch, long32 pi, long32 selection,
                                               DB_OUTPUT_PORT_TYPE& port, long32& index) const {
    find_output_port(ZARVID, block, arch, pi, selection, port, index);
}
