/*
 * Turns the text of a level into a level_file, or into the fault for which it is refused.
 * read_level parses the text, lets level_reader walk the whole document in its constructor, and
 * then has check_level judge the layout. The reader does not stop at a fault: refuse() notes it
 * and the reading goes on with substitute values, so `level` may be used only when `fault` is
 * empty. Kinds and field rules decide which keys an entry may have.
 */
#include "worlds/level_checks.h"
#include "worlds/level_values.h"
#include "worlds/wall_line.h"

#include <algorithm>

namespace fobby {
namespace {

using key_list = std::initializer_list<std::string_view>;

/// The keys that lay a wall along a line instead of placing one piece.
const key_list line_keys{"from", "to", "through", "around"};

// What is not a field of an instance is read by rules of the same shape.
constexpr field_rule count_rule{{}, "count", value_form::whole_number, 1, 2000};
// The upper limit fits an int, into which the seed is cast. The empty first member of these rules
// is never looked at, because value() uses only the name, the form and the limits.
constexpr field_rule seed_rule{{}, "seed", value_form::whole_number, 0, 1e9};
constexpr field_rule radius_rule{{}, "radius", value_form::number, 1, 10000};
constexpr field_rule on_solids_rule{{}, "on_solids", value_form::flag, 0, 1};

constexpr double shortest_side = 64;
constexpr double longest_side = 8192;

// One key is enough, so a line with "from" but no "to" still counts as a line and is then refused
// for what it lacks.
bool has_any(const toml::table& table, key_list keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return table.contains(key); });
}

class level_reader : public value_reader {
public:
    explicit level_reader(const toml::table& document);

    level_file level;

private:
    void read_size(const toml::node& node);
    void read_postcard(const toml::node& node);
    void read_member(std::string_view name, const toml::node& node);
    void read_list(std::string_view name, const toml::node& node);
    void read_instance(const level_kind& kind, const toml::table& entry);
    void read_wall_line(const level_kind& kind, const toml::table& entry);
    std::vector<vec2> read_corners(const toml::table& entry);
    void read_scatter(const toml::table& entry);
    void read_area(scatter& strewn, const toml::table& entry);
    placed read_fields(const level_kind& kind, const toml::table& entry, key_list others = {});
    const field_rule* rule_for(const level_kind& kind, std::string_view name, const toml::node& node);
};

// The final sort restores the order of the file. It has to be stable: the legs of one wall share a
// line number and must stay in the order in which they were laid.
level_reader::level_reader(const toml::table& document) {
    read_size(required(document, "size"));
    // The size is left out here because read_member would take it for the name of a kind and
    // refuse it.
    for (const auto& [name, node] : document) {
        if (name != "size") read_member(name, node);
    }
    // A table hands out its members by name.
    std::ranges::stable_sort(level.instances, {}, &placed::line);
}

void level_reader::read_size(const toml::node& node) {
    level.size = point(node, "size");
    // Both sides are checked at once: [64, 8192] passes, while [63, 500] fails by its smaller
    // side.
    if (std::min(level.size.x, level.size.y) < shortest_side || std::max(level.size.x, level.size.y) > longest_side) {
        refuse(node, "size", "must be from 64 to 8192 each way");
    }
}

void level_reader::read_postcard(const toml::node& node) {
    const toml::table* entry = node.as_table();
    // Exactly two members, both of them required below, leave no room for a misspelt or extra key.
    if (!entry || entry->size() != 2)
        return refuse(node, "postcard", "must be { eye = [x, y, z], target = [x, y, z] }");
    const viewpoint view{point_3d(required(*entry, "eye"), "eye"), point_3d(required(*entry, "target"), "target")};
    // Only x and y are compared: an eye at [10, 20, 300] with a target at [10, 20, 0] has no
    // sideways direction to look in.
    if (vec2(view.eye) == vec2(view.target)) refuse(node, "postcard", "cannot look straight up or down");
    level.postcard = view;
}

