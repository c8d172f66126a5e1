/*
 * Loads models, pictures, sounds and records from a pack folder written afresh for each test, and
 * checks what comes out and how many warnings are logged. A small skinned glTF model is kept as
 * JSON text; ArmFile packs it with its binary data into a GLB file, and ArmWith does so after
 * swapping pieces of the text, which yields the damaged variants. Loads of damaged files are
 * repeated, because the warning must come once and not at each request.
 */
#include "engine/assets/Resources.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lumora::engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// One triangle on a joint at glTF's x = 1, which a clip turns a quarter about y in a second.
constexpr std::string_view ArmJson = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Arm","children":[1,2],"extras":{"components":{"Tag":{"level":3},"Unknown":{}},
          "colliders":[{"type":"box","center":[-1,2,0.5],"size":[1,1.5,2],"trigger":true}]}},
         {"name":"Elbow","translation":[1,0,0]},{"name":"Skin","mesh":0,"skin":0}],
"meshes":[{"primitives":[{"material":0,"attributes":{"POSITION":0,"TEXCOORD_0":1,"JOINTS_0":2,"WEIGHTS_0":3}}]}],
"skins":[{"joints":[1],"inverseBindMatrices":4}],
"animations":[{"name":"wave","samplers":[{"input":5,"output":6}],
               "channels":[{"sampler":0,"target":{"node":1,"path":"rotation"}}]}],
"materials":[{"name":"Paint","pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
"textures":[{"source":0}],"images":[{"uri":"../Palette.png"}],
"accessors":[{"bufferView":0,"byteOffset":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC2"},
             {"bufferView":0,"byteOffset":60,"componentType":5121,"count":3,"type":"VEC4"},
             {"bufferView":0,"byteOffset":72,"componentType":5126,"count":3,"type":"VEC4"},
             {"bufferView":0,"byteOffset":120,"componentType":5126,"count":1,"type":"MAT4"},
             {"bufferView":0,"byteOffset":184,"componentType":5126,"count":2,"type":"SCALAR"},
             {"bufferView":0,"byteOffset":192,"componentType":5126,"count":2,"type":"VEC4"}],
"bufferViews":[{"buffer":0,"byteLength":224}],"buffers":[{"byteLength":224}]})";

template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string ArmFile(std::string json = std::string(ArmJson)) {
    // The pieces must keep the order and sizes that the accessors name: positions at 0, uvs at 36,
    // joints at 60, weights at 72, the bind matrix at 120, key times at 184 and rotations at 192,
    // ending at 224.
    const std::string binary = BytesOf<float>({1, 0, 0, 2, 0, 0, 1, 1, 0}) +                        // facing +z
                               BytesOf<float>({0, 0, 1, 0, 0, 1}) + std::string(12, '\0') +         // uvs, joints
                               BytesOf<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +               // weights
                               BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}) +  // bind pose
                               BytesOf<float>({0, 1, 0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f});    // keys
    // GLB chunks are aligned to 4 bytes, and JSON is padded with blanks: 13 would become 16. The
    // binary part, 224 bytes, needs none.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto size = [](std::size_t bytes) { return BytesOf({static_cast<std::uint32_t>(bytes)}); };
    // The 28 bytes are the file header's 12 and two chunk headers of 8. BIN is given its length of
    // 4 to keep its closing zero byte.
    return "glTF" + size(2) + size(28 + json.size() + binary.size()) + size(json.size()) + "JSON" + json +
           size(binary.size()) + std::string("BIN\0", 4) + binary;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

using Change = std::pair<std::string_view, std::string>;

std::string ArmWith(std::initializer_list<Change> changes) {
    std::string json(ArmJson);
    // Replaces the first occurrence, so "count":3 changes the positions' accessor. The original
    // must occur in the text: otherwise find gives npos and replace throws.
    for (const auto& [original, replacement] : changes) json.replace(json.find(original), original.size(), replacement);
    return ArmFile(json);
}

std::string ArmWith(std::string_view original, std::string replacement) {
    return ArmWith({{original, std::move(replacement)}});
}

struct Catalogue {
    std::vector<std::string> houses;
    LUMORA_JSON_FIELDS(houses)
};

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        std::filesystem::create_directories(folder / "pack/Models");
        Write("Palette.png", EncodePng(Bitmap(2, 4)));
        Write("Models/Arm.glb", ArmFile());
    }

    void Write(const std::string& file, std::string_view bytes) { WriteFile(folder / "pack" / file, bytes); }

    test::TempFolder folder;
    test::LogCapture log;
    Resources resources{folder / "pack"};
    Scene scene;
};

