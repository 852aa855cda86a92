/*
 * Finds a level's marks by their node names and turns camera marks into viewpoints, with the field
 * of view read from the mark's extras.
 */
#include "match/world/map.h"

#include "engine/render/model_instance.h"

namespace Quorvane::Vantrel {

Map& Map::Load(Object& parent, std::string_view name) {
    return AddScenery(parent, fmt::format("models/maps/{}.glb", name)).Add<Map>();
}

Object& Map::Mark(std::string_view name) const {
    // The model is asked first because GetNode throws on an unknown name, where Find alone would
    // give null.
    return *GetObject().Find(GetObject().Get<ModelInstance>()->model.GetNode(name).name);
}

std::vector<Object*> Map::Marks(std::string_view kind) const {
    // The count so far is the next number to look for, so a gap ends the list: Prop_0, Prop_1 and
    // Prop_3 give two marks.
    std::vector<Object*> marks;
    while (Object* mark = GetObject().Find(fmt::format("{}_{}", kind, marks.size()))) marks.push_back(mark);
    return marks;
}

Viewpoint Map::ViewFrom(std::string_view mark) const {
    const Object& object = Mark(mark);
    return {object.Position(), object.Rotation(), ExtrasOf(object)["fov"].As<float>()};
}

std::vector<Viewpoint> Map::Flyover() const {
    std::vector<Viewpoint> stops;
    for (const Object* mark : Marks("Camera_Flyover")) stops.push_back(ViewFrom(mark->name));
    return stops;
}

}  // namespace Quorvane::Vantrel
