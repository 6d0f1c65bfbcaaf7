/*
 * Gives tests a canvas to fill from JSON, look up by name and work with pointer events. Add
 * rewrites the short source form into the one that ObjectTemplate reads, and puts the result under
 * the canvas or a given parent. Each pointer event is pushed and followed by one tick, so a test
 * can check its effect right after the call.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Orbek {

/// An engine with an empty canvas of 750 x 1334, on which design pixels are screen pixels, and a pointer to work it.
class UITest : public EngineTest {
protected:
    UITest() {
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
    }
    // Fails a test in which the engine counted an error, even if the test's own checks passed.
    void TearDown() override { EXPECT_EQ(engine.ErrorCount(), 0); }

    /// Takes a node as a template's source has it, but written in JSON.
    Node& Add(std::string_view source, Node* parent = nullptr) {
        return ObjectTemplate::FromJson(Baked(nlohmann::json::parse(source)))->Instantiate(parent ? parent : &canvas);
    }

    // The name must exist below the canvas, as the pointer found is followed at once.
    Node& At(std::string_view name) const { return *canvas.FindDescendant(name); }
    template <class T>
    T& At(std::string_view name) const {
        return *At(name).GetComponent<T>();
    }
    Rect RectOf(std::string_view name) const { return UISystem::ScreenRectOf(At(name)); }

    void Send(InputEvent event) {
        Input::Get().Push(std::move(event));
        Tick();
    }
    void Down(Vec2 point) { Send({InputEvent::Kind::PointerDown, point}); }
    void MoveTo(Vec2 point) { Send({InputEvent::Kind::PointerMove, point}); }
    void Up(Vec2 point) { Send({InputEvent::Kind::PointerUp, point}); }
    // Takes two ticks, one for the press and one for the release.
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    void Tap(std::string_view name) { Tap(RectOf(name).Center()); }

    static constexpr Vec2 Middle{375.0f, 667.0f};
    // Made once the EngineTest base is built, and before the constructor body adds components to
    // it.
    Node& canvas = Node::Create("Canvas");

private:
    // A key with a capital is a component: {"Image": {}} becomes an entry of "components" with the
    // type Image and its value as the properties. Children are rewritten in the same way, and
    // other keys are copied.
    static nlohmann::json Baked(const nlohmann::json& source) {
        auto node = nlohmann::json::object();
        for (const auto& [key, value] : source.items()) {
            if (key == "children") {
                for (const auto& child : value)
                    node[key].push_back(Baked(child));
            } else if (std::isupper(key.front())) {
                auto& components = node["components"] = node.value("components", nlohmann::json::array());
                // items() walks the keys in sorted order, so Image comes before UIRect. Inserting
                // UIRect at the front makes it the first component whatever else the node has.
                components.insert(key == "UIRect" ? components.begin() : components.end(),
                                  nlohmann::json{{"type", key}, {"properties", value}});
            } else {
                node[key] = value;
            }
        }
        return node;
    }
};

// Each of the four numbers may be off by less than 0.05, so small rounding passes: a left edge of
// 10.04 matches 10, and 10.06 does not.
inline testing::AssertionResult Covers(const Rect& rect, float left, float bottom, float width, float height) {
    const Vec4 error = glm::abs(Vec4(rect.min, rect.Size()) - Vec4(left, bottom, width, height));
    if (std::max({error.x, error.y, error.z, error.w}) < 0.05f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << rect.min.x << ", " << rect.min.y << " and measures "
                                       << rect.Width() << " x " << rect.Height();
}

} // namespace Orbek
