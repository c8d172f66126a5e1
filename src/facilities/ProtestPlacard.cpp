/*
 * Builds a hand-made protest sign: a cardboard board with paper, tape, a stick and three lines of
 * text. The geometry class gathers flat triangles into one sub-mesh per surface, and
 * CreateFoodProtestPlacard pairs those sub-meshes with materials by position. The mesh is built
 * once and shared, while the node, the materials list and the text are made per placard. Depth is
 * layered by small steps along z, with the front towards +z, so that paper, tape and lettering do
 * not fall into one plane.
 */
#include "facilities/ProtestPlacard.h"

#include <fmt/format.h>

#include "world/FacilitySurfaces.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

// The values index the sub-meshes, the colours below and the materials list, so a new surface
// needs its colour at the same place.
enum Surface { BoardFront, BoardBack, BoardEdge, Paper, Tape, Stick, Grain, Underline };
constexpr std::array SurfaceColors{"C5A779", "B89B70", "916C42", "F3EBD5", "D4BE8D", "9B7248", "76512F", "A83E31"};

constexpr float FrontZ = 0.007f;
constexpr float BackZ = -0.005f;
constexpr float StickX = 0.014f;
constexpr float StickBackZ = -0.047f;

/// Flat faces, in one sub-mesh per surface.
class FoodProtestPlacardGeometry {
public:
    FoodProtestPlacardGeometry() { data_.subMeshes.resize(SurfaceColors.size()); }

    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Surface surface) {
        // The corners go around the outline, and their order decides which way the face looks:
        // counter-clockwise as seen from the side it faces.
        Triangle(a, b, c, surface);
        Triangle(a, c, d, surface);
    }

    /// The outline is convex around the origin, by rising angle.
    void Board(std::span<const Vec2> outline) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            // The remainder joins the last corner to the first and closes the outline.
            const Vec2 to = outline[(i + 1) % outline.size()];
            Triangle({0, 0, FrontZ}, {from, FrontZ}, {to, FrontZ}, BoardFront);
            // `to` and `from` change places against the front, which turns the normal towards -z.
            Triangle({0, 0, BackZ}, {to, BackZ}, {from, BackZ}, BoardBack);
            Quad({from, FrontZ}, {from, BackZ}, {to, BackZ}, {to, FrontZ}, BoardEdge);
        }
    }

    void Box(Vec3 center, Vec3 size, float roll, Surface surface) {
        // Takes the corners of the stock cube but not its normals; Triangle works them out again
        // after scaling and roll.
        const engine::MeshData& cube = engine::PrimitiveMesh(engine::Primitive::Cube)->Data();
        const Mat4 pose = Compose(center, Euler(0, 0, roll), size);
        const auto corner = [&](std::size_t i) { return TransformPoint(pose, cube.positions[cube.subMeshes[0][i]]); };
        for (std::size_t i = 0; i < cube.subMeshes[0].size(); i += 3)
            Triangle(corner(i), corner(i + 1), corner(i + 2), surface);
    }

    /// A band from the board's back, around the stick and back to the board.
    void HandleTape(float y) {
        // Pairs of x and z, relative to the stick's middle. The stick's half width is 0.0205 and
        // its back lies at -0.046, so the band at 0.022 and -0.048 just clears it.
        constexpr Vec2 Stations[] = {{-0.132, BackZ},     {-0.029, BackZ}, {-0.022, StickBackZ},
                                     {0.022, StickBackZ}, {0.029, BackZ},  {0.13, BackZ}};
        constexpr Vec3 Width{0, 0.034f, 0};
        // `y` is the middle of the band, so the lower edge starts half a width below: 0.067 gives
        // 0.05 to 0.084.
        const Vec3 origin(StickX, y - Width.y / 2, -0.001f);
        for (std::size_t i = 0; i + 1 < std::size(Stations); ++i) {
            const Vec3 from = origin + FromXZ(Stations[i]);
            const Vec3 to = origin + FromXZ(Stations[i + 1]);
            // Starting from `to` makes the band face backwards, away from the board.
            Quad(to, from, from + Width, to + Width, Tape);
        }
    }

    engine::MeshPtr Build() const { return engine::MakeMesh("Poster demo • karton berbidang sederhana", data_); }

