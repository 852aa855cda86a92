/*
 * Loads the game's models and checks their structure, the pictures drawn from them and the
 * parser's answer to damaged files. The picture cases place a small camera, step the device and
 * read the middle pixel. The pose case works out vertex positions on the processor and compares
 * them with the bounds that the renderer reports. The damage cases change or cut the bytes of good
 * files in memory, so that nothing on disk is touched.
 */
#include <filesystem>

#include "base/random.h"
#include "engine/camera/camera.h"
#include "engine/platform/screen.h"
#include "engine/render/canopy.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/model_instance.h"
#include "support/device_test.h"

namespace Quorvane {
namespace {

using ModelTest = Testing::DeviceTest;

TEST_F(ModelTest, EveryModelOfTheGameLoads) {
    const std::filesystem::path folder = Service<Content>().Folder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "models")) {
        if (entry.path().extension() != ".glb") continue;
        // Assets are named by their path within the content folder, while the iterator gives whole
        // paths.
        EXPECT_FALSE(LoadAsset<Model>(relative(entry.path(), folder)).nodes.empty()) << entry.path();
    }
}

TEST_F(ModelTest, ACharacterKeepsItsRightHandOnItsRightAndWearsAnyArmour) {
    Object& character = AddModel(app.scenes.Root(), "models/characters/altans.glb");
    // The character is not turned, so its right is +x; a mirrored import would give a negative x
    // here.
    EXPECT_GT(character.Find("HandR")->Position().x, 0.1f);
    EXPECT_NEAR(CombinedBounds(character).Size().y, 2.1f, 0.3f);

    const MeshRenderer& helmet = AddModelPart(character, "models/armour/ranger.glb", "Helmet");
    // The helmet comes from another file but must hang on the character's own bones, or it would
    // not move with them.
    EXPECT_THAT(helmet.Bones(), testing::Contains(character.Find("Skull")));
    // The first has no bones to fit the part to, and the second asks for a part that the file
    // lacks.
    EXPECT_THROW(AddModelPart(CreateObject("Boneless"), "models/armour/ranger.glb", "Helmet"), ContentError);
    EXPECT_THROW(AddModelPart(character, "models/armour/ranger.glb", "Wings"), ContentError);
}

// A camera for a small picture, on blue.
Camera& AddSmallCamera() {
    Service<Screen>().size = {64, 64};
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.background = Background::Colour;
    camera.backgroundColour = {0, 0, 1};
    return camera;
}

// A wall can squeeze the camera into the head of the character that it follows, which must not then fill the picture.
TEST_F(ModelTest, AFigureRightBeforeTheLensIsClippedAway) {
    Object& character = AddModel(app.scenes.Root(), "models/characters/altans.glb");
    Camera& camera = AddSmallCamera();
    const auto seenFrom = [&](float metresBehind) {
        // The camera stands 1.3 m up and behind the figure. The background has no red, so a high
        // red value means that the figure is seen, and a low one that it is cut away.
        camera.GetObject().SetPosition(character.Position() + Vec3(0, 1.3f, -metresBehind));
        Step();
        return device.TakePicture().At(32, 32);
    };
    EXPECT_GT(seenFrom(2).r, 100);
    EXPECT_LT(seenFrom(0.45f).r, 30);
}

// Eight green faces round `centre`, each with corners of its own, as a file stores flat faces.
void AddOctahedron(Mesh& mesh, Vec3 centre) {
    // The three signs choose one face, whose corners lie on the three axes. Eight faces of three
    // corners give 24 vertices, none of them shared.
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                for (const Vec3 corner : {Vec3(x, 0, 0), Vec3(0, y, 0), Vec3(0, 0, z)}) {
                    // The size is read before the vertex is added, which makes it that vertex's
                    // own index.
                    mesh.indices[0].push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
                    mesh.vertices.push_back({centre + corner, {0, 127, 0, 0}, {0, 0xFFFF, 0, 0xFFFF}});
                }
            }
        }
    }
    mesh.bounds.Add(centre - 1.f);
    mesh.bounds.Add(centre + 1.f);
}

// Two clumps of a crown, side by side, drawn as scenery: the one that the camera comes under shrinks away.
TEST_F(ModelTest, APieceOfCanopyGivesWayToTheCameraAndNoOtherDoes) {
    Mesh crown;
    AddOctahedron(crown, {0, 0, 10});
    AddOctahedron(crown, {3, 0, 10});
    MarkCanopy(crown, crown.indices[0]);
    // The first 24 vertices belong to the first clump. Each vertex carries the centre of its own
    // clump in tenths: {3, 0, 10} becomes 30, 0, 100.
    for (std::size_t i = 0; i < crown.vertices.size(); ++i) {
        EXPECT_EQ(crown.vertices[i].canopy, i < 24 ? glm::i16vec4(0, 0, 100, 11) : glm::i16vec4(30, 0, 100, 11)) << i;
    }

    CreateObject("Crown").Add<MeshRenderer>(crown).isScenery = true;
    Camera& camera = AddSmallCamera();
    const auto greenSeenFrom = [&](Vec3 eye, Vec3 target) {
        camera.GetObject().SetPosition(eye);
        camera.GetObject().LookAt(target);
        Step();
        return device.TakePicture().At(32, 32).g > 100;
    };
    // Seen from 10 m away the first clump is there. From 1.2 m below its middle it is gone, yet
    // from that same place its neighbour, some 3.2 m off, is still drawn.
    EXPECT_TRUE(greenSeenFrom({0, 0, 0}, {0, 0, 10}));
    EXPECT_FALSE(greenSeenFrom({0, -1.2f, 10}, {0, 0, 10}));
    EXPECT_TRUE(greenSeenFrom({0, -1.2f, 10}, {3, 0, 10}));
}

