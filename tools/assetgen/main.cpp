/*
 * Makes the whole asset folder named on the command line. Pictures and sounds run as parallel
 * jobs, while the models and then the palette are written on the main thread. The exit code is 0
 * on success, 1 when something failed and 2 for wrong usage.
 */
#include <exception>
#include <future>
#include <vector>

#include <fmt/format.h>

#include "Pack.h"
#include "people/Residents.h"
#include "pictures/Pictures.h"
#include "sounds/Sounds.h"
#include "village/Village.h"

int main(int argc, char** argv) {
    using namespace lumora::assetgen;

    if (argc != 2) {
        fmt::print(stderr, "Usage: lumora-assetgen FOLDER\n");
        return 2;
    }
    try {
        // Declared before the jobs so that it outlives them. If a model throws, the futures from
        // std::async wait for their tasks when they are destroyed, and those tasks still use the
        // pack.
        Pack pack(argv[1]);
        // Pictures and sounds share nothing, so they are made side by side while the models fill the palette in order.
        std::vector<std::future<void>> jobs;
        for (const auto write :
             {pictures::WriteGround, pictures::WriteSurfaces, pictures::WriteLogo, pictures::WriteMeals,
              pictures::WritePictograms, sounds::WriteEffects, sounds::WriteAmbience, sounds::WriteMusic}) {
            // std::async copies its arguments, so the reference wrapper is what makes the jobs
            // share this one pack.
            jobs.push_back(std::async(std::launch::async, write, std::cref(pack)));
        }
        // The residents are written first, as their result is an argument for the village.
        WriteVillage(pack, WriteResidents(pack));
        pack.WritePalette();
        // get() rethrows what a job threw, which takes a failure on another thread to the handler
        // below.
        for (std::future<void>& job : jobs) job.get();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-assetgen: {}\n", error.what());
        return 1;
    }
}
