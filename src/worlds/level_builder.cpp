/*
 * Turns the current level's file and catalogue entry into a filled room. The file is read in full
 * before the room is touched; then the look and size are set, the instances made, and finally what
 * needs them to exist is applied: models, butterfly paths, group rules and cameras. A failed load
 * is reported to the host and ends the build there.
 */
#include "worlds/level_builder.h"

#include "gameplay/hidden_model.h"
#include "gameplay/hud.h"
#include "gameplay/mechanisms/pushable_block.h"
#include "gameplay/projection.h"
#include "worlds/background.h"
#include "worlds/butterfly.h"
#include "worlds/grass_floor.h"
#include "worlds/group_rules.h"
#include "worlds/scatter.h"
#include "worlds/snow_floor.h"

namespace fobby {
namespace {

std::optional<level_file> load_level(game& game, const level_entry& entry) {
    const std::string asset = level_asset(game.current_room);
    const std::optional<std::string> text = game.host.read_asset(asset);
    if (!text) {
        game.host.fail(asset + ": the file is missing");
        return std::nullopt;
    }
    auto read = read_level(*text, entry);
    if (const auto* level = std::get_if<level_file>(&read); level && game.party.two_player && !level->has_player(2)) {
        // Joins the other faults so that one place reports them. The assignment destroys what
        // `level` points to, so the pointer must not be used after it.
        read = level_fault{.reason = "the level has no player 2"};
    }
    if (const auto* fault = std::get_if<level_fault>(&read)) {
        game.host.fail(asset + ":" + std::to_string(fault->line) + ": " + fault->reason);
        return std::nullopt;
    }
    return std::get<level_file>(std::move(read));
}

/// The blocks are made after the props, so the scatters keep off the places where they will stand.
std::vector<footprint> blocks_to_come(const level_file& level) {
    const level_kind* const block = find_kind("pushable_block");
    std::vector<footprint> found;
    for (const placed& one : level.instances) {
        if (one.kind == block) found.push_back(footprint_of(one, pushable_block::foot));
    }
    return found;
}

/// Player 2 comes after player 1 wherever the file has them, and only when two play.
void make_all_of(game& game, const level_file& level, const level_kind& kind, std::span<const footprint> to_come) {
    for (int number = 1; number <= game.party.mode(); ++number) {
        for (const placed& one : level.instances) {
            // An instance without a player number counts as 1 and is made in the first pass. If
            // the file lists player 2 first, the second pass still makes it after player 1.
            if (one.kind == &kind && one[field::player].value_or(1) == number) kind.make(game, one);
        }
    }
    for (const scatter& strewn : level.scatters) {
        if (strewn.pattern.kind != &kind) continue;
        // Scatters come after the placed instances of their kind, so those are in the room that
        // strew is given.
        for (const placed& one : strew(strewn, game.room, to_come)) kind.make(game, one);
    }
}

void make_instances(game& game, const level_file& level, floor_kind floor) {
    const std::vector<footprint> blocks = blocks_to_come(level);
    for (const level_kind& kind : setting_kinds()) make_all_of(game, level, kind, blocks);
    if (floor == floor_kind::snow) {
        game.make<snow_floor>();
    } else {
        game.make<grass_floor>();
    }
    game.make<background>();
    game.make<hud>();
    for (const level_kind& kind : acting_kinds()) make_all_of(game, level, kind, {});
}

void start_music(game& game, sound track) {
    // A track already playing runs on: levels 14, 15 and 16 share one, so it is not started again
    // here between them.
    if (game.preferences.music_vol > 0 && !game.mixer.is_playing(track)) game.mixer.play_music(track);
}

void place_cameras(game& game, const establishing_camera& view) {
    for (projection& camera : game.room.all<projection>()) {
        camera.cam_start_x = view.x;
        camera.cam_start_y = view.y;
        camera.cam_start_z = view.z;
        camera.cam_start_dir = view.direction;
    }
}

} // namespace

void build_level(game& game) {
    const int level_index = level_index_of(game.current_room);
    const level_entry& entry = level_catalogue(level_index);
    const std::optional<level_file> level = load_level(game, entry);
    if (!level) return;

    // The look and the size come before the instances, because grass_floor reads the look as it is
    // constructed and its night ground is built from the size.
    if (entry.own_look) game.level_look.set(*entry.own_look);
    game.level_look.level_rain = entry.rain;
    game.room.size = level->size;
    make_instances(game, *level, entry.floor);
    for (hidden_model& secret : game.room.all<hidden_model>()) secret.item = entry.model;
    for (butterfly& flyer : game.room.all<butterfly>()) flyer.follow(level->butterfly_path);

    start_music(game, entry.music);
    // The index counts from 0 and the rules from 1. They run once everything is made, since they
    // visit what is in the room.
    apply_group_rules(game, level_index + 1);
    place_cameras(game, entry.camera);
}

} // namespace fobby
