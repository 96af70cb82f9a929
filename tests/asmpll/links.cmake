set(ZEN_TEST_LINKS platform bitscore bitspll)
