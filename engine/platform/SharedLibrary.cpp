#include "engine/platform/SharedLibrary.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::OpenSdlCompanion(std::string_view name, std::string& error) {
    // The names SDL's libraries are installed under on Linux, Android, Windows and macOS.
    const std::string base(name);
    const std::string files[] = {"lib" + base + "-2.0.so.0", "lib" + base + ".so", base + ".dll",
                                 "lib" + base + "-2.0.0.dylib"};
    for (const std::string& file : files) {
        if (void* handle = SDL_LoadObject(file.c_str())) {
            log::Debug("loaded {}", file);
            return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
        }
        if (&file == &files[0]) error = SDL_GetError();  // the Linux name: the likeliest to explain
    }
    return nullptr;
}

SharedLibrary::~SharedLibrary() { SDL_UnloadObject(handle_); }

void* SharedLibrary::Find(const char* symbol) const { return SDL_LoadFunction(handle_, symbol); }

}  // namespace engine