private:
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Surface surface) {
        for (const Vec3 corner : {a, b, c}) {
            // The index is the position count before the push. Vertices are not shared between
            // triangles, so each keeps its own flat normal and the edges stay sharp.
            data_.subMeshes[surface].push_back(data_.positions.size());
            data_.positions.push_back(corner);
            data_.normals.push_back(Normalized(Cross(b - a, c - a)));
        }
    }

    engine::MeshData data_;
};

engine::MeshPtr BuildPlacardMesh() {
    constexpr Vec2 Outline[] = {{-0.555, -0.247}, {-0.507, -0.282}, {0.495, -0.279}, {0.554, -0.242},
                                {0.549, 0.247},   {0.505, 0.291},   {-0.497, 0.298}, {-0.553, 0.252}};
    FoodProtestPlacardGeometry placard;
    placard.Board(Outline);
    // The paper spans z 0.008 to 0.012, just in front of the board at 0.007. The corner tapes
    // reach 0.0155 and the lettering sits at 0.018, so the order from back to front holds.
    placard.Box({0, 0.002, 0.01}, {1.003, 0.493, 0.004}, -0.6f, Paper);
    placard.Box({-0.425, 0.224, 0.014}, {0.143, 0.037, 0.003}, 22, Tape);
    placard.Box({0.424, 0.22, 0.014}, {0.134, 0.037, 0.003}, -19, Tape);
    placard.Box({-0.424, -0.219, 0.014}, {0.131, 0.035, 0.003}, -18, Tape);
    placard.Box({0.424, -0.217, 0.014}, {0.14, 0.035, 0.003}, 21, Tape);
    placard.Box({StickX, -0.285, -0.029}, {0.041, 0.752, 0.034}, 0, Stick);
    // The grain lies on the stick's front face, at z -0.012, and below the board's lower edge,
    // where it can be seen.
    placard.Box({0.004, -0.486, -0.011}, {0.004, 0.278, 0.002}, 0.8f, Grain);
    placard.Box({0.024, -0.453, -0.011}, {0.003, 0.219, 0.002}, -0.6f, Grain);
    placard.HandleTape(0.067f);
    placard.HandleTape(-0.152f);
    placard.Quad({-0.334, -0.189, 0.014}, {0.316, -0.183, 0.014}, {0.332, -0.174, 0.014}, {-0.329, -0.179, 0.014},
                 Underline);
    return placard.Build();
}

struct Line {
    std::string_view text;
    float y;
    float characterSize;
    std::string_view color;
    float maxHeight;
};

constexpr Line Slogan[] = {
    {"ORANG TUA MURID", 0.174f, 0.032f, "665741", 0.05f},
    {"ANAK KAMI", 0.062f, 0.093f, "35352F", 0.105f},
    {"KERACUNAN", -0.077f, 0.091f, "A4372E", 0.11f},
};

void FoodProtestPlacardText(WorldKit& kit, engine::Node& placard, const Line& line) {
    engine::WorldText& text = kit.Text(fmt::format("Tulisan poster demo • {}", line.text), line.text,
                                       {0, line.y, 0.018}, 64, line.characterSize, line.color, placard);
    // Half a turn, so that the text faces the same way as the board's front.
    text.Owner().SetLocalRotation(Yaw(180));
    text.SetMaterial(kit.FacilitySignMaterial());
    // Comes after the text has its size: characterSize is the starting point, and the line is
    // fitted to 0.84 by its maxHeight, inside the paper's width of 1.003.
    FacilityFitText(text, {0.84f, line.maxHeight});
}

}  // namespace

engine::Node& CreateFoodProtestPlacard(WorldKit& kit, engine::Node& owner, float signY, int index) {
    static const engine::MeshPtr mesh = BuildPlacardMesh();
    std::vector<engine::MaterialPtr> materials;
    // Runs in the order of Surface, since the renderer gets one material per sub-mesh.
    for (const char* color : SurfaceColors) materials.push_back(kit.Mat(color));

    // Even and odd indices lean to opposite sides, so neighbours in a row do not look alike.
    engine::Node& placard = owner.CreateChild("Poster demo • kardus dan kertas", {0, signY - 0.12f, 0.38},
                                              Euler(0, 0, index % 2 == 0 ? -2.4f : 2.1f));
    placard.Add<engine::MeshRenderer>(mesh, std::move(materials));
    for (const Line& line : Slogan) FoodProtestPlacardText(kit, placard, line);
    return placard;
}

}  // namespace lumora
