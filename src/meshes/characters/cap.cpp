#include "meshes/characters/figure.h"

#include "meshes/shapes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace fobby {

namespace {

constexpr int sector = 18;
constexpr double rim_radius = 6.657;
constexpr double rim_foot_z = 7.632;
constexpr double rim_top_z = 8.618;
constexpr double dome_radius = 4.114;
constexpr double dome_z = 11.118;

constexpr colour gill_edge = rgb(0xc4ae86);
constexpr colour gill_fold = rgb(0xc0aa81);
constexpr colour cut_edge = rgb(0xb79d6c);
constexpr colour cut_depth = rgb(0x9e824e);
constexpr vertex gill_centre{{0, 0, 6.75}, rgb(0x836b3f)};
constexpr vec3 crown{0, 0, 12};

/// The gills rise and fall from one sector to the next, and bulge out five times on the way round.
constexpr std::array<lathe_ring, 4> gill_wave = {{{4.562, 7.25}, {4.979, 7.132}, {4.562, 7.25}, {4.114, 7.132}}};

/// A split in the cap's edge. It opens from `azimuth` on, and its crease runs from `foot` up to `head`. The gill fold
/// before it is pushed aside to make room.
struct notch {
    int azimuth;
    double width;
    vec3 foot;
    vec3 head;
    vec3 fold_before;
};

/// A place on the dome: an azimuth and a distance from the axis.
struct dome_place {
    double azimuth;
    double reach;
};

struct spot_place {
    double azimuth;
    bounding_box box;
    /// Where the spot's one worn corner lies, if it has one.
    std::optional<dome_place> worn_corner;
    /// How much further round the spot is turned than its place, which sets where in its box its top lies.
    double twist = 0;
};

constexpr spot_place spot_places[] = {
    {107.4, {{-1.5134, 1.8786, 11.2243}, {-0.0481, 3.4169, 11.6632}}, std::nullopt, -5},
    {31.9, {{1.6035, 0.5725, 11.2043}, {3.1716, 2.346, 11.6432}}, dome_place{49.9, 2.659}},
    {-37.8, {{1.5629, -2.5395, 11.2043}, {3.0356, -1.022, 11.6432}}, std::nullopt, -6},
    {-111.5, {{-1.8798, -3.3921, 11.2043}, {-0.0607, -1.7697, 11.6432}}, std::nullopt, -12},
    {179.6, {{-3.5526, -0.7203, 11.2043}, {-2.0715, 0.7354, 11.6432}}, std::nullopt, -9},
};
constexpr double spot_tilt = 10;

/// The cap is listed in the order it was first modelled in: the sectors beside the notches, and this one, come first.
constexpr int early_sector_azimuth = 243;

/// The rows of the cap between two notches, from the gills round the rim up to the dome. The eaves are the foot of
/// the dome, which at both ends stops short at the head of a notch.
struct cap_rows {
    contour gills;
    contour rim_foot;
    contour rim_top;
    contour eaves;
    contour dome;
};

cap_rows rows_between(const notch& from, const notch& to, const cap_palette& palette) {
    cap_rows rows;
    const int sectors = (to.azimuth - from.azimuth + 360) % 360 / sector;
    for (int i = 0; i <= sectors; ++i) {
        const int azimuth = from.azimuth + i * sector;
        const double rim_azimuth = azimuth + (i == 0 ? from.width : 0);
        const lathe_ring& gill = gill_wave[azimuth / sector % gill_wave.size()];
        rows.gills.push_back({polar(azimuth, gill.radius, gill.z), gill_fold});
        rows.rim_foot.push_back({polar(rim_azimuth, rim_radius, rim_foot_z), palette.rim_foot});
        rows.rim_top.push_back({polar(rim_azimuth, rim_radius, rim_top_z), palette.rim_top});
        rows.dome.push_back({polar(azimuth, dome_radius, dome_z), palette.dome});
    }
    rows.gills.front().position = from.foot;
    rows.gills[sectors - 1].position = to.fold_before;
    rows.gills.back().position = to.foot;
    rows.eaves = rows.dome;
    rows.eaves.front().position = from.head;
    rows.eaves.back().position = to.head;
    return rows;
}

/// The slice between rows' points `i` and `i + 1`, from the middle of the underside round the rim to the crown.
mesh_data sector_at(const cap_rows& rows, int i, const cap_palette& palette) {
    const auto slice = [i](const contour& row) { return contour(row.begin() + i, row.begin() + i + 2); };
    const contour rim_foot = slice(rows.rim_foot);
    const contour rim_top = slice(rows.rim_top);
    return joined({sheet({{gill_centre}, slice(rows.gills), painted(rim_foot, gill_edge)}), sheet({rim_foot, rim_top}),
                   sheet({rim_top, slice(rows.eaves)}), sheet({slice(rows.dome), {{crown, palette.crown}}})});
}

/// Faces toward falling azimuth.
mesh_data notch_wall(const notch& cut, const vertex& rim_foot, const vertex& rim_top) {
    return face(
        {{cut.foot, cut_depth}, {rim_foot.position, cut_edge}, {rim_top.position, cut_edge}, {cut.head, cut_depth}});
}

/// The two walls of a notch, between the rows that end at it and those that start from it.
mesh_data notch_walls(const notch& cut, const cap_rows& before, const cap_rows& after) {
    return joined({inside_out(notch_wall(cut, before.rim_foot.back(), before.rim_top.back())),
                   notch_wall(cut, after.rim_foot.front(), after.rim_top.front())});
}

/// The dome between the head of a notch and the dome ring on either side of it.
mesh_data notch_heads(const cap_rows& before, const cap_rows& after) {
    const contour& eaves = before.eaves;
    return joined({face({eaves.back(), before.dome.back(), eaves[eaves.size() - 2]}),
                   face({after.eaves.front(), after.eaves[1], after.dome.front()})});
}

/// The corner of the spot's edge nearest to `where` takes the colour of its top, and is moved there.
mesh_data worn(mesh_data spot, const dome_place& where, const cap_palette& palette) {
    const vec2 wear = vec2(polar(where.azimuth, where.reach));
    const auto gap = [&](const vertex& corner) {
        return corner.tint == palette.spot_edge ? point_distance(vec2(corner.position), wear) : HUGE_VAL;
    };
    const vec3 corner = std::ranges::min(spot.vertices, {}, gap).position;
    for (vertex& at : spot.vertices)
        if (at.position == corner) at = {{wear.x, wear.y, corner.z}, palette.worn_spot_edge};
    return spot;
}

/// A low button that leans outward with the dome.
mesh_data spot(const spot_place& place, const cap_palette& palette) {
    constexpr double first_corner = 36;
    const contour edge = ring(5, 0.87, 0, palette.spot_edge, first_corner);
    const contour top = ring(5, 0.626, 0.233, palette.spot, first_corner);
    const mesh_data button = joined({stitched(closed(edge), closed(top), "^__^^_^_^_"), face(top)});
    mesh_data placed =
        fitted(transformed(button, transform().turn_y(-spot_tilt).turn_z(-(place.azimuth + place.twist))), place.box);
    if (!place.worn_corner) return placed;
    return worn(placed, *place.worn_corner, palette);
}

/// Adds the sectors of a run of rows that starts from `from`, each to the part of the cap it is listed in.
void add_sectors(cap_pieces& cap, const cap_rows& rows, const notch& from, const cap_palette& palette) {
    const int sectors = static_cast<int>(rows.dome.size()) - 1;
    for (int i = 0; i < sectors; ++i) {
        const bool is_early = i == 0 || i == sectors - 1 || (from.azimuth + i * sector) % 360 == early_sector_azimuth;
        append(is_early ? cap.early_sectors : cap.other_sectors, sector_at(rows, i, palette));
    }
}

} // namespace

cap_pieces figure_cap(const cap_palette& palette) {
    const notch back{171, 10, polar(172.4, 4.857, 7.132), polar(171.9, 5.303, 10.25), polar(153.4, 4.472, 7.25)};
    const notch front{315, 5, polar(315, 4.822, 7.132), polar(315, 4.822, 10.618), polar(-60.6, 4.589, 7.25)};
    const cap_rows to_back = rows_between(front, back, palette);
    const cap_rows to_front = rows_between(back, front, palette);
    cap_pieces cap;
    add_sectors(cap, to_back, front, palette);
    add_sectors(cap, to_front, back, palette);
    cap.notches = joined({notch_walls(back, to_back, to_front), notch_walls(front, to_front, to_back),
                          notch_heads(to_back, to_front), notch_heads(to_front, to_back)});
    return cap;
}

mesh_data figure_spots(const cap_palette& palette) {
    mesh_data spots;
    for (const spot_place& place : spot_places) append(spots, spot(place, palette));
    return spots;
}

} // namespace fobby
