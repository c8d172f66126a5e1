/*
 * Builds the broom and the baton from code, and computes the baton's sounds sample by sample. Both
 * models are made of named child parts under an inactive node that hangs on the given camera node,
 * so they move with the view once they are activated. The broom uses stock primitives, while the
 * baton joins turned profiles and rounded boxes. The sounds are shaped noise, with a falling tone
 * added for the impact.
 */
#include "control/HandTools.h"

#include "core/Numbers.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "world/KitchenMeshes.h"

namespace lumora::HandTools {

using namespace engine;

namespace {

MeshRenderer& AddPart(Node& tool, const char* name, MeshPtr mesh, MaterialPtr material, Vec3 position,
                      Vec3 angles = Vec3(0), Vec3 scale = Vec3(1)) {
    return tool.CreateChild(name, position, Euler(angles), scale)
        .Add<MeshRenderer>(std::move(mesh), std::move(material));
}

/// Turns a profile of (radius, height) points about the y axis.
MeshPtr SecurityLathe(std::initializer_list<Vec2> profile, std::uint32_t sides) {
    // Each profile point becomes a ring of sides + 1 vertices, the last of which lies on the first
    // and closes the turn. Eight points with 16 sides give 136 vertices and 224 triangles. A
    // radius of 0, as at the tip of the baton, draws the ring together into a point.
    std::vector<Vec3> positions;
    for (const Vec2 point : profile) {
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            positions.emplace_back(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
        }
    }
    Triangles triangles;
    // Written as ring + 1 < size because size - 1 would wrap around for an empty profile.
    for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            // low is a vertex on this ring and high the one above it on the next. With 16 sides,
            // ring 1 and side 2 give low 19 and high 36, and so the triangles 19, 36, 20 and 20,
            // 36, 37.
            const std::uint32_t low = ring * (sides + 1) + side, high = low + sides + 1;
            // The winding relies on profiles listed from the bottom up; a reversed list would turn
            // the faces inside out.
            triangles.insert(triangles.end(), {low, high, low + 1, low + 1, high, high + 1});
        }
    }
    return MakeMesh("Geometri tongkat / lengan pengaman", std::move(positions), std::move(triangles));
}

MaterialPtr Tinted(const Material& base, const char* name, Color color) {
    // Works on a copy, so that the parts can differ in colour while the base keeps its own.
    MaterialPtr copy = base.Copy(name);
    copy->color = color;
    copy->smoothness = 0.22f;
    return copy;
}

enum class Timbre { Air, Thud };

AudioClipPtr SecuritySound(const char* name, float seconds, Timbre timbre) {
    constexpr int Rate = 22050;
    // A clip of 0.16 seconds comes to about 3528 samples.
    std::vector<float> samples(CeilToInt(seconds * Rate));
    std::uint32_t seed = 719;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A linear congruential generator. Unsigned overflow wraps by definition, and the fixed
        // seed gives the same noise on every run.
        seed = seed * 1664525 + 1013904223;
        // The shift leaves 24 bits, which a float holds exactly; dividing by their largest value
        // and rescaling gives a range of -1 to 1.
        const float noise = static_cast<float>(seed >> 8) / 16777215 * 2 - 1;
        const float time = static_cast<float>(i) / Rate, progress = time / seconds;
        const bool thud = timbre == Timbre::Thud;
        // The sine starts and ends the clip at about zero, which avoids clicks, and the
        // exponential moves the weight to the front. Halfway through, the factor is about 0.37 for
        // air and 0.08 for a thud, so the impact dies away sooner.
        const float envelope = std::sin(Pi * progress) * std::exp(-progress * (thud ? 5 : 2));
        // Since progress itself grows with time, the pitch falls twice as fast as the 45 suggests:
        // from 105 Hz at the start to 15 Hz at the end. The weights 0.8 and 0.2 add up to 1, so
        // the sum stays within -1 to 1.
        const float signal =
            thud ? 0.8f * std::sin(2 * Pi * (105 - 45 * progress) * time) + 0.2f * noise : 0.45f * noise;
        samples[i] = envelope * signal;
    }
    return MakeClip(name, Rate, samples);
}

}  // namespace