TEST_F(ResourcesTest, SkinnedModelIsMirroredIntoGameSpaceAndPlaysItsClip) {
    const ModelPtr model = resources.LoadModel("Models/Arm");
    ASSERT_TRUE(model);
    const auto* skin = model->Instantiate(scene.Root(), {0, 10, 0}).GetBelow<SkinnedMeshRenderer>();
    const MeshData& data = skin->GetMesh()->Data();
    const auto corner = [&](int i) { return data.positions[data.subMeshes[0][i]]; };
    // Mirroring negates x, which turns the triangle's winding over, so its corners must be
    // reordered to keep it facing forward. The v coordinate is turned over too: 0 becomes 1.
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), Axis::Forward);
    EXPECT_EQ(data.uvs[0], Vec2(0, 1));

    const auto tip = [&] { return TransformPoint(skin->SkinMatrix(0), data.positions[1]); };
    EXPECT_LT(Distance(tip(), {-2, 10, 0}), 1e-4);
    // Two quarter seconds give half of the quarter turn, 45 degrees: the unit between elbow and
    // tip becomes 0.7071 along both x and z.
    scene.Step(0.25f);
    scene.Step(0.25f);
    EXPECT_LT(Distance(tip(), {-1 - 0.7071f, 10, -0.7071f}), 1e-3);
}

TEST_F(ResourcesTest, ExtrasGiveCollidersAndTheComponentsThatTheSceneKnows) {
    std::int64_t level = 0;
    // Registered before the model is loaded and placed, so that Tag finds its handler. Unknown has
    // none and is passed over silently.
    scene.System<ModelComponents>().Register(
        "Tag", [&](Node&, const Json& settings) { level = settings.Find("level")->AsInteger(); });
    const auto* box = resources.LoadModel("Models/Arm")->Instantiate(scene.Root()).Get<BoxCollider>();

    ASSERT_TRUE(box);
    // As written in the file: unlike the vertices, colliders are not mirrored.
    EXPECT_EQ(box->Center(), Vec3(-1, 2, 0.5f));
    EXPECT_EQ(box->Size(), Vec3(1, 1.5f, 2));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(level, 3);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(ResourcesTest, ModelsShareMaterialsByNameAndPicturesByPath) {
    // The same bytes under another path, so the material the two share must be matched by name.
    // Node 2 carries the mesh.
    Write("Models/Other.glb", ArmFile());
    const MaterialPtr paint = resources.LoadModel("Models/Arm")->nodes[2].materials[0];
    EXPECT_EQ(resources.LoadModel("Models/Other")->nodes[2].materials[0], paint);
    ASSERT_TRUE(paint->baseMap);
    EXPECT_EQ(paint->baseMap, resources.LoadTexture("Palette"));
}

TEST_F(ResourcesTest, WhatIsMissingOrOutsideThePackIsNothingWithoutAWord) {
    // Exists beside the pack, so getting nothing for it shows a refused path and not a missing
    // file.
    WriteFile(folder / "Secret.json", "{}");
    for (const std::string& path :
         {std::string("Absent"), std::string(), std::string("Models/../../Secret"), (folder / "Secret").string()}) {
        EXPECT_FALSE(resources.LoadJson(path)) << path;
        EXPECT_FALSE(resources.LoadModel(path) || resources.LoadTexture(path) || resources.LoadMaterial(path));
    }
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(ResourcesTest, DamagedPictureMaterialAndCatalogueEachWarnOnce) {
    // A PNG's signature and header chunk fill 33 bytes, so 45 keeps the dimensions readable and
    // loses picture data.
    Write("Cut.png", EncodePng(Bitmap(8, 8)).substr(0, 45));
    Write("Paint.json", R"({"name": )");
    Write("Art.json", R"({"houses": 5})");
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(resources.LoadTexture("Cut"));
        EXPECT_FALSE(resources.LoadMaterial("Paint"));
        EXPECT_FALSE(resources.LoadRecord<Catalogue>("Art"));
    }
    EXPECT_THAT(log.warnings, SizeIs(3));
}

TEST_F(ResourcesTest, ASoundOrAFontPastItsSizeLimitIsDamagedWithOneWarning) {
    const auto word = [](std::uint32_t value) { return BytesOf({value}); };
    const std::size_t longest = Resources::SizeLimit(".wav") + 1;
    // Silence in 8 bits at 8 kHz, a whole file at any length.
    Write("Long.wav", "RIFF" + word(longest - 8) + "WAVEfmt " + word(16) + BytesOf<std::uint16_t>({1, 1}) + word(8000) +
                          word(8000) + BytesOf<std::uint16_t>({1, 8}) + "data" + word(longest - 44));
    // Grows the 44 header bytes to the length they declare, leaving the size limit as the sole
    // reason to refuse.
    std::filesystem::resize_file(folder / "pack/Long.wav", longest);
    Write("Large.ttf", "");
    std::filesystem::resize_file(folder / "pack/Large.ttf", Resources::SizeLimit(".ttf") + 1);
    // Accepts whatever bytes it is given, so a refusal comes from the limit, not the decoder.
    const auto size = [](const std::string& bytes) { return std::optional(bytes.size()); };
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(resources.LoadClip("Long"));
        EXPECT_FALSE(resources.Decode("Large", ".ttf", size));
    }
    EXPECT_THAT(log.warnings, SizeIs(2));
}

