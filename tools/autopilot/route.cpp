/*
 * Parses route text into lists of steps, one list for each player. The text is cut into lines,
 * statements and then tokens, and the first token of a statement decides which reader gets the
 * rest. Readers append through one shared pointer, `open_steps`, to whichever player's list or
 * stretch was opened last, so the order of statements matters. The first refusal ends the parse,
 * and the result then carries the error and no routes.
 */
#include "autopilot/route.h"

#include "arguments.h"
#include "core/room_id.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

namespace fobby {
namespace {

// In the order of the enum, because `name_of` indexes its names by the enum's value and takes
// their number from here.
constexpr std::array all_goals{route_goal::time, route_goal::jumps, route_goal::model};

enum class operands { none, seconds, points, movers, block_and_points };

// Several names may share an intention, so a step keeps the name in its `text` as well.
struct word {
    std::string_view name;
    intention what;
    operands takes;
};

// Going somewhere without the button is one skill, whatever is underfoot; its many words are for the reader.
constexpr std::array words{
    word{"walk", intention::walk, operands::points},
    word{"drop", intention::walk, operands::points},
    word{"bounce", intention::walk, operands::points},
    word{"hop", intention::walk, operands::points},
    word{"leave", intention::walk, operands::points},
    word{"land", intention::walk, operands::points},
    word{"board", intention::walk, operands::movers},
    word{"jump", intention::jump, operands::points},
    word{"cross", intention::cross, operands::points},
    word{"grab", intention::grab, operands::points},
    word{"leaf", intention::leaf, operands::points},
    word{"teleport", intention::teleport, operands::points},
    word{"model", intention::model, operands::none},
    word{"glide", intention::glide, operands::points},
    word{"let_go", intention::let_go, operands::none},
    word{"ride", intention::ride, operands::points},
    word{"push", intention::push, operands::block_and_points},
    word{"wait", intention::wait, operands::seconds},
    word{"meet", intention::meet, operands::none},
};

using tokens = std::span<const std::string>;

// Gives at least one part, and keeps empty ones: "1,2," has three, and the empty last one then
// fails as a number.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

/// Blanks part the tokens, except after a comma.
std::vector<std::string> tokens_of(const std::string& statement) {
    std::vector<std::string> found;
    std::istringstream stream(statement);
    for (std::string token; stream >> token;) {
        // A token is glued to the one before if that ended in a comma: "walk 10, 20 30,40" gives
        // "walk", "10,20" and "30,40". A blank before a comma still parts them.
        if (found.empty() || !found.back().ends_with(',')) found.emplace_back();
        found.back() += token;
    }
    return found;
}

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // `from_chars` stops at the first letter that does not fit, so "12x" is caught by `end !=
    // last`. It also reads "inf" and "nan", which `isfinite` turns away.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "@96,48" is a point that moves and has no z; "96,48,20" stays put and has z 20. Fewer than two
// numbers, more than three, or an empty part give none.
std::optional<route_point> parse_point(std::string_view text) {
    const bool moves = text.starts_with('@');
    std::vector<double> numbers;
    for (const std::string& part : split(text.substr(moves ? 1 : 0), ',')) {
        const std::optional<double> number = parse_number(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 2 && numbers.size() != 3) return std::nullopt;
    return route_point{{numbers[0], numbers[1]}, numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt, moves};
}

// Good for one parse: the line count, the error and the open list carry on from statement to
// statement and are not reset.
class route_parser {
public:
    explicit route_parser(std::string file_name) : file_name(std::move(file_name)) {}

    route_file parse(std::string_view text) {
        for (const std::string& whole_line : split(text, '\n')) {
            ++line;
            // The remark goes before the split, so a ';' behind a '#' starts no statement. Without
            // a '#', `find` gives `npos` and the whole line stays.
            for (const std::string& statement : split(whole_line.substr(0, whole_line.find('#')), ';')) {
                const std::vector<std::string> found = tokens_of(statement);
                if (!found.empty()) read_statement(found.front(), tokens(found).subspan(1));
                if (!error.empty()) return {.error = error};
            }
        }
        return {.routes = routes};
    }

private:
    // The three words that open a list come before the test of `open_steps`, since they need none
    // to be open; 'player' makes its own test.
    void read_statement(const std::string& first, tokens rest) {
        if (first == "route") return begin_route(rest);
        if (first == "stretch") return begin_stretch(rest);
        if (first == "player") return begin_player(rest);
        if (!open_steps) return refuse("'" + first + "' comes before any route or stretch");
        if (first == "do") return include_stretches(rest);
        const auto known = std::ranges::find(words, first, &word::name);
        if (known == words.end()) return refuse("unknown word '" + first + "'");
        read_steps(*known, rest);
    }

    void begin_route(tokens goal_names) {
        if (goal_names.empty()) return refuse("a route names its goals: time, jumps, model");
        // A route starts with one empty list, so it is for one player until 'player 2' adds
        // another. A goal refused below leaves it half built, but the error keeps it out of the
        // result.
        route& begun = routes.emplace_back(route{.steps = {{}}, .file = file_name, .line = line});
        for (const std::string& name : goal_names) {
            const auto goal = std::ranges::find(all_goals, name, name_of);
            if (goal == all_goals.end()) return refuse("unknown goal '" + name + "'");
            begun.goals.push_back(*goal);
        }
        open_steps = &begun.steps.front();
        in_route = true;
    }

    void begin_stretch(tokens name) {
        if (name.size() != 1) return refuse("a stretch has one name");
        if (stretches.contains(name[0])) return refuse("there is already a stretch '" + name[0] + "'");
        // A map's entries stay where they are as others are added, so this pointer holds. As a
        // name cannot be used twice, a stretch is complete once something else is opened.
        open_steps = &stretches[name[0]];
        in_route = false;
    }

    void begin_player(tokens number) {
        if (!in_route) return refuse("'player' belongs in a route");
        if (number.size() != 1 || (number[0] != "1" && number[0] != "2")) return refuse("the players are 1 and 2");
        const std::size_t index = number[0] == "1" ? 0 : 1;
        std::vector<route_steps>& steps = routes.back().steps;
        // Never shrinks, so going back to player 1 keeps the list of player 2. Growing may move
        // the lists, so `open_steps` has to be set afterwards.
        steps.resize(std::max(steps.size(), index + 1));
        open_steps = &steps[index];
    }

    void include_stretches(tokens names) {
        if (names.empty()) return refuse("'do' needs the name of a stretch");
        for (const std::string& name : names) {
            const auto found = stretches.find(name);
            // An open stretch is already in the map, so it could find itself here; inserting a
            // vector's own range into it is not allowed.
            if (found == stretches.end() || &found->second == open_steps) {
                return refuse("no stretch '" + name + "' above this line");
            }
            // The steps are copied, and keep the line numbers at which they stand in the stretch.
            open_steps->insert(open_steps->end(), found->second.begin(), found->second.end());
        }
    }

    // `text` begins as the bare word; the readers add the operands that belong to each step.
    void read_steps(const word& used, tokens rest) {
        route_step step{.what = used.what, .line = line, .text = std::string(used.name)};
        switch (used.takes) {
        case operands::none: return rest.empty() ? open_steps->push_back(step) : refuse(step.text + " takes nothing");
        case operands::seconds: return read_seconds(step, rest);
        case operands::points: return read_points(step, rest, false);
        case operands::movers: return read_points(step, rest, true);
        case operands::block_and_points: return read_push(step, rest);
        }
    }

    void read_seconds(route_step step, tokens rest) {
        // A missing, surplus or unreadable operand becomes -1 and is refused along with negative
        // numbers. Zero passes. Past the test there is exactly one operand, which the next lines
        // rely on.
        step.seconds = rest.size() == 1 ? parse_number(rest[0]).value_or(-1) : -1;
        if (step.seconds < 0) return refuse(step.text + " needs a number of seconds");
        step.text += " " + rest[0];
        open_steps->push_back(step);
    }

    // "push 96,48 200,48 200,120" makes two steps, to 200,48 and to 200,120, both with the block
    // that starts at 96,48. Only its x and y are kept.
    void read_push(route_step step, tokens rest) {
        const std::optional<route_point> block = rest.size() >= 2 ? parse_point(rest[0]) : std::nullopt;
        if (!block) return refuse(step.text + " needs where the block starts, then where it is to go");
        step.block = block->at;
        step.text += " " + rest[0];
        read_points(step, rest.subspan(1), false);
    }

    void read_points(const route_step& pattern, tokens points, bool all_move) {
        if (points.empty()) return refuse(pattern.text + " needs a point");
        for (const std::string& text : points) {
            // One step for each point, each a fresh copy of the pattern, so that its text names
            // its own point alone. It is added before the point is read; if that fails, the error
            // discards it with the rest.
            route_step& step = open_steps->emplace_back(pattern);
            step.point = parse_point(text);
            if (!step.point) return refuse("'" + text + "' is no point: write x,y or x,y,z");
            // For movers the '@' is implied: "board 96,48" means the same as "board @96,48".
            step.point->moves |= all_move;
            step.text += " " + text;
        }
    }

    // The reason is never empty, so an empty `error` can stand for "no error yet".
    void refuse(const std::string& reason) { error = file_name + ":" + std::to_string(line) + ": " + reason; }

    std::string file_name;
    // Raised before each line is read, so the first is 1.
    int line = 0;
    std::string error;
    std::vector<route> routes;
    std::map<std::string, route_steps> stretches;
    // Points into the last route or into a stretch; null until the first of either begins.
    route_steps* open_steps = nullptr;
    bool in_route = false;
};

} // namespace

std::string_view name_of(route_goal goal) {
    constexpr std::array<std::string_view, all_goals.size()> names{"time", "jumps", "model"};
    return names.at(static_cast<std::size_t>(goal));
}

bool route::serves(route_goal goal) const {
    return std::ranges::find(goals, goal) != goals.end();
}

// The number of players must match exactly. The pointer is into `routes`, so it lasts only as long
// as they stay unchanged.
const route* route_file::find(route_goal goal, int players) const {
    const auto found =
        std::ranges::find_if(routes, [&](const route& one) { return one.serves(goal) && one.players() == players; });
    return found != routes.end() ? &*found : nullptr;
}

route_file parse_routes(std::string_view text, const std::string& file_name) {
    return route_parser(file_name).parse(text);
}

// Levels count from 1 and rooms from 0. If the file does not open, nothing is streamed and the
// empty text parses to no routes and no error.
route_file load_routes(int level_number) {
    const std::string name = room_name(level_room(level_number - 1)) + ".route";
    std::ostringstream text;
    text << std::ifstream(FOBBY_ROUTES_DIR "/" + name).rdbuf();
    return parse_routes(text.str(), name);
}

route_file load_routes_or_complain(int level_number) {
    route_file file = load_routes(level_number);
    if (!file.error.empty()) complain(file.error);
    return file;
}

} // namespace fobby
