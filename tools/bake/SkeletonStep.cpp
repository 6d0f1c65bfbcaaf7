/*
 * Turns each skeleton source into one JSON output, checking it on the way. Bake parses the file
 * into a tree of values, then goes through bones, slots and animations in that order, because
 * slots name bones and animations name both. The names gathered on the way are the state that the
 * later checks consult. Sprite names are replaced inside the tree, which is why it is written out
 * after the checks. Guard wraps each part on its own, so a fault in one does not hide those in the
 * next.
 */
#include "bake/Catalogue.h"
#include "bake/Steps.h"
#include "bake/Value.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orbek::Bake {

namespace {

// Three directions combine with six curves, as in "InOutSine"; elastic and bounce exist only with
// "Out".
bool IsEase(std::string_view name) {
    for (const std::string direction : {"In", "Out", "InOut"}) {
        for (const char* curve : {"Sine", "Quad", "Cubic", "Quart", "Expo", "Back"}) {
            if (name == direction + curve)
                return true;
        }
    }
    return name == "Linear" || name == "Step" || name == "OutElastic" || name == "OutBounce";
}

/// Checks a skeleton's tree and rewrites its sprites in place.
class SkeletonBaker {
public:
    explicit SkeletonBaker(JobContext& jobContext) : context(jobContext) {}

    void Bake(const SourceFile& file) {
        Value skeleton = Value::Parse(file);
        skeleton.ExpectOnlyKeys({"atlas", "bones", "slots", "animations"});
        // Needed before the slots are read: CheckProperty puts it in front of a sprite name
        // without '/'.
        atlas = skeleton["atlas"].text;
        for (Value& bone : PartsOf(skeleton, "bones", Value::Kind::List))
            context.diagnostics.Guard([&] { AddBone(bone); });
        for (Value& slot : PartsOf(skeleton, "slots", Value::Kind::List))
            context.diagnostics.Guard([&] { AddSlot(slot); });
        for (Value& animation : PartsOf(skeleton, "animations", Value::Kind::Map))
            context.diagnostics.Guard([&] { CheckAnimation(animation); });
        context.outputs[SkeletonOutput(NameBelowTopFolder(file))] = skeleton.ToJson();
    }

private:
    using Names = std::set<std::string>;

    // A missing section gives an empty span, so each is optional. The span refers to the owner's
    // own values, and edits made through it reach the JSON.
    static std::span<Value> PartsOf(Value& owner, std::string_view key, Value::Kind kind) {
        Value* field = owner.Find(key);
        if (!field)
            return {};
        return kind == Value::Kind::List ? field->Items() : field->Fields();
    }

    static void Declare(Names& names, std::string_view noun, const Value& name) {
        if (!names.insert(name.Text()).second)
            name.Fail(fmt::format("there is already a {} '{}'", noun, name.Text()));
    }

    void ExpectKnown(const Names& names, std::string_view noun, const std::string& name, const Location& where) {
        if (!names.contains(name))
            context.diagnostics.Error(where, fmt::format("there is no {} '{}'", noun, name));
    }

    void AddBone(Value& bone) {
        // Checked before the bone's own name is declared, so a parent must stand earlier in the
        // list: a bone cannot be its own parent, and no cycle can pass.
        if (const Value& parent = bone["parent"])
            ExpectKnown(bones, "earlier bone", parent.Text(), parent.where);
        // Declared before its properties are checked, so a bad "pos" does not make the slots on
        // this bone report it as unknown.
        Declare(bones, "bone", bone.Require("name"));
        bone.ExpectOnlyKeys({"name", "parent", "pos", "angle", "scale"});
        for (Value& field : bone.Fields())
            CheckProperty(field.key, field);
    }

    void AddSlot(Value& slot) {
        Declare(slots, "slot", slot.Require("name"));
        ExpectKnown(bones, "bone", slot.Require("bone").Text(), slot["bone"].where);
        slot.ExpectOnlyKeys({"name", "bone", "sprite", "pos", "angle", "scale", "color", "alpha"});
        for (Value& field : slot.Fields())
            CheckProperty(field.key, field);
    }

