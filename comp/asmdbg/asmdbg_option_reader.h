// The options of one debug flow, read from the words that follow the flow's name: "-name" starts an
// option (a later occurrence starts it afresh), the words after it are its values; a dash before a digit
// ("-5") is a value. The reader keeps copies of the values, so they outlive the caller's words.
#pragma once

#include "bitsdebug_export.h"

#include <list>
#include <map>
#include <memory>
#include <string>

class BITSDEBUG_EXPORT ASMDBG_OPTION_READER {
public:
    ASMDBG_OPTION_READER() = default;
    // Reads the words (null words and empty ones are skipped); an option word in the list is advanced
    // past its '-'. A lone "-" and a value before any option are internal errors.
    explicit ASMDBG_OPTION_READER(std::list<const char*>* args);

    bool has_option(const char* name) const;
    // The values of an option; null when it was not given.
    const std::list<std::string>* get_values(const char* name) const;
    const std::map<std::string, std::unique_ptr<std::list<std::string>>>& get_options() const {
        return m_opt_map;
    }

private:
    std::map<std::string, std::unique_ptr<std::list<std::string>>> m_opt_map;
};
