#include "engine/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace lumora::engine {
namespace {

/// Kept between the capsule and what stopped it, so that it glides over the seams of floors and walls (metres).
constexpr double Clearance = 0.001;
constexpr double Negligible = 1e-6;  // metres
/// How far behind a ledge's rim its top is probed (metres).
constexpr double LedgeProbe = 0.01;
constexpr int MaxSlides = 4;
constexpr int MaxEscapes = 8;
/// Headings looked along, and the step taken along each, for a spot that stands clear (degrees, metres).
constexpr int EscapeHeadings = 24;
constexpr double EscapeStep = 0.1;
constexpr int EscapeRefinements = 6;  // halvings of the step once a clear spot is found
constexpr glm::dvec3 Upward{0, 1, 0};

glm::dvec3 Level(const glm::dvec3& v) {
    return {v.x, 0, v.z};
}

/// As `Separation`, but a body deep inside a low, wide solid leaves by the nearest side. The shortest way out of a
/// house or a van is often down, and that would put it under the ground.
Contact WayOut(const Convex& body, const Convex& obstacle) {
    const Contact shortest = Separation(body, obstacle);
    if (shortest.normal.y >= 0 || -shortest.distance < body.Radius()) return shortest;

    const glm::dvec3 forward = obstacle.Bounds().max - body.Bounds().min;
    const glm::dvec3 backward = body.Bounds().max - obstacle.Bounds().min;
    const auto sides = {
        Contact{.distance = -forward.x, .normal = {1, 0, 0}},
        Contact{.distance = -backward.x, .normal = {-1, 0, 0}},
        Contact{.distance = -forward.z, .normal = {0, 0, 1}},
        Contact{.distance = -backward.z, .normal = {0, 0, -1}},
    };
    return std::ranges::max(sides, {}, &Contact::distance);
}

}  // namespace

CapsuleMover::CapsuleMover(const Convex& capsule, double stepOffset, double slopeLimit,
                           std::span<const Convex> obstacles)
    : capsule_(capsule),
      stepOffset_(stepOffset),
      walkableNormalY_(std::cos(glm::radians(slopeLimit))),
      obstacles_(obstacles) {}

bool CapsuleMover::StandsIn() const {
    return Deepest({0, 0, 0}).distance < -Negligible;
}

glm::dvec3 CapsuleMover::Escape(const std::optional<glm::dvec3>& cameFrom) const {
    // Only a spot that it came from straight, as when pushed or when what it stands in came onto it: not one it was
    // carried away from, past a wall.
    const bool cameStraight = cameFrom && Straight(*cameFrom, {0, 0, 0});
    const auto reaches = [&](const glm::dvec3& offset) {
        return Reaches({0, 0, 0}, offset) && (!cameStraight || Reaches(*cameFrom, offset));
    };
    // Out of one solid after another, the deepest first: enough, unless that pushes it into the next or through one.
    glm::dvec3 pushed{0.0};
    for (int round = 0; round < MaxEscapes; ++round) {
        const Contact deepest = Deepest(pushed);
        if (deepest.distance > -Negligible) break;
        pushed += OutOf(deepest);
    }
    Standing best = Settle(pushed);
    const bool reached = reaches(best.offset);
    if (best.depth < Negligible && reached) return best.offset;
    if (!reached) best = Settle({0, 0, 0});

    // Caught between solids, or with a wall in the way: the nearest spot round about where it stands in none and that
    // it gets to, sought along every heading with them all at once; with none within reach, the one of those it gets
    // to where it stands in them least.
    bool clear = false;
    for (int heading = 0; heading < EscapeHeadings; ++heading) {
        const double angle = glm::two_pi<double>() * heading / EscapeHeadings;
        const glm::dvec3 direction{std::sin(angle), 0, std::cos(angle)};
        for (double along = EscapeStep; along <= EscapeReach + Negligible; along += EscapeStep) {
            if (clear && along - EscapeStep >= glm::length(best.offset)) break;
            const Standing there = Settle(direction * along);
            if (there.depth >= Negligible) {
                if (!clear && there.depth < best.depth && reaches(there.offset)) best = there;
                continue;
            }
            // Back toward where it stood, as far as it stays clear.
            Standing found = there;
            double inside = along - EscapeStep, outside = along;
            for (int halving = 0; halving < EscapeRefinements; ++halving) {
                const double middle = (inside + outside) / 2;
                const Standing tried = Settle(direction * middle);
                if (tried.depth < Negligible) {
                    found = tried;
                    outside = middle;
                } else {
                    inside = middle;
                }
            }
            // Farther along this heading lies behind whatever is in the way.
            if (!reaches(found.offset)) break;
            if (!clear || glm::length(found.offset) < glm::length(best.offset)) best = found;
            clear = true;
            break;
        }
    }
    // Nowhere clear on that side within reach, as by a thin wall whose window frames bar the way along it: the way out
    // is sought from here, but where that lies beyond a wall from where it stood, it goes back there instead, unless
    // that is covered now, as by a door or a body that came onto it.
    if (!clear && cameStraight) {
        const glm::dvec3 nearest = Escape();
        if (Straight(*cameFrom, nearest)) return nearest;
        const Standing back = Settle(*cameFrom);
        return back.depth < Negligible ? back.offset : nearest;
    }
    return best.offset;
}