void level_reader::read_member(std::string_view name, const toml::node& node) {
    // A table under a heading only groups its members, so its own name is not checked and groups
    // may be nested. An inline table is a value. The postcard must therefore be written inline:
    // under a heading of its own, its "eye" would be taken for a kind.
    if (const toml::table* group = node.as_table(); group && !group->is_inline()) {
        for (const auto& [inner_name, inner] : *group) read_member(inner_name, inner);
    } else if (name == "postcard") {
        read_postcard(node);
    } else if (name == "butterfly_path") {
        level.butterfly_path = points(node, name, 3);
    } else {
        read_list(name, node);
    }
}

void level_reader::read_list(std::string_view name, const toml::node& node) {
    const level_kind* kind = find_kind(name);
    if (!kind && name != "scatter") return refuse(node, name, "is no kind");
    if (!node.is_array()) return refuse(node, name, "must be a list: [{ ... }, { ... }]");
    for (const toml::node& each : *node.as_array()) {
        if (!each.is_table()) return refuse(each, name, "must list only tables: { x = 0, y = 0 }");
        // Without a kind the name can only be "scatter", since every other unknown name was
        // refused above.
        kind ? read_instance(*kind, *each.as_table()) : read_scatter(*each.as_table());
    }
}

void level_reader::read_instance(const level_kind& kind, const toml::table& entry) {
    // Only a kind with a piece can be laid along a line. For any other kind the line keys fall
    // through to read_fields, which refuses them as unknown fields.
    if (kind.piece && has_any(entry, line_keys)) return read_wall_line(kind, entry);
    level.instances.push_back(read_fields(kind, entry));
    if (!kind.needs_place) return;
    // Without this check an instance lacking x or y would quietly land at 0, because place() fills
    // in that default.
    for (const std::string_view name : {"x", "y"}) required(entry, name);
}

void level_reader::read_wall_line(const level_kind& kind, const toml::table& entry) {
    // These are the fields that the line itself decides. The y_scale is not among them, so it may
    // be given and goes to laid_along with the wall.
    for (const std::string_view name : {"x", "y", "scale", "x_scale", "angle"}) {
        if (entry.contains(name)) refuse(entry, name, "cannot be given to a wall that is laid along a line");
    }
    // The line keys are passed as `others` so that they are not refused as unknown fields;
    // read_corners reads them.
    const placed wall = read_fields(kind, entry, line_keys);
    const std::vector<vec2> corners = read_corners(entry);
    // Each neighbouring pair of corners makes one instance: three points under "through" give two,
    // and under "around" three. An empty list gives none.
    for (std::size_t next = 1; next < corners.size(); ++next) {
        // points() has already caught neighbours that are equal within a list, but not "from"
        // equal to "to", nor a ring whose last point repeats its first, such as [0, 0], [64, 0],
        // [0, 0].
        if (corners[next - 1] == corners[next]) refuse(entry, kind.name, "has a leg of no length");
        level.instances.push_back(laid_along(wall, corners[next - 1], corners[next]));
    }
}

std::vector<vec2> level_reader::read_corners(const toml::table& entry) {
    // Each truth value counts as 0 or 1, and "from" and "to" count together as one way.
    if (has_any(entry, {"from", "to"}) + entry.contains("through") + entry.contains("around") > 1) {
        refuse(entry, "from", R"(and "to", "through" and "around" are three ways to give a line: choose one)");
    }
    if (const toml::node* open = entry.get("through")) return points(*open, "through", 2);
    if (const toml::node* closed = entry.get("around")) {
        std::vector<vec2> corners = points(*closed, "around", 3);
        // The ring is closed by repeating its first corner. A list that was refused may be empty,
        // and then there is no front to copy.
        if (!corners.empty()) corners.push_back(corners.front());
        return corners;
    }
    return {point(required(entry, "from"), "from"), point(required(entry, "to"), "to")};
}

