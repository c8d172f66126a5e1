// Derives the land meshes of the provinces map from the 1:10m admin-0 countries of Natural Earth, as the npm package
// world-atlas carries them, and writes them as a C++ source file of packed texts.
//
//     npm ci && npm run derive
//
// Each land polygon is cut to the map's frame, simplified, triangulated and packed: u16 counts of islands, vertices
// and triangles, then the vertices as u16 pairs (x from the west edge, y from the south edge, 0 to 65535), then three
// u16 indices per triangle, all little-endian, the whole in base64. Each island is one simple polygon whose vertices
// lie together, cut into its vertex count minus 2 triangles, each wound clockwise with y north.

import earcut from 'earcut';
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {feature} from 'topojson-client';

const Frame = {west: 94.8, east: 141.2, south: -11.2, north: 6.2};
const Tolerance = 0.012;     // degrees that a simplified coast may stray
const SmallestIsland = 0.0015;  // square degrees; smaller islets are left out
const Indonesia = '360';
// Countries whose land lies inside the frame.
const Neighbours = ['458', '096', '702', '764', '608', '626', '598', '036'];

const require = createRequire(import.meta.url);
const atlas = JSON.parse(readFileSync(require.resolve('world-atlas/countries-10m.json'), 'utf8'));
const countries = feature(atlas, atlas.objects.countries).features;

function outerRings(ids) {
    const rings = [];
    for (const country of countries.filter(c => ids.includes(c.id))) {
        const {type, coordinates} = country.geometry;
        for (const polygon of type === 'Polygon' ? [coordinates] : coordinates) rings.push(polygon[0].slice(0, -1));
    }
    return rings;
}

// Sutherland–Hodgman against one side of the frame at a time.
function clip(ring) {
    const sides = [
        [p => p[0] >= Frame.west, (a, b) => cross(a, b, 0, Frame.west)],
        [p => p[0] <= Frame.east, (a, b) => cross(a, b, 0, Frame.east)],
        [p => p[1] >= Frame.south, (a, b) => cross(a, b, 1, Frame.south)],
        [p => p[1] <= Frame.north, (a, b) => cross(a, b, 1, Frame.north)],
    ];
    for (const [inside, meet] of sides) {
        const kept = [];
        ring.forEach((point, i) => {
            const previous = ring[(i + ring.length - 1) % ring.length];
            if (inside(point)) {
                if (!inside(previous)) kept.push(meet(previous, point));
                kept.push(point);
            } else if (inside(previous)) {
                kept.push(meet(previous, point));
            }
        });
        ring = kept;
        if (ring.length < 3) return [];
    }
    return ring;
}

function cross(a, b, axis, value) {
    const t = (value - a[axis]) / (b[axis] - a[axis]);
    return [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];
}

function segmentDistance(p, a, b) {
    const dx = b[0] - a[0], dy = b[1] - a[1];
    const length = dx * dx + dy * dy;
    const t = length > 0 ? Math.max(0, Math.min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length)) : 0;
    return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

// Douglas–Peucker on a closed ring, anchored at its first point and the point farthest from it.
function simplify(ring) {
    const keep = new Uint8Array(ring.length);
    let far = 0;
    ring.forEach((p, i) => {
        if (Math.hypot(p[0] - ring[0][0], p[1] - ring[0][1]) > Math.hypot(ring[far][0] - ring[0][0], ring[far][1] - ring[0][1])) far = i;
    });
    keep[0] = keep[far] = 1;
    const stack = [[0, far], [far, ring.length]];
    while (stack.length) {
        const [from, to] = stack.pop();
        const end = ring[to % ring.length];
        let worst = -1, worstDistance = Tolerance;
        for (let i = from + 1; i < to; ++i) {
            const d = segmentDistance(ring[i], ring[from], end);
            if (d > worstDistance) [worst, worstDistance] = [i, d];
        }
        if (worst < 0) continue;
        keep[worst] = 1;
        stack.push([from, worst], [worst, to]);
    }
    return ring.filter((_, i) => keep[i]);
}

function area(ring) {
    let sum = 0;
    ring.forEach((p, i) => {
        const q = ring[(i + 1) % ring.length];
        sum += p[0] * q[1] - q[0] * p[1];
    });
    return sum / 2;
}

const quantize = ([lon, lat]) => [
    Math.round(((lon - Frame.west) / (Frame.east - Frame.west)) * 65535),
    Math.round(((lat - Frame.south) / (Frame.north - Frame.south)) * 65535),
];

// Drops repeated points, and points that the triangulation leaves out (those on a straight run), until every point
// is a corner of some triangle; then the ring has exactly its length minus 2 triangles.
function triangulate(ring) {
    for (;;) {
        ring = ring.filter((p, i) => {
            const q = ring[(i + 1) % ring.length];
            return p[0] !== q[0] || p[1] !== q[1];
        });
        if (ring.length < 3) return null;
        const triangles = earcut(ring.flat());
        const used = new Set(triangles);
        if (used.size === ring.length && triangles.length / 3 === ring.length - 2) return {ring, triangles};
        if (used.size === ring.length) return null;  // self-touching: leave it out
        ring = ring.filter((_, i) => used.has(i));
    }
}

function pack(ids) {
    const islands = [];
    for (const outline of outerRings(ids)) {
        const ring = clip(outline);
        if (ring.length < 3 || Math.abs(area(ring)) < SmallestIsland) continue;
        const island = triangulate(simplify(ring).map(quantize));
        if (island) islands.push(island);
    }
    const vertices = [], indices = [];
    for (const {ring, triangles} of islands) {
        const base = vertices.length;
        vertices.push(...ring);
        for (let t = 0; t < triangles.length; t += 3) {
            let [a, b, c] = [triangles[t], triangles[t + 1], triangles[t + 2]].map(i => ring[i]);
            const clockwise = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) < 0;
            const corners = clockwise ? [t, t + 1, t + 2] : [t, t + 2, t + 1];
            indices.push(...corners.map(i => base + triangles[i]));
        }
    }
    if (vertices.length > 65535) throw new Error('too many vertices for 16-bit indices');
    const words = [islands.length, vertices.length, indices.length / 3, ...vertices.flat(), ...indices];
    const bytes = Buffer.alloc(words.length * 2);
    words.forEach((word, i) => bytes.writeUInt16LE(word, i * 2));
    return {text: bytes.toString('base64'), islands: islands.length, vertices: vertices.length, triangles: indices.length / 3};
}

function literal(name, what, data) {
    const lines = data.text.match(/.{1,104}/g).map(line => `    "${line}"`);
    return `/// ${what}: ${data.islands} islands, ${data.vertices} vertices, ${data.triangles} triangles.\n` +
           `const std::string_view ${name} =\n${lines.join('\n')};\n`;
}

const output = process.argv[2];
if (!output) throw new Error('usage: node derive-outlines.mjs OUTPUT.cpp');
writeFileSync(output, `// Generated by tools/indonesia-map/derive-outlines.mjs from world-atlas 2.0.2 (Natural Earth 1:10m countries).
// Do not edit: run the script again.

#include "online/IndonesiaMap.h"

namespace lumora::IndonesiaOutlines {

${literal('Coastline', 'Indonesia', pack([Indonesia]))}
${literal('ContextLand', 'The neighbouring land inside the frame', pack(Neighbours))}
}  // namespace lumora::IndonesiaOutlines
`);
