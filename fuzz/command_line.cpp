// Any command line is taken, or refused with an exit code; never a crash or an
// exception out of the parser. The input is the arguments, one a line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"nebula-vanguard"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    app::Options options;
    std::ostringstream info, errors;
    app::ParseOptions(static_cast<int>(args.size()), argv.data(), options, 3, info, errors);
    return 0;
}
