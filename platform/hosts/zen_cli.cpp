#include "hosts/zen_cli.h"

#include "buildinfo/ver_info.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

namespace {

// The standard options, as the help lists them after the program's own.
const ZEN_CLI_OPTION STANDARD_OPTIONS[] = {{"-h, --help", "", "show this help and exit"},
                                           {"--version", "", "show the version and exit"}};

std::string term_of(const ZEN_CLI_OPTION& option) {
    return std::string(option.word) + (*option.value != '\0' ? std::string(" ") + option.value : "");
}

// Lines of text, each with its newline.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

std::string with_newline(const std::string& text) {
    return text.empty() || text.back() == '\n' ? text : text + "\n";
}

// "-" alone and a negative number are values, not options.
bool is_option_word(const std::string& word) {
    if (word.size() < 2 || word[0] != '-')
        return false;
    return !(std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

} // namespace

ZEN_CLI_PROGRAM::ZEN_CLI_PROGRAM(const char* name_, const char* synopsis_, const char* summary_,
                                 std::initializer_list<ZEN_CLI_OPTION> options_, const char* exit_codes_)
    : name(name_), synopsis(synopsis_), summary(summary_), options(options_), exit_codes(exit_codes_) {}

std::string zen_cli_usage(const ZEN_CLI_PROGRAM& program) {
    std::string text;
    const std::vector<std::string> forms = lines_of(program.synopsis);
    for (std::size_t i = 0; i < forms.size(); ++i)
        text += (i == 0 ? "usage: " : "       ") + forms[i] + "\n";
    return text;
}

std::string zen_cli_help(const ZEN_CLI_PROGRAM& program) {
    std::string text = zen_cli_usage(program);
    if (!program.summary.empty())
        text += "\n" + with_newline(program.summary);
    std::vector<ZEN_CLI_OPTION> options = program.options;
    options.insert(options.end(), std::begin(STANDARD_OPTIONS), std::end(STANDARD_OPTIONS));
    std::size_t width = 0;
    for (const ZEN_CLI_OPTION& option : options)
        width = std::max(width, term_of(option).size());
    text += "\nOptions:\n";
    for (const ZEN_CLI_OPTION& option : options) {
        const std::string term = term_of(option);
        const std::vector<std::string> lines = lines_of(option.help);
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += "  " + (i == 0 ? term + std::string(width - term.size(), ' ') : std::string(width, ' ')) +
                    "  " + lines[i] + "\n";
    }
    if (!program.exit_codes.empty())
        text += "\nExit codes:\n" + with_newline(program.exit_codes);
    return text;
}

std::string zen_cli_version(const ZEN_CLI_PROGRAM& program) {
    return program.name + " (" + ver_get_korvane_product_name() + ") " + ver_get_full_version(true) + "\n";
}

bool zen_cli_standard_options(const ZEN_CLI_PROGRAM& program, int argc, const char* const* argv,
                              int* exit_code) {
    // Help wins over everything else on the line, then the version, then the first unknown option.
    std::string unknown;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i] != nullptr ? argv[i] : "";
        if (word == "--help" || word == "-h") {
            std::fputs(zen_cli_help(program).c_str(), stdout);
            *exit_code = 0;
            return true;
        }
        if (word == "--version")
            version = true;
        else if (unknown.empty() && is_option_word(word) &&
                 std::none_of(program.options.begin(), program.options.end(),
                              [&](const ZEN_CLI_OPTION& option) { return word == option.word; }))
            unknown = word;
    }
    if (version) {
        std::fputs(zen_cli_version(program).c_str(), stdout);
        *exit_code = 0;
        return true;
    }
    if (!unknown.empty()) {
        *exit_code = zen_cli_usage_error(program, "unknown option " + unknown);
        return true;
    }
    return false;
}

int zen_cli_usage_error(const ZEN_CLI_PROGRAM& program, const std::string& fault) {
    std::fprintf(stderr, "%s: %s\n%s", program.name.c_str(), fault.c_str(), zen_cli_usage(program).c_str());
    std::fprintf(stderr, "Try '%s --help' for more.\n", program.name.c_str());
    return 2;
}
