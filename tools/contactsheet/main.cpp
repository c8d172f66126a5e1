// Draws models of the pack side by side into one picture, to judge them together:
//   lumora-contact-sheet SHEET.png [--yaw DEGREES] [--columns N] MODEL...
// Each model gets a square tile of its own, framed to its bounds and named in its corner.

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Bitmap.h"
#include "core/Files.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

using namespace engine;

constexpr int Tile = 400;          // pixels
constexpr float Spacing = 400;     // metres between models, so that none shows in another's tile
constexpr float FieldOfView = 30;  // degrees
constexpr float Pitch = 12;        // degrees down

// What the command line asked for; main fills it and Draw only reads it.
struct Sheet {
    std::string output;
    float yaw = 150;
    // Zero or less lets Draw choose a grid that is close to square.
    int columns = 0;
    std::vector<std::string> models;
};

// One model as Draw needs it: the name to print and the box to frame. Subjects keep the order of
// Sheet::models, so the same index serves both lists.
struct Subject {
    std::string path;
    Bounds bounds;  // in the world
};

// Sets all models in one scene, in a row along x at 0, 400, 800 and so on, with a floor under
// each. One missing model throws and ends the run, before any picture is written.
std::vector<Subject> BuildStage(Scene& scene, const Sheet& sheet) {
    std::vector<Subject> subjects;
    for (const std::string& path : sheet.models) {
        const Vec3 place(Spacing * static_cast<float>(subjects.size()), 0, 0);
        const ModelPtr model = scene.System<Resources>().LoadModel(path);
        if (!model) throw std::runtime_error("There is no model " + path + ".");
        model->Instantiate(scene.Root(), place, Yaw(sheet.yaw));
        Bounds bounds = model->LocalBounds();
        // The local bounds know nothing of the yaw, so the box is rebuilt as a square around the
        // model's origin, the same for every yaw. Corners (-1, 0, -2) and (1, 3, 2) give a reach
        // of 2.24, so a box 4.47 wide and deep and still 3 high.
        const float reach = std::max(Length(XZ(bounds.min)), Length(XZ(bounds.max)));
        bounds = {place + Vec3(-reach, bounds.min.y, -reach), place + Vec3(reach, bounds.max.y, reach)};
        const float floor = std::max(2.f, reach * 2.6f);
        scene.CreateNode("Floor", place + Vec3(0, -0.02f, 0), NoRotation, {floor, 0.02f, floor})
            .Add<MeshRenderer>(PrimitiveMesh(Primitive::Cylinder), MakeMaterial("Floor", Color::Rgb(0x9DB07F)));
        subjects.push_back({path, bounds});
    }
    // A directional light shines the same everywhere, so one sun serves the whole row.
    scene.CreateNode("Sun", Vec3(0), Euler(50, 35, 0)).Add<Light>(LightType::Directional).shadows = true;
    auto& environment = scene.System<Environment>();
    environment.ambient = {Color::Rgb(0xBFD8F0), Color::Rgb(0xC8C4B8), Color::Rgb(0x7A7460), 1.6f};
    return subjects;
}

/// Puts the camera before the subject, far enough back that its bounds fill most of the tile.
void Frame(Node& camera, const Subject& subject) {
    const Vec3 size = subject.bounds.Size();
    // The larger of height and weighted width decides the distance, and 0.3 keeps the camera from
    // closing in on a tiny model. At the subject's centre the view is 1.24 times the extent high:
    // a box 2 high and 1 wide is seen from 4.63 away and fills about 81% of the tile's height.
    const float extent = std::max({size.y, size.x * 0.8f, 0.3f});
    const float distance = extent * 0.62f / std::tan(Radians(FieldOfView / 2));
    const Vec3 aim = subject.bounds.Center();
    const Quat turn = Euler(Pitch, 0, 0);
    // Backing away along the tilted view direction keeps the centre of the bounds in the middle of
    // the tile.
    camera.SetPosition(aim - turn * Axis::Forward * distance);
    camera.SetRotation(turn);
}

