set(ZEN_TEST_LINKS platform placeflow placeflow_state flowreport)
