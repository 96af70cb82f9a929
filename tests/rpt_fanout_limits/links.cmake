# The high fan-out table reads its two limits once per process, so their test has a process of its own.
set(ZEN_TEST_LINKS platform placereport)