int Draw(const Sheet& sheet) {
    const int count = static_cast<int>(sheet.models.size());
    // Seven models without a column count give ceil(2.65) = 3 columns, and the rounded-up division
    // below gives 3 rows. The count is at least 1, because main turns an empty list away, so the
    // division never meets zero columns.
    const int columns = sheet.columns > 0 ? sheet.columns : static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;

    // The setup callback fills these three by reference and the loop further down uses them, so
    // they are declared outside it.
    std::vector<Subject> subjects;
    Handle<Label> name;
    std::unique_ptr<Canvas> canvas;  // goes before the scene that it draws in
    const ApplicationSettings settings{.title = "Contact sheet",
                                       .assetFolder = Platform::ExecutableFolder() / "assets",
                                       .screen = {.size = {Tile, Tile}}};
    Application application(settings, [&](Scene& scene) {
        subjects = BuildStage(scene, sheet);
        Camera& camera = scene.CreateNode("Camera").Add<Camera>();
        camera.fieldOfView = FieldOfView;
        camera.background = Color::Rgb(0xDCE8EE);
        // Frame stands about 2.31 extents away, so this reaches the centre of subjects with an
        // extent of up to some 170 metres.
        camera.farPlane = 400;
        canvas = std::make_unique<Canvas>(scene.System<CanvasSystem>(), "Names", 0);
        name = canvas->Add<Label>("Name");
        name->Place({8, 4, Tile - 16, 24});
        name->fontSize = 16;
        name->color = Colors::Black;
    });

    Bitmap picture(columns * Tile, rows * Tile);
    Scene& scene = application.CurrentScene();
    Node& camera = *scene.Root().FindDescendant("Camera");
    for (int i = 0; i < count; ++i) {
        Frame(camera, subjects[i]);
        name->SetText(subjects[i].path);
        // The camera and the name change first and the frames run after, so that the capture shows
        // this subject and not the one before.
        for (int step = 0; step < 4; ++step) application.Frame(1 / 30.f);
        const Bitmap tile = application.Capture();
        const int left = (i % columns) * Tile;
        // Bitmap rows are filled from the bottom up here, so the first model lands in the top row.
        // With 3 columns and 3 rows, model 4 goes to left 400, bottom 400, and model 0 to bottom
        // 800.
        const int bottom = (rows - 1 - i / columns) * Tile;
        // Copies only what tile and capture share, so a capture of another size neither spills
        // into a neighbour nor is read past its edge.
        for (int y = 0; y < std::min(Tile, tile.height); ++y) {
            for (int x = 0; x < std::min(Tile, tile.width); ++x) picture.At(left + x, bottom + y) = tile.At(x, y);
        }
    }
    WriteFile(sheet.output, EncodePng(picture));
    // Locals die in reverse order, which would take the application, declared later, before the
    // canvas. Dropping the canvas by hand keeps the order it needs.
    canvas.reset();
    return 0;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    using namespace lumora;

    Sheet sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--yaw" && i + 1 < argc) {
            sheet.yaw = std::stof(argv[++i]);
        } else if (argument == "--columns" && i + 1 < argc) {
            sheet.columns = std::stoi(argv[++i]);
        } else if (sheet.output.empty()) {
            // The first argument that is not an option names the picture, and later ones are
            // models, in tile order. Options may stand between them.
            sheet.output = argument;
        } else {
            sheet.models.push_back(argument);
        }
    }
    // Wrong usage returns 2, and a failure while drawing returns 1.
    if (sheet.models.empty()) {
        fmt::print(stderr, "Usage: lumora-contact-sheet SHEET.png [--yaw DEGREES] [--columns N] MODEL...\n");
        return 2;
    }
    try {
        return Draw(sheet);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-contact-sheet: {}\n", error.what());
        return 1;
    }
}
