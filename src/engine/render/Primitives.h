#pragma once

#include "engine/render/Mesh.h"

namespace lumora::engine {

/// The built-in shapes, all centred on the origin.
enum class Primitive {
    Cube,      ///< 1 m a side; 24 vertices.
    Sphere,    ///< 1 m across.
    Cylinder,  ///< 1 m across and 2 m tall, along y.
    Capsule,   ///< 1 m across and 2 m tall, along y.
    Quad,      ///< 1 m a side in the xy plane, seen from -z.
};

/// The one shared mesh of a shape, named as the enum member ("Cube").
const MeshPtr& PrimitiveMesh(Primitive shape);

}  // namespace lumora::engine
