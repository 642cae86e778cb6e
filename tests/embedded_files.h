// Files compiled into a test program (brindlework_embed_files in tools/testing.cmake).
#pragma once
#include <span>
#include <string_view>

struct EmbeddedFile {
    std::string_view name; // the file's name, without its folder
    std::string_view bytes;
};
