#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Orbek {

class AssetSource;

/// A sound asset. Loading reads only the file's header; its samples are decoded when it is first heard.
struct AudioClip {
    static std::shared_ptr<AudioClip> Load(AssetSource& files);

    std::filesystem::path file;
    float seconds = 0.0f;
};

} // namespace Orbek