TEST_F(ResourcesTest, DamagedModelWarnsOnceAndGivesNothing) {
    const std::string whole = ArmFile();
    // After the empty file come one cut inside the JSON chunk's header (12 + 3 bytes) and one 4
    // bytes short. Child 0 makes a node its own child; dropping child 1 takes the joint out of the
    // scene. Accessor 3 holds float vectors, which cannot be indices, and has 3 entries for 2
    // keys. 200 positions need 2400 bytes of 224. The offset 2^64 - 16 plus 24 bytes wraps to 8,
    // which a plain sum would let pass. 1e300 does not fit a float, and 100,000 nested brackets
    // could exhaust a recursive parser's stack.
    const std::string cases[] = {
        "",
        whole.substr(0, 15),
        whole.substr(0, whole.size() - 4),
        ArmWith(R"("children":[1,2])", R"("children":[1,2,0])"),
        ArmWith(R"("children":[1,2])", R"("children":[2])"),
        ArmWith(R"("POSITION":0)", R"("POSITION":99)"),
        ArmWith(R"("material":0)", R"("material":0,"indices":3)"),
        ArmWith(R"("count":3)", R"("count":200)"),
        ArmWith(R"("byteOffset":36)", R"("byteOffset":18446744073709551600)"),
        ArmWith(R"("buffer":0,"byteLength":224)", R"("buffer":0,"byteLength":9224)"),
        ArmWith(R"("joints":[1])", R"("joints":[])"),
        ArmWith(R"("output":6)", R"("output":3)"),
        ArmWith(R"("size":[1,1.5,2])", R"("size":[1])"),
        ArmWith(R"("translation":[1,0,0])", R"("translation":[1e300,0,0])"),
        ArmWith(R"("Unknown":{})", R"("Unknown":)" + std::string(100'000, '[') + std::string(100'000, ']')),
        // Out of all proportion: each of these would break whatever the game built with it.
        ArmWith(R"("name":"Elbow",)", R"("name":"Elbow","scale":[1e20,1e20,1e20],)"),
        ArmWith(R"("translation":[1,0,0])", R"("translation":[2500,0,0])"),
        ArmWith(R"("name":"Skin",)", R"("name":"Skin","matrix":[1e20,0,0,0,0,1e20,0,0,0,0,1,0,0,0,0,1],)"),
        ArmWith(R"("size":[1,1.5,2])", R"("size":[60,60,60])"),
        ArmWith(R"("center":[-1,2,0.5])", R"("center":[-1,40,0.5])"),
        ArmWith(R"("size":[1,1.5,2])", R"("size":[1,-1.5,2])"),
        ArmWith(R"("type":"box",)", R"("type":"capsule","radius":30,)"),
        ArmWith(R"("colliders":[)", R"("colliders":[)" + Repeated(R"({"type":"box","size":[0.1,0.1,0.1]},)", 256)),
    };
    // Warnings pile up over the loop, so after case i there must be i + 1. The second load runs
    // since the first gives null, and it must add none.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = "Models/Damaged" + std::to_string(i);
        Write(path + ".glb", cases[i]);
        EXPECT_FALSE(resources.LoadModel(path) || resources.LoadModel(path)) << path;
        ASSERT_THAT(log.warnings, SizeIs(i + 1));
    }
}

// View 1 covers the buffer's first 16 bytes, which are vertex positions and no PNG. A bad picture
// costs the model just its texture: the mesh is still there.
TEST_F(ResourcesTest, PicturesInsideAModelThatAreNotPngLeaveItPlainWithOneWarning) {
    // A JPEG picture would begin with these bytes.
    Write("Models/Photo.glb",
          ArmWith({{R"("images":[{"uri":"../Palette.png"}])",
                    R"("images":[{"bufferView":1,"mimeType":"image/jpeg","name":"Photo"}])"},
                   {R"("bufferViews":[{"buffer":0,"byteLength":224}])",
                    R"("bufferViews":[{"buffer":0,"byteLength":224},{"buffer":0,"byteOffset":0,"byteLength":16}])"}}));
    for (int round = 0; round < 2; ++round) {
        const ModelPtr model = resources.LoadModel("Models/Photo");
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->nodes[2].materials[0]->baseMap);
        EXPECT_TRUE(model->nodes[2].mesh);
    }
    EXPECT_THAT(log.warnings, SizeIs(1));
}

}  // namespace
}  // namespace lumora::engine
