/*
 * Builds every mesh, prints its measures as a table with tabs and, if asked, draws them all on one
 * sheet. Each `measured_mesh` is made once and serves both the row and the drawing. The table
 * needs no display, so one is opened only for `--sheet`.
 */
#include "commands.h"
#include "meshes/catalogue.h"
#include "meshes/shapes.h"
#include "views/studio.h"

#include <iostream>
#include <set>

namespace fobby {
namespace {

constexpr int meshes_across = 5;
constexpr double view_side = 120;
constexpr double name_height = 24;
constexpr double gap = 12;
constexpr double view_angle = 30;
constexpr colour backdrop = rgb(0x7d8ea3);

struct side {
    double direction; // from the mesh to the eye
    double elevation;
};

constexpr std::array<side, 4> sides{{{330, 15}, {150, 25}, {270, 85}, {235, -40}}};
// Four views side by side with a gap after them, under a line for the name: 4 * 120 + 12 = 492
// wide and 120 + 24 = 144 high.
constexpr vec2 cell_size{view_side * sides.size() + gap, view_side + name_height};

// `data` must stay declared before `box`, which is computed from it. Colours are counted by red,
// green and blue alone.
struct measured_mesh {
    explicit measured_mesh(mesh_id id) : name(mesh_name(id)), data(build_mesh(id)), box(bounds(data)) {
        for (const vertex& each : data.vertices) colours.insert({each.tint.red, each.tint.green, each.tint.blue});
    }

    std::string_view name;
    mesh_data data;
    bounding_box box;
    std::set<std::array<int, 3>> colours;
};

/// To a thousandth, and never a negative zero.
double tidied(double coordinate) {
    // Adding 0.0 turns -0.0 into 0.0 and changes nothing else: -0.0004 becomes -0.4, rounds to
    // -0.0 and ends as 0.
    return std::round(coordinate * 1000) / 1000 + 0.0;
}

void print_row(const measured_mesh& shape) {
    std::cout << shape.name << '\t' << static_cast<int>(shape.data.kind) << '\t' << shape.data.vertices.size() << '\t'
              << shape.colours.size();
    // Low and high for x, y and z in turn, the order of the header that `meshes_command` prints.
    for (int axis = 0; axis < 3; ++axis)
        std::cout << '\t' << tidied(shape.box.low[axis]) << '\t' << tidied(shape.box.high[axis]);
    std::cout << '\n';
}

perspective view_of(const measured_mesh& shape, const side& from) {
    const vec3 centre = (shape.box.low + shape.box.high) / 2.0;
    const double distance = point_distance_3d(centre, shape.box.high) / sin_degrees(view_angle / 2);
    return {.eye = centre + toward_eye(from.direction, from.elevation) * distance,
            .target = centre,
            .view_angle = view_angle,
            .near_plane = distance / 2,
            .far_plane = distance * 2};
}

void draw_cell(game& game, const measured_mesh& shape, const mesh& uploaded, vec2 corner) {
    render_state& state = game.render_state;
    // The name is drawn in a viewport over the whole cell; each side then gets a square one of its
    // own.
    state.begin_viewport({0, rectangle::at(corner, cell_size)});
    game.canvas.draw_text(corner + vec2(gap, 0), shape.name, {.font = fnt_small});

    vec2 next = corner + vec2(0, name_height);
    for (const side& from : sides) {
        state.begin_viewport({0, rectangle::at(next, vec2(view_side))});
        state.look_through(view_of(shape, from), 0);
        const auto blended = state.with_alpha();
        state.mesh_draw(uploaded, {});
        next.x += view_side;
    }
}

snapshot draw_sheet(offscreen_display& display, const std::vector<measured_mesh>& shapes) {
    studio set(display, usual_window);
    std::vector<mesh> uploaded;
    uploaded.reserve(shapes.size());
    for (const measured_mesh& shape : shapes) uploaded.push_back(mesh_end(display.renderer(), shape.data));

    // Rounds up, so a last row that is not full still gets its space: 11 meshes would need (11 +
    // 4) / 5 = 3 rows.
    const int rows = (mesh_count + meshes_across - 1) / meshes_across;
    return set.shot(cell_size * vec2(meshes_across, rows), backdrop, [&](const viewport& /*view*/) {
        for (int place = 0; place < mesh_count; ++place) {
            // Fills the sheet row by row: place 7 is column 2 of row 1, with its corner at (984,
            // 144).
            const vec2 corner = cell_size * vec2(place % meshes_across, place / meshes_across);
            draw_cell(set.game, shapes[place], uploaded[place], corner);
        }
    });
}

} // namespace

int meshes_command(arguments& given) {
    const std::optional<std::string> sheet = given.option("--sheet");
    if (!given.finish()) return complain(given.fault(), bad_usage);

    std::vector<measured_mesh> shapes;
    std::cout << "name\tkind\tvertices\tcolours\txmin\txmax\tymin\tymax\tzmin\tzmax\n";
    // The index is both the mesh's id and its place in `shapes`, which `draw_sheet` relies on. The
    // reference from `emplace_back` is used at once, before the vector grows again.
    for (int index = 0; index < mesh_count; ++index) print_row(shapes.emplace_back(mesh_id{index}));
    if (!sheet) return 0;
    return with_display(usual_window,
                        [&](offscreen_display& display) { return save(draw_sheet(display, shapes), *sheet); });
}

} // namespace fobby
