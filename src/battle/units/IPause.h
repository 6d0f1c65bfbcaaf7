#pragma once

namespace Orbek {

/// How the battle's controller sets the pace of everything on the field.
class IPause {
public:
    virtual void Pause() = 0;
    virtual void Resume(float speedUpMulti) = 0;
    /// Changes the speed without ending a pause.
    virtual void SpeedUp(float speedUpMulti) = 0;

protected:
    virtual ~IPause() = default;
};

} // namespace Orbek
