// What is wrong in a content file, and where: the file, the place inside it (a
// JSON pointer and its line) and what.
#pragma once

#include <string>

namespace content {

struct ContentError {
    std::string file;
    std::string place;  // "/waves/2/speed (line 14)"
    std::string what;
    std::string Describe() const { return file + ": " + place + ": " + what; }
};

}  // namespace content
