// SharedLibrary: an SDL companion library (SDL_mixer, SDL_ttf, SDL_image)
// loaded when it is first needed rather than linked. Every linked library is
// loaded before main and searched for each symbol the video driver binds while
// the window opens, so a library the first frame does not need costs the
// first frame twice.
//
//   std::string error;
//   auto mixer = SharedLibrary::OpenSdlCompanion("SDL2_mixer", error);  // null: see error
//   decltype(&Mix_OpenAudioDevice) open = nullptr;
//   if (mixer && mixer->Bind(open, "Mix_OpenAudioDevice")) open(...);
//
// Functions bound stay valid while the SharedLibrary lives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SharedLibrary {
public:
    // The library by its SDL name ("SDL2_mixer"), under its file name on this
    // system; nullptr with the loader's reason in `error` when it is not there.
    static std::unique_ptr<SharedLibrary> OpenSdlCompanion(std::string_view name, std::string& error);

    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Points `function` at the library's `symbol`; false, with `function`
    // null, when the library has no such symbol.
    template <typename Function>
    bool Bind(Function*& function, const char* symbol) const {
        function = reinterpret_cast<Function*>(Find(symbol));
        return function != nullptr;
    }

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* Find(const char* symbol) const;

    void* handle_;
};

}  // namespace engine
