set(ZEN_TEST_LINKS platform bitsnext)
