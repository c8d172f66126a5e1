/*
 * Turns finished assets into bytes and puts them into one folder. Pictures, JSON and models are
 * encoded in memory first and then pass through the same Write, which compares them with what is
 * on disk before it touches the file. Models also go through the shared palette, whose picture is
 * written separately at the end.
 */
#include "Pack.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <stb_image_write.h>
#include <nlohmann/json.hpp>

#include "modelling/Glb.h"

namespace lumora::assetgen {
namespace {

// A file that is missing or cannot be read counts as different. So does an empty one, because
// inserting no characters sets the stream's fail state.
bool Holds(const std::filesystem::path& file, std::string_view bytes) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream present;
    return in && present << in.rdbuf() && present.view() == bytes;
}

}  // namespace

Pack::Pack(std::filesystem::path folder) : folder_(std::move(folder)) {}

void Pack::Write(std::string_view file, std::string_view bytes) const {
    const std::filesystem::path target = folder_ / file;
    // Keeps the file's time stamp, so tools that go by it see no change.
    if (Holds(target, bytes)) return;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << bytes;
    // Closing flushes the last buffered bytes. Testing the stream before that could miss a full
    // disk.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("Cannot write {}.", target.string()));
}

void Pack::Write(std::string_view file, std::span<const std::uint8_t> bytes) const {
    Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Pack::WritePng(std::string_view path, int width, int height, std::span<const std::uint8_t> pixels) const {
    // The channel count follows from the amount of data: 24 bytes for 4 by 2 pixels make 3
    // channels. Width and height must not be zero.
    const int channels = static_cast<int>(pixels.size()) / (width * height);
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through the untyped pointer.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    std::string png;
    if (!stbi_write_png_to_func(append, &png, width, height, channels, pixels.data(), width * channels)) {
        throw std::runtime_error(fmt::format("Cannot encode {}.", path));
    }
    Write(fmt::format("{}.png", path), png);
}

void Pack::WriteJson(std::string_view path, const nlohmann::ordered_json& json) const {
    Write(fmt::format("{}.json", path), json.dump(2) + "\n");
}

std::string Pack::WriteModel(std::string_view folder, const Model& model) {
    // Joined without a separator, which is why the folder needs its slash: "Props/" and "Stall"
    // give "Props/Stall".
    std::string path = std::string(folder) + model.root.name;
    Write(path + ".glb", EncodeGlb(model, path, palette_));
    return path;
}

void Pack::WritePalette() const {
    WritePng(Palette::PicturePath, Palette::Width, Palette::Height, palette_.Pixels());
}

}  // namespace lumora::assetgen