Node& BuildBroom(Node& camera) {
    Node& broom = camera.CreateChild("Sapu • animasi membersihkan");
    broom.SetActive(false);
    const auto add = [&](const char* name, Primitive shape, Vec3 position, Vec3 scale, Color color) {
        AddPart(broom, name, PrimitiveMesh(shape), MakeMaterial(name, color), position, Vec3(0), scale);
    };
    add("Gagang sapu", Primitive::Cylinder, {0, 0.06f, 0}, {0.025f, 0.48f, 0.025f}, {0.5f, 0.31f, 0.16f});
    add("Kepala sapu", Primitive::Cube, {0, -0.44f, 0}, {0.33f, 0.11f, 0.08f}, {0.73f, 0.62f, 0.33f});
    // Ten bristles stand from x -0.15 to 0.147, within the head's width of 0.33. A spacing of
    // 0.033 and a width of 0.021 leave gaps of 0.012.
    for (int i = 0; i < 10; ++i) {
        add("Serat sapu", Primitive::Cube, {-0.15f + 0.033f * i, -0.53f, 0}, {0.021f, 0.1f, 0.066f},
            {0.68f, 0.55f, 0.24f});
    }
    return broom;
}

Node& BuildBaton(Node& camera) {
    const MaterialPtr packaged = camera.GetScene().System<Resources>().LoadMaterial("VillageSurface");
    // Without the packaged material a default one serves as the base, so the baton can still be
    // built.
    const Material base = packaged ? *packaged : Material{};
    const MaterialPtr rubber = Tinted(base, "Karet tongkat pengaman", {0.105f, 0.12f, 0.13f});
    const MaterialPtr sleeve = Tinted(base, "Lengan seragam pemilik", {0.19f, 0.46f, 0.39f});
    const MaterialPtr skin = Tinted(base, "Tangan pemilik", {0.71f, 0.45f, 0.28f});

    // clang-format off
    const MeshPtr shaft = SecurityLathe({{0.025f, -0.04f}, {0.032f, 0}, {0.03f, 0.16f}, {0.043f, 0.18f},
                                         {0.034f, 0.2f}, {0.033f, 0.65f}, {0.027f, 0.69f}, {0, 0.705f}}, 16);
    // clang-format on
    const MeshPtr groove = SecurityLathe({{0.031f, 0}, {0.033f, 0.004f}, {0.031f, 0.009f}}, 16);
    const MeshPtr forearm = SecurityLathe({{0.058f, -0.32f}, {0.062f, -0.19f}, {0.046f, -0.035f}}, 12);
    const MeshPtr palm = KitchenMeshes::RoundedBox({0.088f, 0.11f, 0.075f});
    const MeshPtr finger = KitchenMeshes::RoundedBox({0.055f, 0.018f, 0.022f});

    Node& baton = camera.CreateChild("Tongkat pengaman • animasi tangan pemilik");
    baton.SetActive(false);
    AddPart(baton, "Tongkat karet beralur", shaft, rubber, Vec3(0));
    // The seven rings start at heights 0.017 to 0.131, below the collar that the shaft has around
    // 0.18.
    for (int i = 0; i < 7; ++i) AddPart(baton, "Alur pegangan tongkat", groove, rubber, {0, 0.017f + 0.019f * i, 0});
    AddPart(baton, "Lengan pemegang tongkat", forearm, sleeve, {0.035f, 0.015f, -0.07f}, {-26, 0, -8});
    AddPart(baton, "Tangan menggenggam", palm, skin, {0.016f, 0.083f, -0.015f}, {4, 0, -8});
    // The fingers sit at heights 0.041 to 0.107, beside the palm. Steps of 0.022 for a height of
    // 0.018 keep a gap of 0.004 between them.
    for (int i = 0; i < 4; ++i) AddPart(baton, "Jari menggenggam", finger, skin, {-0.01f, 0.041f + 0.022f * i, 0.026f});

    // Has to follow the last AddPart, as it reaches only the parts that exist by then.
    baton.ForEachBelow<MeshRenderer>([](MeshRenderer& part) {
        part.SetCastsShadows(false);
        part.SetReceivesShadows(false);
    });
    return baton;
}

BatonSounds MakeBatonSounds() {
    // The values fill BatonSounds by position, so their order must match whoosh, impact, grip.
    return {SecuritySound("Ayunan tongkat", 0.16f, Timbre::Air),
            SecuritySound("Benturan tongkat karet", 0.14f, Timbre::Thud),
            SecuritySound("Pegangan tongkat", 0.08f, Timbre::Air)};
}

}  // namespace lumora::HandTools
