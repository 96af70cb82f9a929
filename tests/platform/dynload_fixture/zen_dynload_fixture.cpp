// A tiny library for the dynamic-loader tests: thr_drl_load("zen_dynload_fixture") finds it.
extern "C" __attribute__((visibility("default"))) int zen_dynload_fixture_answer() {
    return 42;
}
