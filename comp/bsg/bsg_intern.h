// The process's one copy of a short text that many objects of a block netlist share (property keys, port
// names). A copy is never let go of, so that it stays valid whatever object or thread took it; texts that
// are one object's own (node and net names) do not belong here.
#pragma once

#include <string>

#include <cstdint>

// Any thread may call them.
const std::string* bsg_intern_text(const std::string& text);
// The text's copy and its number, counted from 0 in the order of first calls; BSG_NO_TEXT_ID beyond the
// first BSG_TEXT_IDS texts.
struct BSG_INTERNED {
    const std::string* text;
    std::uint32_t id;
};
constexpr std::uint32_t BSG_TEXT_IDS = 1u << 16;
constexpr std::uint32_t BSG_NO_TEXT_ID = ~0u;
BSG_INTERNED bsg_intern(const std::string& text);
// The copy of the text of that number (one bsg_intern gave).
const std::string* bsg_interned_text(std::uint32_t id);
