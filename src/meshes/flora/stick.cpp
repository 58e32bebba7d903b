#include "meshes/flora/flora.h"
#include "meshes/shapes.h"

#include <optional>

namespace fobby {

namespace {

constexpr colour top_bark = rgb(0xa83626);
constexpr colour upper_bark = rgb(0x983223);
constexpr colour lower_bark = rgb(0x872c1f);
constexpr colour bottom_bark = rgb(0x7a281d);
constexpr colour stub_foot_bark = rgb(0x862b1e);
constexpr colour stub_top_bark = rgb(0x922f21);
constexpr colour cut_rim = rgb(0xda9147);
constexpr colour cut_heart = rgb(0xdf9e5e);

/// The log's cut ends rise to a shallow point.
constexpr vec3 near_heart{-0.27, 1.5, 0};
constexpr vec3 far_heart{16.24, 1.5, 0};
constexpr vec3 stub_heart{0.36, -0.08, 2.025};

/// The part of a cut end under one edge of the bark, from `a` to `b` about its heart.
mesh_data cut_wedge(const vertex& a, const vertex& b, vec3 heart) {
    return face({{a.position, cut_rim}, {b.position, cut_rim}, {heart, cut_heart}});
}

/// Bark from one ring to another a side at a time, each side followed by the cut wood under its edges; the end at
/// `from` is cut only when it has a heart.
mesh_data sawn_bark(const contour& from, const contour& to, std::optional<vec3> from_heart, vec3 to_heart) {
    mesh_data wood;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        append(wood, sheet({{from[i], from[next]}, {to[i], to[next]}}));
        if (from_heart) append(wood, cut_wedge(from[next], from[i], *from_heart));
        append(wood, cut_wedge(to[i], to[next], to_heart));
    }
    return wood;
}

} // namespace

/// Lies along x with its side against y = 0 and its centre line at z = 0.
mesh_data build_mod_stick() {
    const contour near_end = {
        {{0, 1.5, 1.51}, top_bark},        {{-0.08, 0.2, 0.72}, upper_bark}, {{0, 0.0011, -0.7}, lower_bark},
        {{-0.12, 1.5, -1.5}, bottom_bark}, {{0, 2.82, -0.76}, lower_bark},   {{-0.05, 2.9989, 0.7}, upper_bark},
    };
    contour far_end = near_end;
    for (vertex& corner : far_end) corner.position.x = 16 - corner.position.x * 0.8;
    return sawn_bark(near_end, far_end, near_heart, far_heart);
}

/// Its origin belongs on the log's centre line, which buries its open foot in the bark.
mesh_data build_mod_stick_stub() {
    const contour foot = points({{0.68, -0.08, 1.28},
                                 {0.36, 0.496, 1.06},
                                 {-0.3, 0.496, 1.06},
                                 {-0.626, -0.08, 1.28},
                                 {-0.3, -0.654, 1.06},
                                 {0.36, -0.654, 1.06}},
                                stub_foot_bark);
    const contour top = points({{0.8166, -0.08, 1.939},
                                {0.58, 0.28, 2.03},
                                {0.14, 0.3, 2.22},
                                {-0.1, -0.08, 2.3823},
                                {0.14, -0.46, 2.2},
                                {0.58, -0.44, 2.03}},
                               stub_top_bark);
    return sawn_bark(foot, top, std::nullopt, stub_heart);
}

} // namespace fobby
