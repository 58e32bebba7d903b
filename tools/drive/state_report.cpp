/*
 * Builds the report from the inside out as strings that are already valid JSON: numbers and texts
 * become members, members become objects, and objects become lists. Because a `json` is a plain
 * string, raw text has to go through `of_text` before it is joined to anything. The members about
 * the screen are always present, while those about a level are added only if the room has a `hud`,
 * so a reader must expect them to be missing elsewhere.
 */
#include "drive/state_report.h"

#include "gameplay/hud.h"
#include "gameplay/orb.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "host/utf8.h"
#include "menus/button.h"
#include "menus/dialog.h"

#include <charconv>

namespace fobby {
namespace {

using json = std::string;
using json_list = std::vector<json>;

// `std::to_chars` ignores the locale and writes the shortest digits that read back as the same
// number: 3.0 gives `3` and 0.1 gives `0.1`. The longest double takes 24 characters, so 32 are
// enough.
json of_number(double number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

/// A save's name may hold any bytes at all.
json of_text(std::string_view text) {
    constexpr std::string_view hex = "0123456789abcdef";
    json quoted = "\"";
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = take_character(text);
        // Written as an escape and not copied, since the bytes that gave this character may not be
        // valid UTF-8.
        if (character == U'\ufffd') {
            quoted += "\\ufffd";
        } else if (character < ' ' || character == '"' || character == '\\') {
            quoted += json("\\u00") + hex[character / 16] + hex[character % 16];
        } else {
            // `text` has lost the character by now, so the difference in length is its size in
            // bytes, and they are copied unchanged.
            quoted += before.substr(0, before.size() - text.size());
        }
    }
    return quoted + '"';
}

json joined(char opening, const json_list& items, char closing) {
    // Parentheses are needed here: with braces the 1 would become a character of the string.
    json text(1, opening);
    // A length above 1 means that an item follows the opening bracket, so a comma is due. Items
    // `1` and `2` give `[1, 2]`, and no items give `[]`.
    for (const json& item : items) text.append(text.size() > 1 ? ", " : "").append(item);
    return text + closing;
}

json of_list(const json_list& items) {
    return joined('[', items, ']');
}

json of_members(const json_list& members) {
    return joined('{', members, '}');
}

json member(std::string_view name, const json& value) {
    return of_text(name) + ": " + value;
}

json_list place_members(const auto& thing) {
    return {member("x", of_number(thing.x)), member("y", of_number(thing.y)), member("z", of_number(thing.z))};
}

// A button with a second text adds two captions, so `buttons` can be longer than the number of
// buttons. `focus` is null if none is highlighted, and the last one found if several are.
json_list screen_members(const game& game) {
    json focus = "null";
    json_list captions;
    for (const button& each : game.room.all<button>()) {
        if (each.highlighted) focus = of_text(each.text);
        captions.push_back(of_text(each.text));
        if (!each.text_2.empty()) captions.push_back(of_text(each.text_2));
    }
    const dialog* const open = game.room.first<dialog>();
    return {
        member("room", of_text(room_name(game.current_room))),
        member("running", game.host.is_running() ? "true" : "false"),
        member("dialog", open ? of_text(open->title) : "null"),
        member("focus", focus),
        member("buttons", of_list(captions)),
    };
}

json players_of(const room& level) {
    json_list players;
    for (const player& each : level.all<player>()) {
        json_list members = place_members(each);
        members.push_back(member("camera_direction", of_number(each.camera().camera_direction)));
        players.push_back(of_members(members));
    }
    return of_list(players);
}

json orbs_of(const room& level) {
    json_list orbs;
    for (const orb& each : level.all<orb>()) orbs.push_back(of_members(place_members(each)));
    return of_list(orbs);
}

json_list level_members(const room& level, const hud& counters) {
    return {
        member("size", of_list({of_number(level.size.x), of_number(level.size.y)})),
        member("orbs_collected", of_number(counters.orbs_collected)),
        member("orbs_level", of_number(counters.orbs_level)),
        member("jump_count", of_number(counters.jump_count)),
        member("level_time", of_number(counters.level_time)),
        member("players", players_of(level)),
        member("orbs", orbs_of(level)),
    };
}

} // namespace

std::string state_report(const game& game) {
    json_list members = screen_members(game);
    // The `hud` is what marks a level here; its counters are needed for the members below.
    if (const hud* const counters = game.room.first<hud>()) {
        for (json& each : level_members(game.room, *counters)) members.push_back(std::move(each));
    }
    return of_members(members);
}

} // namespace fobby