    /// A value of the setup pose or of a key.
    void CheckProperty(std::string_view property, Value& value) {
        // A scale is one number or a pair. Keys such as "name" or "parent" match no branch and
        // pass.
        if (property == "pos" || (property == "scale" && !value.IsScalar())) {
            value.ExpectPair();
        } else if (property == "angle" || property == "scale" || property == "alpha") {
            value.AsNumber();
        } else if (property == "color") {
            value.ExpectColor();
        } else if (property == "sprite" && value && !value.Text().empty()) {
            // With the atlas "Hero", "arm" becomes "Hero/arm", while "Fx/spark" stays as it is. An
            // empty sprite never gets here.
            const std::string name = value.text.find('/') == std::string::npos ? atlas + '/' + value.text : value.text;
            value.Rewrite(context.catalogue->Resolve(Reference::Sprite, name, value.where, context.diagnostics));
        }
    }

    void CheckAnimation(Value& animation) {
        animation.ExpectOnlyKeys({"duration", "bones", "slots", "events"});
        const double duration = animation.Require("duration").AsNumber();
        if (duration < 0)
            animation["duration"].Fail("a duration cannot be negative");
        for (Value& tracks : PartsOf(animation, "bones", Value::Kind::Map)) {
            ExpectKnown(bones, "bone", tracks.key, tracks.where);
            CheckTracks(tracks, {"pos", "angle", "scale"}, duration);
        }
        for (Value& tracks : PartsOf(animation, "slots", Value::Kind::Map)) {
            ExpectKnown(slots, "slot", tracks.key, tracks.where);
            CheckTracks(tracks, {"alpha", "color", "sprite"}, duration);
        }
        for (const Value& event : animation["events"].Items()) {
            if (event.Items().size() != 2 || !event.parts[1].IsScalar())
                event.Fail("an event is [time, name]");
        }
        CheckTimes(animation["events"], duration);
    }

    void CheckTracks(Value& tracks, std::initializer_list<std::string_view> properties, double duration) {
        tracks.ExpectOnlyKeys(properties);
        for (Value& track : tracks.Fields()) {
            context.diagnostics.Guard([&] {
                if (track.Items().empty())
                    track.Fail("a track needs a key");
                for (Value& key : track.Items())
                    CheckKey(track.key, key);
                // Comes after CheckKey, which makes sure that a key has a first item to read a
                // time from.
                CheckTimes(track, duration);
            });
        }
    }

    void CheckKey(std::string_view property, Value& key) {
        const std::span<Value> items = key.Items();
        if (items.size() != 2 && items.size() != 3)
            key.Fail("a key is [time, value] or [time, value, ease]");
        CheckProperty(property, items[1]);
        if (items.size() == 3 && !IsEase(items[2].Text()))
            items[2].Fail(fmt::format("there is no ease '{}'", items[2].Text()));
    }

    // Times may repeat but not fall, and since the first is held against 0, a negative one is
    // refused too. With duration 1, the times 0, 0.5, 0.5 and 1 pass, while 0.4 after 0.5 does
    // not.
    static void CheckTimes(const Value& keys, double duration) {
        double previous = 0;
        for (const Value& key : keys.Items()) {
            const double time = key.parts[0].AsNumber();
            if (time < previous)
                key.Fail(fmt::format("time {} is out of order: it comes after {}", time, previous));
            if (time > duration)
                key.Fail(fmt::format("time {} is past the duration, {}", time, duration));
            previous = time;
        }
    }

    JobContext& context;
    std::string atlas;
    Names bones;
    Names slots;
};

} // namespace

// The jobs keep pointers into the tree, which must outlive them. Each run makes a new
// SkeletonBaker, so names do not carry over from one skeleton to another.
std::vector<Job> PlanSkeletons(const SourceTree& sources) {
    std::vector<Job> jobs;
    for (const SourceFile* file : sources.List("skeletons/", ".yaml")) {
        jobs.push_back(
            {.name = file->path, .inputs = {file->path}, .checksReferences = true, .run = [file](JobContext& context) {
                 SkeletonBaker(context).Bake(*file);
             }});
    }
    return jobs;
}

} // namespace Orbek::Bake
