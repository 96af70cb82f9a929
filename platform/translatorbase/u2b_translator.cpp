#include "translatorbase/u2b_translator.h"

U2B_TRANSLATOR::~U2B_TRANSLATOR() = default;
