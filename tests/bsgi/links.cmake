set(ZEN_TEST_LINKS platform blocknet blockimport)
