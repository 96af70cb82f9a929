set(ZEN_TEST_LINKS platform bitsdebug debugtcl)
