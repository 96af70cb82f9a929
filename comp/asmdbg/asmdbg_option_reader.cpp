#include "asmdbg_option_reader.h"

#include "asmdbg_common.h"

ASMDBG_OPTION_READER::ASMDBG_OPTION_READER(std::list<const char*>* args) {
    if (args == nullptr)
        return;
    std::list<std::string>* last = nullptr;
    for (const char*& word : *args) {
        if (word == nullptr || *word == '\0')
            continue;
        if (word[0] == '-') {
            if (word[1] == '\0')
                ASMDBG_ERROR("Unvalid Option \"-\"");
            if (word[1] < '0' || word[1] > '9') {
                ++word;
                std::unique_ptr<std::list<std::string>>& values = m_opt_map[word];
                values = std::make_unique<std::list<std::string>>();
                last = values.get();
                continue;
            }
            if (last == nullptr)
                ASMDBG_ERROR(std::string("Value \"") + word +
                             "\" is not associated with any option/argument");
            last->emplace_back(word);
            continue;
        }
        if (last == nullptr)
            ASMDBG_ERROR(std::string("Value \"") + word +
                         "\" is not associated with any option/argument (did you forget the \"-\" ? )");
        last->emplace_back(word);
    }
}

bool ASMDBG_OPTION_READER::has_option(const char* name) const {
    return name != nullptr && m_opt_map.count(name) != 0;
}

const std::list<std::string>* ASMDBG_OPTION_READER::get_values(const char* name) const {
    if (name == nullptr)
        return nullptr;
    auto found = m_opt_map.find(name);
    return found == m_opt_map.end() ? nullptr : found->second.get();
}
