#pragma once

#include "host/mesh_data.h"
#include "host/transform.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

// The words that meshes are described in. An azimuth is an angle about z in degrees, from +x toward +y. Points that
// go by rising azimuth make faces that look up, and rings of them stacked from the bottom make walls that look out.
// Everything gives a triangle list unless it says otherwise.

namespace fobby {

/// Points in a row or round a loop.
using contour = std::vector<vertex>;

struct bounding_box {
    vec3 low{};
    vec3 high{};
};

/// One ring of a turned shape; a radius of 0 is a pole.
struct lathe_ring {
    double radius = 0;
    double z = 0;
    colour tint = white;
    double alpha = 1;
};

struct colour_swap {
    colour from;
    colour to;
};

// Points

vec3 polar(double azimuth, double radius, double z = 0);

/// A level regular polygon about the z axis.
contour ring(int sides, double radius, double z, colour tint, double first_azimuth = 0);

contour points(const std::vector<vec3>& positions, colour tint);
contour transformed(contour line, const transform& where);
contour painted(contour line, colour tint);
contour with_alpha(contour line, double alpha);
contour reversed(contour line);

/// The loop with its first point again at the end.
contour closed(contour loop);

// Surfaces

/// A convex polygon, fanned from its first corner.
mesh_data face(const contour& corners);

/// Convex polygons, each a list of places in `corners`.
mesh_data faces(const contour& corners, std::initializer_list<std::initializer_list<int>> polygons);

/// A skin over rows of equally many points; a row of a single point is a tip that its neighbour is fanned to.
mesh_data sheet(const std::vector<contour>& rows);

/// A sheet between two rows that need not be equally long. Each of the `stitches` is a triangle: `_` has its base on
/// the lower row and `^` on the upper one.
mesh_data stitched(const contour& lower, const contour& upper, std::string_view stitches);

/// The same, with each triangle taking the shorter way across.
mesh_data stitched(const contour& lower, const contour& upper);

/// A sheet whose rows are loops: a tube, closed at any end that is a single point.
mesh_data loft(std::vector<contour> loops);

/// A cone from a loop to a point.
mesh_data cap(const contour& loop, const vertex& apex);

/// A loft through regular rings about the z axis.
mesh_data lathe(int sides, const std::vector<lathe_ring>& profile, double first_azimuth = 0);

/// The same triangles as `lathe`, laid wedge by wedge from the first azimuth on. Each wedge climbs the profile and
/// takes, on every ring, the triangle that reaches up to the next ring and then the one that reaches down.
mesh_data lathe_by_wedges(int sides, const std::vector<lathe_ring>& profile, double first_azimuth = 0);

/// A ball of `stacks` bands, with twice as many sides, laid wedge by wedge from the bottom pole up.
mesh_data globe(double radius, int stacks, colour tint);

/// A triangle strip between two rows, facing as `sheet({lower, upper})` does.
mesh_data strip(const contour& lower, const contour& upper);

/// A triangle fan from `centre` along `rim`, which is not closed for you.
mesh_data fan(const vertex& centre, const contour& rim);

// Assembly

mesh_data as_triangle_list(const mesh_data& shape);

/// Adds a piece of any kind to a triangle list.
void append(mesh_data& whole, const mesh_data& piece, const transform& where = {});

mesh_data joined(std::initializer_list<mesh_data> pieces);

/// `count` copies at equal turns about z, by rising azimuth.
mesh_data repeated_around(const mesh_data& piece, int count);

// Changes, which keep a shape's kind

/// A mirrored shape still faces outward.
mesh_data transformed(mesh_data shape, const transform& where);

/// Every triangle facing the other way. A strip must have an odd count of vertices, or be made of pairs.
mesh_data inside_out(mesh_data shape);

/// The copy of a triangle list across y = 0, each triangle starting from its second corner so that it still faces out.
mesh_data mirrored_across_y(mesh_data shape);

mesh_data painted(mesh_data shape, colour tint);
mesh_data painted(mesh_data shape, const std::function<colour(vec3)>& tint_at);
mesh_data recoloured(mesh_data shape, const std::vector<colour_swap>& swaps);
mesh_data with_alpha(mesh_data shape, double alpha);

/// Every corner moved by up to `reach` along each axis. Corners that met still meet, and a seed gives one result.
mesh_data roughened(mesh_data shape, std::uint32_t seed, vec3 reach);

/// Stretched and moved so that its bounds are exactly `target`.
mesh_data fitted(mesh_data shape, const bounding_box& target);

bounding_box bounds(const mesh_data& shape);

} // namespace fobby
