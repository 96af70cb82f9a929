set(ZEN_TEST_LINKS platform blocknet zen_blocknet_gen)
