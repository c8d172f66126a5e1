#pragma once

#include <vector>

#include "modelling/Solids.h"

/// Walls and what is fitted to them. A fitting faces -z with its back on the plane z = 0.
namespace lumora::assetgen {

/// A building with its door toward -z.
struct Building {
    Shape shape;
    glm::vec2 footprint;  ///< Width and depth of its walls, by which the garden is laid out; eaves overhang it.
    /// Plants around it, which count toward neither its ground nor its height; each stands apart, as a body of its own.
    std::vector<Shape> garden;

    /// Width and depth of the ground it takes, centred on its origin: all that is drawn of it, eaves included, so
    /// that lots laid out by it never put one roof through another.
    glm::vec2 Ground() const;
};

/// Four walls about the origin, by their width, height and depth. Moves fittings onto them.
struct Storey {
    glm::vec3 size;

    Shape Front(const Shape& fitting) const { return fitting.At(0, 0, -size.z / 2); }
    Shape Back(const Shape& fitting) const { return Front(fitting).Turned(180); }
    Shape Sides(const Shape& fitting) const { return fitting.At(0, 0, -size.x / 2).Turned(90).BothSides(); }

    /// Plaster over a painted skirting, shaded under the eaves.
    Shape Plastered(const Paint& paint, const Paint& skirting) const;
    /// Level boards between corner posts.
    Shape Boarded(const Paint& paint, const Paint& posts) const;
};

/// A box against the wall, centred on the origin in x and y.
Shape Ledge(float width, float height, float depth, const Paint& paint);

/// A flat patch of colour on the wall; higher layers lie further out.
Shape Inlay(float width, float height, const Paint& paint, int layer = 1);

/// `count` copies side by side along x, centred on the origin.
Shape Row(const Shape& shape, int count, float spacing);

/// An upright square bar without ends, standing on the origin.
Shape Post(float side, float height, const Paint& paint);

/// A stone floor slab standing on the origin, with a tiled top.
Shape Plinth(const glm::vec3& size, const Paint& floor);

/// A framed window of several panes, centred on the origin.
Shape Window(float width, float height, int panes, const Paint& frame);

/// A `Window` of two panes with louvred shutters folded back beside it.
Shape ShutteredWindow(float width, float height, const Paint& frame, const Paint& shutters);

/// A panelled door under a fanlight, standing on the origin.
Shape Door(float width, const Paint& frame, const Paint& leaf);

/// A metal shutter of level slats, standing on the origin.
Shape RollerDoor(float width, float height, const Paint& paint);

/// A triangular wall with a louvred vent, standing on the origin.
Shape Gable(float width, float rise, const Paint& paint, const Paint& vent);

/// A handrail on flat balusters along x, standing on the origin.
Shape Railing(float length, const Paint& paint);

/// Striped cloth with a scalloped hem that slopes out from the origin.
Shape Awning(float width, float reach, const Paint& stripe);

/// Steps that climb toward +z and reach `height` at z = 0.
Shape Stairs(float width, float height, int steps, const Paint& paint);

}  // namespace lumora::assetgen
