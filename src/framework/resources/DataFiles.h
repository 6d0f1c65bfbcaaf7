#pragma once

#include "engine/platform/Assets.h"

#include <optional>
#include <string>

namespace Orbek {

/// The data tables and the configuration, which refer to each other, and so give way to the shipped ones as one set
/// when the game refuses a release's. Those who read them read through `Source`; whoever checks the set as a whole asks
/// `Refusal` and `FromUpdate`, and starts the set again on the shipped files alone.
class DataFiles {
public:
    /// Hands out the files of the set, which are an update's only until the set has given way.
    AssetSource Source(std::string assetPath) const { return AssetSource(std::move(assetPath), shippedOnly); }

    /// Says that a file of the set has been read through `files`.
    void Read(const AssetSource& files) { fromUpdate = fromUpdate || files.HandedOutUpdate(); }
    /// Whether a file of the set came from an update; the set can then give way.
    bool FromUpdate() const { return fromUpdate; }

    /// Keeps the first reason for which a file of an update was refused.
    void Refuse(std::string reason) {
        fromUpdate = true;
        if (!refusal)
            refusal = std::move(reason);
    }
    const std::optional<std::string>& Refusal() const { return refusal; }

    /// From now on only the shipped files are handed out.
    void GiveWay() {
        shippedOnly = true;
        fromUpdate = false;
        refusal.reset();
    }
    bool ShippedOnly() const { return shippedOnly; }

private:
    bool shippedOnly = false;
    bool fromUpdate = false;
    std::optional<std::string> refusal;
};

} // namespace Orbek
