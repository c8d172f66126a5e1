#pragma once

#include <string>

#include "facilities/FacilityParts.h"

namespace lumora {

inline constexpr float KitchenWallTop = 4.22f;  ///< Also the height of the eaves.
inline constexpr float KitchenDoorTop = 2.85f;
inline constexpr float KitchenInnerDoorWidth = 2.4f;  ///< Of the doorways in the partitions.

/// A line in the plan of the kitchen that walls stand on.
struct WallLine {
    bool alongX;
    float across;  ///< Its z when it runs along x, else its x.

    Vec3 Point(float along, float height) const {
        return alongX ? Vec3(along, height, across) : Vec3(across, height, along);
    }
    Vec3 Size(float length, float height, float depth) const {
        return alongX ? Vec3(length, height, depth) : Vec3(depth, height, length);
    }
};

constexpr WallLine AtZ(float z) {
    return {true, z};
}
constexpr WallLine AtX(float x) {
    return {false, x};
}

struct WindowOpening {
    float center;
    float width;
};

/// The ends of a partition that reach into the wall they meet, so that no crack shows.
enum class Sealed { Neither, Start, End, Both };

/// Builds the walls of the kitchen. `start`, `end` and every centre are measured along the line.
class KitchenWalls {
public:
    explicit KitchenWalls(const FacilityParts& building) : building_(building) {}

    void Exterior(const std::string& name, WallLine line, float start, float end,
                  std::optional<WindowOpening> window = {}) const;
    /// The outer wall above a doorway.
    void Header(const std::string& name, WallLine line, float start, float end) const;
    void Partition(const std::string& name, WallLine line, float start, float end, Sealed sealed = Sealed::Both) const;
    void PartitionWithDoor(const std::string& name, WallLine line, float start, float end, float doorCenter) const;
    void Lintel(const std::string& name, WallLine line, float doorCenter) const;

private:
    struct Section {
        float bottom;
        float top;
        float thickness;
        std::string_view color;
    };

    /// Solid boxes of at most 4 m that overlap at their joints.
    void Run(const std::string& name, WallLine line, float start, float end, const Section& section) const;
    void Window(WallLine line, const WindowOpening& window) const;

    FacilityParts building_;
};

}  // namespace lumora