/// Whether the capsule gets from `origin` to `offset` without passing through anything: up by as much as a step over
/// where it ends, across and down, as it walks over the ground and what it steps on.
bool CapsuleMover::Reaches(const glm::dvec3& origin, const glm::dvec3& offset) const {
    const double rise = std::max(offset.y - origin.y, 0.0);
    glm::dvec3 at = origin;
    const std::optional<Contact> ceiling = Crossing(origin, at, Upward * (rise + stepOffset_), offset);
    at.y += ceiling ? std::max(ceiling->distance - Clearance, 0.0) : rise + stepOffset_;
    if (at.y < origin.y + rise - Negligible || Crossing(origin, at, Level(offset - origin), offset)) return false;
    at += Level(offset - origin);
    return !Crossing(origin, at, offset - at, offset);
}

/// Whether the middle of the capsule gets straight from `from` to `to`, over a step: into what it stands in at either
/// end, maybe, but through nothing, in at one side and out at the other. Its middle is taken as high as it stands at
/// both ends, a step over the higher, so that the way is the same either way round.
bool CapsuleMover::Straight(const glm::dvec3& from, const glm::dvec3& to) const {
    constexpr double Core = 0.005;  // metres
    const glm::dvec3 way = Level(to - from);
    const double length = glm::length(way);
    if (length < Negligible) return true;
    const glm::dvec3 direction = way / length;
    // The support of a capsule leaves out its radius: the middle runs from a step over its very bottom to its top.
    const glm::dvec3 low =
        capsule_.Support(-Upward) + Upward * (std::max(from.y, to.y) - capsule_.Radius() + stepOffset_ + Core);
    const glm::dvec3 high = capsule_.Support(Upward) + Upward * (std::min(from.y, to.y) + capsule_.Radius() - Core);
    const auto core = [&](const glm::dvec3& at) {
        return Convex::Capsule(low + Level(at), Level(at) + (high.y > low.y ? high : low), Core);
    };
    const Convex there = core(from), back = core(to);
    const Aabb span = there.Bounds().Swept(way);
    return std::ranges::none_of(obstacles_, [&](const Convex& obstacle) {
        if (!span.Meets(obstacle.Bounds())) return false;
        const std::optional<Contact> in = Sweep(there, direction, length, obstacle);
        const std::optional<Contact> out = Sweep(back, -direction, length, obstacle);
        return in && out && in->distance > 0 && out->distance > 0;
    });
}

/// Where the capsule moved by `from`, on its way from `origin` to `end`, first meets something along `move`. It may
/// leave what it stands in at the origin, and stand in something at the end, but not pass through either: each solid
/// is met by the capsule made as much thinner as it stands in it at either end, as high as ever. One that its middle
/// stands in at the origin is passed; one that its middle would stand in only at the end stops it at once.
std::optional<Contact> CapsuleMover::Crossing(const glm::dvec3& origin, const glm::dvec3& from, const glm::dvec3& move,
                                              const glm::dvec3& end) const {
    const double length = glm::length(move);
    if (length < Negligible) return {};
    const glm::dvec3 direction = move / length;
    const Convex first = capsule_.Moved(origin), last = capsule_.Moved(end);
    const Aabb way = capsule_.Moved(from).Bounds().Swept(move);
    const glm::dvec3 low = capsule_.Support(-Upward) + from, high = capsule_.Support(Upward) + from;
    const auto depth = [](const Convex& body, const Convex& obstacle) {
        return body.Bounds().Meets(obstacle.Bounds()) ? std::max(-Separation(body, obstacle).distance, 0.0) : 0.0;
    };
    std::optional<Contact> met;
    for (const Convex& obstacle : obstacles_) {
        if (!way.Meets(obstacle.Bounds())) continue;
        const double before = depth(first, obstacle), thinner = std::max(before, depth(last, obstacle)) + Clearance;
        if (before + Clearance >= capsule_.Radius()) continue;
        if (thinner >= capsule_.Radius())
            return Contact{.distance = 0, .point = obstacle.Center(), .normal = -direction};
        const Convex body =
            Convex::Capsule(low - Upward * thinner, high + Upward * thinner, capsule_.Radius() - thinner);
        if (const auto contact = Sweep(body, direction, met ? met->distance : length, obstacle)) met = contact;
    }
    return met;
}

/// The deepest overlap of the capsule moved by `offset`; a distance of 0 when it stands free.
Contact CapsuleMover::Deepest(const glm::dvec3& offset) const {
    const Convex body = capsule_.Moved(offset);
    Contact deepest;
    for (const Convex& obstacle : obstacles_) {
        if (!body.Bounds().Meets(obstacle.Bounds())) continue;
        const Contact contact = WayOut(body, obstacle);
        if (contact.distance < deepest.distance) deepest = contact;
    }
    return deepest;
}

