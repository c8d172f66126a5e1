/*
 * Opens a window on one model, standing on a round floor under a sun, with the preview panel
 * attached to it. main picks the model path and hands BuildStage to the application as its setup
 * callback, then runs it until it ends. A missing model throws from BuildStage and is reported by
 * main with exit code 1.
 */
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "ZoduzorRigPreview.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

using namespace engine;

void BuildStage(Scene& scene, const std::string& modelPath) {
    const ModelPtr model = scene.System<Resources>().LoadModel(modelPath);
    if (!model) throw std::runtime_error("There is no model " + modelPath + ".");
    Node& figure = model->Instantiate(scene.Root(), Vec3(0), Yaw(150));
    // The preview sits on the figure's own node, so its rotation turns the figure, while the
    // animator it drives comes from that same node.
    figure.Add<ZoduzorRigPreview>().target = figure.Get<Animator>();

    scene.CreateNode("Floor", {0, -0.05f, 0}, NoRotation, {4, 0.05f, 4})
        .Add<MeshRenderer>(PrimitiveMesh(Primitive::Cylinder), MakeMaterial("Floor", Color::Rgb(0x8FA37A)));
    scene.CreateNode("Sun", Vec3(0), Euler(45, 30, 0)).Add<Light>(LightType::Directional).shadows = true;
    scene.System<Environment>().ambient.intensity = 2;
    // Looking 7 degrees down from 1.4 high and 3.8 back, the view's middle meets the figure about
    // 0.93 above the floor.
    scene.CreateNode("Camera", {0, 1.4f, -3.8f}, Euler(7, 0, 0)).Add<Camera>().fieldOfView = 35;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    using namespace lumora;

    if (argc > 2) {
        fmt::print(stderr, "Usage: lumora-rig-preview [MODEL], such as Characters/cook_f\n");
        return 2;
    }
    // With no argument the default figure is shown; more than one was turned away above.
    const std::string model = argc == 2 ? argv[1] : "Characters/owner_m";
    try {
        const engine::ApplicationSettings settings{.title = model,
                                                   .assetFolder = engine::Platform::ExecutableFolder() / "assets"};
        return engine::Application(settings, [&](engine::Scene& scene) { BuildStage(scene, model); }).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-rig-preview: {}\n", error.what());
        return 1;
    }
}