void level_reader::read_scatter(const toml::table& entry) {
    const level_kind* kind = find_kind(required(entry, "kind").value_or(std::string_view()));
    // A missing "kind" ends here too, but the complaint noted first for the same line stays, so
    // the fault still says that it is missing.
    if (!kind || !kind->foot) return refuse(entry, "kind", "must name a prop, a decal, scenery or the fire fly");

    // The keys listed are skipped because they are no fields of the pattern or, like the last
    // four, may be given as a range, which is read further down. x and y are not listed, so they
    // go into the pattern, where read_area finds them.
    scatter strewn{read_fields(
        *kind, entry, {"kind", "count", "seed", "radius", "from", "to", "on_solids", "scale", "angle", "z", "tilt"})};
    strewn.count = static_cast<int>(value(required(entry, "count"), count_rule));
    if (const toml::node* seed = entry.get("seed")) strewn.seed = static_cast<int>(value(*seed, seed_rule));
    if (const toml::node* raised = entry.get("on_solids")) strewn.on_solids = value(*raised, on_solids_rule) != 0;
    read_area(strewn, entry);

    // Copies face every way unless an angle is given; "angle = 0" becomes a range from 0 to 0 and
    // so turns none of them.
    if (!entry.contains("angle")) strewn.varied.push_back({field::angle, 0, 360});
    for (const std::string_view name : {"scale", "angle", "z", "tilt"}) {
        const toml::node* node = entry.get(name);
        // These keys were skipped before, so this is where one that the kind does not take is
        // refused: "tilt" for a mushroom gives no rule and adds no range.
        if (const field_rule* rule = node ? rule_for(*kind, name, *node) : nullptr) {
            strewn.varied.push_back(range(*node, *rule));
        }
    }
    level.scatters.push_back(std::move(strewn));
}

void level_reader::read_area(scatter& strewn, const toml::table& entry) {
    // Without "from" or "to" the area is a disc, so an entry that gives no area at all is refused
    // for its missing x, y and radius.
    strewn.round = !has_any(entry, {"from", "to"});
    if (strewn.round) {
        for (const std::string_view name : {"x", "y"}) required(entry, name);
        const placement centre = strewn.pattern.place();
        const double radius = value(required(entry, "radius"), radius_rule);
        // A rectangle of no size at the centre is grown by the radius; `round` then limits it to
        // the disc inside.
        strewn.area = rectangle::at({centre.x, centre.y}, {}).grown(radius);
        return;
    }
    if (has_any(entry, {"x", "y", "radius"})) refuse(entry, "scatter", "is given both a disc and a rectangle");
    const vec2 a = point(required(entry, "from"), "from");
    const vec2 b = point(required(entry, "to"), "to");
    // The two corners may be given in any order: from [300, 50] to [100, 200] becomes 100, 50,
    // 300, 200.
    strewn.area = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Every key of an entry must be a field of its kind, or one of `others`.
placed level_reader::read_fields(const level_kind& kind, const toml::table& entry, key_list others) {
    placed one(kind, line_of(entry));
    for (const auto& [name, node] : entry) {
        if (std::ranges::find(others, name.str()) != others.end()) continue;
        // Keys arrive sorted by name, so "scale" is set before "x_scale" and "y_scale", which then
        // override it: scale = 2 with x_scale = 3 gives 3 by 2.
        if (const field_rule* rule = rule_for(kind, name, node)) one.set(rule->which, value(node, *rule));
    }
    return one;
}

// A name that is unknown and one that belongs only to other kinds are refused alike. The caller
// must skip the value when this gives null.
const field_rule* level_reader::rule_for(const level_kind& kind, std::string_view name, const toml::node& node) {
    const field_rule* rule = find_field(name);
    if (rule && kind.has(rule->which)) return rule;
    refuse(node, name, "is no field of " + std::string(kind.name));
    return nullptr;
}

std::variant<toml::table, level_fault> parse(std::string_view text) {
    try {
        // The parser reports bad text by throwing; the exception ends here, and callers see only a
        // level_fault.
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        return level_fault{static_cast<int>(error.source().begin.line), std::string(error.description())};
    }
}

} // namespace

std::variant<level_file, level_fault> read_level(std::string_view text, const level_entry& entry) {
    const auto document = parse(text);
    if (const auto* fault = std::get_if<level_fault>(&document)) return *fault;

    level_reader reader(std::get<toml::table>(document));
    if (reader.fault) return *reader.fault;
    // Comes last because check_level expects a layout whose single values are all sound.
    if (const auto fault = check_level(reader.level, entry)) return *fault;
    // Moved explicitly, since a member of a local object would otherwise be copied with all its
    // lists.
    return std::move(reader.level);
}

} // namespace fobby