/// The push out of an overlap, a hair beyond it.
glm::dvec3 CapsuleMover::OutOf(const Contact& overlap) const {
    // Ground pushes straight up, or standing on a slope would creep downhill.
    const double depth = Clearance - overlap.distance;
    return Walkable(overlap.normal) ? Upward * (depth / overlap.normal.y) : overlap.normal * depth;
}

/// The capsule moved by `offset` and lifted out of the ground it stands in, no higher than a step, with the depth
/// of whatever it still stands in.
CapsuleMover::Standing CapsuleMover::Settle(const glm::dvec3& offset) const {
    glm::dvec3 at = offset;
    for (int round = 0; round < MaxEscapes; ++round) {
        const Contact deepest = Deepest(at);
        if (deepest.distance > -Negligible) return {at, 0};
        const glm::dvec3 out = OutOf(deepest);
        if (!Walkable(deepest.normal) || at.y + out.y > std::max(offset.y, 0.0) + stepOffset_) {
            return {at, -deepest.distance};
        }
        at += out;
    }
    return {at, -Deepest(at).distance};
}

CapsuleMover::Result CapsuleMover::Move(const glm::dvec3& motion) const {
    const Attempt plain = Walk(motion, 0);
    const bool mayStep = motion.y <= 0 || plain.metSlope;
    if (!plain.flags.sides || !mayStep) return plain;

    // Ramps, kerbs and stairs are all taken the same way: up, across and down again.
    const Attempt stepped = Walk(motion, stepOffset_);
    const double gain = glm::dot(stepped.offset - plain.offset, glm::normalize(Level(motion)));
    return gain > Negligible && MayLand(stepped, std::max(motion.y, 0.0)) ? stepped : plain;
}

/// Moves `offset` along `move` until something is in the way, and tells what.
std::optional<Contact> CapsuleMover::Advance(glm::dvec3& offset, const glm::dvec3& move) const {
    const double length = glm::length(move);
    if (length < Negligible) return {};
    const glm::dvec3 direction = move / length;
    const std::optional<Contact> contact = Sweep(capsule_.Moved(offset), direction, length + 2 * Clearance, obstacles_);
    if (!contact) {
        offset += move;
        return {};
    }
    const double approach = -glm::dot(direction, contact->normal);
    offset += direction * std::clamp(contact->distance - Clearance / approach, 0.0, length);
    return contact;
}

/// Moves on the level, treating whatever is in the way as an upright wall to slide along.
void CapsuleMover::Slide(Attempt& attempt, const glm::dvec3& across) const {
    glm::dvec3 remaining = across;
    for (int slide = 0; slide < MaxSlides; ++slide) {
        const glm::dvec3 goal = attempt.offset + remaining;
        const std::optional<Contact> contact = Advance(attempt.offset, remaining);
        if (!contact) return;
        attempt.flags.sides = true;
        attempt.metSlope |= Walkable(contact->normal);

        const glm::dvec3 wall = glm::normalize(Level(contact->normal));
        remaining = goal - attempt.offset;
        remaining -= wall * glm::dot(remaining, wall);
        if (glm::dot(remaining, across) <= 0) return;
    }
}

/// Tries the whole motion with its level part raised by `lift`.
CapsuleMover::Attempt CapsuleMover::Walk(const glm::dvec3& motion, double lift) const {
    Attempt attempt;
    const double rise = std::max(motion.y, 0.0);
    const bool metCeiling = Advance(attempt.offset, Upward * (rise + lift)).has_value();
    attempt.flags.above = metCeiling && rise > 0 && attempt.offset.y <= rise;
    const double lifted = std::max(attempt.offset.y - rise, 0.0);

    Slide(attempt, Level(motion));

    attempt.landing = Advance(attempt.offset, Upward * (std::min(motion.y, 0.0) - lifted));
    attempt.flags.below = attempt.landing.has_value();
    return attempt;
}

/// Whether a step ends no higher than it would anyway, on a gentle slope, or on the rim of a low, walkable ledge.
bool CapsuleMover::MayLand(const Attempt& attempt, double rise) const {
    if (!attempt.landing || attempt.offset.y <= rise + Negligible || Walkable(attempt.landing->normal)) return true;

    const Contact& rim = *attempt.landing;
    if (rim.point.y - capsule_.Bounds().min.y > stepOffset_ + Clearance) return false;
    const glm::dvec3 behindRim = rim.point - glm::normalize(Level(rim.normal)) * LedgeProbe;
    const std::optional<Contact> top =
        Sweep(Convex::Sphere(behindRim + Upward * stepOffset_, 0), -Upward, 2 * stepOffset_, obstacles_);
    return top && Walkable(top->normal);
}

}  // namespace lumora::engine
