#include "powerutil/putil_sa_data.h"

#include <gtest/gtest.h>

namespace {

// Outputs are only keys here: addresses inside one array, never read.
const CDB_ATOM_OTERM* output(int n) {
    static char storage[16];
    return reinterpret_cast<const CDB_ATOM_OTERM*>(storage + n);
}

TEST(PowerUtil, SignalDataOfDefaultAndSetOutputsWhateverTheOrderOfSetting) {
    PUTIL_SA_DATA data;
    const float rate = PUTIL_SA_DATA::DEFAULT_TOGGLE_RATE;
    const float probability = PUTIL_SA_DATA::DEFAULT_STATIC_PROBABILITY;
    // Defaults out of address order and one output twice; then outputs with values of their own, one of
    // them an output that had the defaults, and one set back to the defaults.
    for (int n : {5, 2, 9, 2, 7})
        data.set_output_signal_data(output(n), rate, probability);
    data.set_output_signal_data(output(7), 0.25f, 0.75f);
    data.set_output_signal_data(output(11), 0.5f, 0.125f);
    data.set_output_signal_data(output(12), 0.5f, 0.125f);
    data.set_output_signal_data(output(12), rate, probability);

    struct CASE {
        int output;
        bool covered;
        float rate, probability;
    };
    for (const CASE& c : {CASE{2, true, rate, probability}, CASE{5, true, rate, probability},
                          CASE{9, true, rate, probability}, CASE{7, true, 0.25f, 0.75f},
                          CASE{11, true, 0.5f, 0.125f}, CASE{12, true, rate, probability},
                          CASE{0, false, 0, 0}, CASE{3, false, 0, 0}, CASE{15, false, 0, 0}}) {
        SCOPED_TRACE(c.output);
        const PUTIL_SIGNAL_DATA* found = data.get_output_signal_data(output(c.output));
        ASSERT_EQ(found != nullptr, c.covered);
        if (found != nullptr) {
            EXPECT_FLOAT_EQ(found->toggle_rate, c.rate);
            EXPECT_FLOAT_EQ(found->static_probability, c.probability);
        }
    }
    EXPECT_EQ(data.size(), 6u); // 2, 5, 7, 9, 11, 12
    // A default output listed after a read is found too.
    data.set_output_signal_data(output(1), rate, probability);
    EXPECT_NE(data.get_output_signal_data(output(1)), nullptr);
    EXPECT_EQ(data.size(), 7u);
}

} // namespace
