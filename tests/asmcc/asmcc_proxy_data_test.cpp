// The device proxy's data check: what the host asks before it builds the device proxy agrees with what
// the proxy stops at, and every shipped device of a family with an example project gives the proxy all
// it reads.
#include "asmcc_proxy_export.h"

#include "asmcc_context_fixture.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_die_info.h"
#include "msgcore/msg_internal_error.h"

#include <memory>
#include <set>
#include <string>

namespace {

using asmcc_test::CONTEXT_TEST;
const auto E = [](int e) { return DEV_ELEMENT_ENUM(e); };

// Every element kind some family's proxy reads.
const int ALL_ELEMENTS[] = {7, 15, 50, 163, 190, 191, 227, 250, 251, 259, 260, 261, 398, 508, 509, 597};

// Device data with every kind but `left_out`, each with a local count and a PIA count (unless
// `no_pia_count`), four transceiver channels per quad, and the basic cells-per-LAB datum (unless
// `no_lcells`).
std::shared_ptr<DEV_DEVICE_DATA> full_device(int family, int left_out = 0, int no_pia_count = 0,
                                             bool no_lcells = false) {
    auto data = std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(family), "D");
    if (!no_lcells)
        data->m_basic.set_int_data(23, 5);
    ulong32 gid = 100;
    for (int element : ALL_ELEMENTS) {
        if (element == left_out)
            continue;
        DEV_ELEMENT_DESC& desc = data->add_element(E(element));
        desc.set_int_data(1, 4);
        if (element != no_pia_count)
            desc.set_int_data(13, 8);
        const int count = element == 398 ? 1 : 4;
        for (int i = 0; i < count; ++i)
            data->add_gid(gid++, E(element));
    }
    return data;
}

// The proxy check and the proxy itself over one device: the check's text, and whether the proxy was
// built without an internal error.
struct OUTCOME {
    std::string missing;
    bool built;
};

OUTCOME build(int family, const std::shared_ptr<const DEV_DEVICE_DATA>& data) {
    const DEV_BASIC_INFO basic(DEV_FAMILY_ENUM(family), data->m_device, DEV_PART_INVALID, data);
    const DEV_DIE_INFO die(data);
    OUTCOME outcome{asmcc_ddb_proxy_missing_datum(&basic, &die), true};
    try {
        ASM_DDB_PROXY proxy(&basic, &die, nullptr, nullptr, DEV_SPEED_ENUM(6));
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION&) {
        outcome.built = false;
    }
    return outcome;
}

const int COVERED_FAMILIES[] = {6,  7,  8,  9,  12, 14, 15, 16, 17, 30, 31, 32, 34, 35, 36,
                                37, 38, 40, 42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 56};

TEST_F(CONTEXT_TEST, ProxyCheckNamesExactlyTheDatumTheProxyStopsAt) {
    for (int family : COVERED_FAMILIES) {
        EXPECT_TRUE(asmcc_ddb_proxy_covers_family(family)) << family;
        const OUTCOME full = build(family, full_device(family));
        EXPECT_EQ(full.missing, "") << family;
        EXPECT_TRUE(full.built) << family;
        // Each kind left out in turn: the check names it exactly when the proxy cannot be built.
        for (int element : ALL_ELEMENTS) {
            const OUTCOME short_of = build(family, full_device(family, element));
            EXPECT_EQ(short_of.missing.empty(), short_of.built) << family << " without " << element;
            if (!short_of.built) {
                EXPECT_EQ(short_of.missing, "element " + std::to_string(element)) << family;
            }
        }
    }
    // The checked PIA counts of the RAM kinds, and the cells-per-LAB datum of the families that read it.
    for (int family : {6, 46, 47}) {
        const OUTCOME outcome = build(family, full_device(family, 0, 260));
        EXPECT_EQ(outcome.missing, "integer 13 of element 260") << family;
        EXPECT_FALSE(outcome.built) << family;
    }
    for (int family : {8, 9, 17, 48}) {
        const OUTCOME outcome = build(family, full_device(family, 0, 0, true));
        EXPECT_EQ(outcome.missing, "integer 23 of the basic information") << family;
        EXPECT_FALSE(outcome.built) << family;
    }
    // Family 12's transceiver channels come four to a quad.
    auto odd = full_device(12);
    odd->add_gid(900, E(398));
    const OUTCOME outcome = build(12, odd);
    EXPECT_EQ(outcome.missing, "four instances of element 190 per instance of element 398");
    EXPECT_FALSE(outcome.built);
    // A family the proxy does not know.
    for (int family : {2, 5, 10}) {
        EXPECT_FALSE(asmcc_ddb_proxy_covers_family(family)) << family;
        EXPECT_FALSE(build(family, full_device(family)).built) << family;
    }
}

TEST_F(CONTEXT_TEST, ShippedDevicesOfTheExampleFamiliesGiveTheProxyAllItReads) {
    // The families of the projects under examples/ (and the structured-ASIC part family).
    const std::set<int> example_families = {8, 14, 37, 42, 45, 48, 50, 56};
    std::set<int> seen;
    for (const auto& part : DEV_DATABASE::get().parts()) {
        const int device = static_cast<int>(part.second.device);
        if (!seen.insert(device).second)
            continue;
        const std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(device);
        ASSERT_NE(data, nullptr) << part.second.name;
        const int family = static_cast<int>(data->m_family);
        if (!asmcc_ddb_proxy_covers_family(family)) {
            EXPECT_EQ(example_families.count(family), 0u) << data->m_name;
            continue;
        }
        const OUTCOME outcome = build(family, data);
        EXPECT_EQ(outcome.missing.empty(), outcome.built) << data->m_name << ": " << outcome.missing;
        if (example_families.count(family) != 0) {
            EXPECT_EQ(outcome.missing, "") << data->m_name;
        }
    }
    EXPECT_FALSE(seen.empty());
}

} // namespace
