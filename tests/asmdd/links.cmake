set(ZEN_TEST_LINKS platform bitscore bitsxcvr bitstab)
