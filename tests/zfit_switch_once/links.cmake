# The preparation reads "ZFIT_REMOVE_TAPI_MANAGER_IN_ECO_FLOW" once per process, so the test of its on
# state has a process of its own.
set(ZEN_TEST_LINKS platform classicflow)