// Each vertex is placed as the shader places it, between its two heaviest bones.
Vec3 Skinned(const MeshRenderer& renderer, const Vertex& vertex) {
    // A vertex's bone number indexes two parallel lists: the scene objects that move, and the
    // mesh's matrices that take a point from mesh space into the bone's space.
    const auto placed = [&](int slot) {
        const int bone = vertex.bones[slot];
        return Vec3(renderer.Bones()[bone]->WorldMatrix() * renderer.mesh.bones[bone].fromMesh *
                    Vec4(vertex.position, 1));
    };
    // Weights are bytes, and the first bone gets what the second leaves, so the two sum to 1: a
    // second weight of 51 gives 0.2 and 0.8.
    const float second = static_cast<float>(vertex.weights[1]) / 255;
    return placed(0) * (1 - second) + placed(1) * second;
}

TEST_F(ModelTest, ASkinnedMeshStaysWithinItsReachInAnyPose) {
    Object& character = AddModel(app.scenes.Root(), "models/characters/altans.glb");
    // Away from the origin, so that bounds which forgot the object's own place would fail.
    character.SetPosition({4, 1, -2});
    std::vector<const MeshRenderer*> parts{&AddModelPart(character, "models/armour/ranger.glb", "Helmet")};
    for (const MeshRenderer* part : character.GetAllInChildren<MeshRenderer>()) parts.push_back(part);

    // A fixed seed gives the same poses in each run, so a failure can be repeated.
    Random random(7);
    for (int pose = 0; pose < 4; ++pose) {
        // All parts are posed before the first is measured, because parts can share bones: a turn
        // made later would move a part already checked.
        for (const MeshRenderer* part : parts) {
            for (const auto& bone : part->Bones()) {
                const Vec3 turn{random.Range(-90.f, 90.f), random.Range(-90.f, 90.f), random.Range(-90.f, 90.f)};
                bone->SetLocalRotation(Quat(glm::radians(turn)));
            }
        }
        for (const MeshRenderer* part : parts) {
            const Bounds reach = ReachOf(*part);
            for (const Vertex& vertex : part->mesh.vertices) {
                const Vec3 point = Skinned(*part, vertex);
                // A millimetre is allowed for rounding.
                ASSERT_TRUE(glm::all(glm::lessThanEqual(reach.min - 1e-3f, point)) &&
                            glm::all(glm::lessThanEqual(point, reach.max + 1e-3f)))
                    << part->GetObject().name << " in pose " << pose;
            }
        }
    }
}

TEST_F(ModelTest, ADamagedFileGivesAnErrorThatNamesIt) {
    const auto namesTheFile = testing::ThrowsMessage<ContentError>(testing::HasSubstr("broken.glb"));
    EXPECT_THAT([] { LoadAsset<Model>("models/broken.glb"); }, namesTheFile);

    const std::string whole = Service<Content>().Read("models/projectiles/bullet.glb");
    // Tries every length up to 40 bytes, then every 53rd. The whole file is left out, as it would
    // parse.
    for (std::size_t length = 0; length < whole.size(); length += length < 40 ? 1 : 53) {
        EXPECT_THAT([&] { Model::Parse(whole.substr(0, length), "broken.glb"); }, namesTheFile) << length;
    }
}

// Changing digits keeps the JSON well formed, and so reaches the counts, offsets and indices.
TEST_F(ModelTest, WrongNumbersInAFileAreRefusedOrHarmless) {
    int refused = 0;
    for (const auto& [path, tries] :
         {std::pair{"weapons/dagger", 400}, {"armour/ranger", 150}, {"characters/skeleton", 6}}) {
        const std::string whole = Service<Content>().Read(fmt::format("models/{}.glb", path));
        // The length is given because the marker ends in a zero byte, which would otherwise be
        // taken for the end of the string. It heads the binary part that follows the JSON.
        const int jsonEnd = static_cast<int>(whole.find(std::string_view("BIN\0", 4)));
        for (int i = 0; i < tries; ++i) {
            std::string bytes = whole;
            for (int change = 0; change < 3; ++change) {
                // Starts at a random place and changes the next digit from there.
                bytes[bytes.find_first_of("0123456789", Chance().Range(0, jsonEnd))] = Chance().Pick("0123456789-");
            }
            try {
                for (const Model::Node& node : Model::Parse(bytes, "broken.glb").nodes) {
                    if (!node.mesh) continue;
                    // A file that still parses must not hold an index past its vertices, which
                    // drawing would follow out of the buffer.
                    ASSERT_THAT(node.mesh->Indices(Finish::Solid),
                                testing::Each(testing::Lt(node.mesh->vertices.size())));
                }
            } catch (const ContentError&) {
                ++refused;
            }
        }
    }
    // Of 556 tries more than 100 must be refused, which shows that the changes do reach the
    // parser's checks.
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace Quorvane
