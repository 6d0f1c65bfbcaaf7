#pragma once

namespace Orbek {

enum class AudioOutput {
    /// Nothing is decoded or mixed.
    Silent,
    /// The default sound device. Without one there is a warning, and then silence.
    Device,
    /// Mixed into memory, a tick's worth each tick: see `Audio::TakeRecording`.
    Loopback,
};

} // namespace Orbek
