/*
 * Keeps sound, saves and drawing in memory and records what was asked of them, so that it can be
 * examined afterwards. Sound time passes only through `advance`, and meshes and textures enter
 * themselves in the renderer's records for as long as they live.
 */
#include "host/scripted/scripted_parts.h"

#include "host/utf8.h"

namespace fobby {
namespace {

// How long an unlooped voice lasts. In steps of 0.1 seconds it ends at the third, when 0.3 exceeds
// this.
constexpr double effect_seconds = 0.25;

// Holds a reference to the counter, which must outlive it. A copy would be subtracted without
// having been added, hence no copying.
class counted_mesh final : public uploaded_mesh {
public:
    explicit counted_mesh(int& count) : count(count) { ++count; }
    counted_mesh(const counted_mesh&) = delete;
    counted_mesh& operator=(const counted_mesh&) = delete;
    ~counted_mesh() override { --count; }

private:
    int& count;
};

// Remembers its own entry in the multiset, so that of two textures from one asset, destroying one
// leaves the other listed. The set must outlive both.
class blank_texture final : public uploaded_texture {
public:
    blank_texture(std::string_view asset, std::multiset<std::string, std::less<>>& alive)
        : place(alive.emplace(asset)), alive(alive) {}
    blank_texture(const blank_texture&) = delete;
    blank_texture& operator=(const blank_texture&) = delete;
    ~blank_texture() override { alive.erase(place); }

    vec2 size() const override { return {128, 128}; }

private:
    std::multiset<std::string, std::less<>>::iterator place;
    std::multiset<std::string, std::less<>>& alive;
};

} // namespace

voice scripted_audio::start(std::string_view asset, const playback& how) {
    // Done before the new voice is added, or that one would be erased as well.
    if (how.streamed) std::erase_if(voices, [](const auto& each) { return each.second.how.streamed; });
    const voice made{++last_voice};
    voices[made] = {std::string(asset), how};
    ++starts[std::string(asset)];
    return made;
}

void scripted_audio::set_paused(voice which, bool paused) {
    // The check keeps `voices[which]` from creating an entry for a voice that has ended.
    if (is_playing(which)) voices[which].paused = paused;
}

void scripted_audio::set_gain(voice which, double gain) {
    if (is_playing(which)) voices[which].how.gain = gain;
}

// A paused voice gains no time and so cannot run out; a looped one gains time but is kept whatever
// its age.
void scripted_audio::advance(double seconds) {
    for (auto& [which, playing] : voices) playing.seconds += playing.paused ? 0 : seconds;
    std::erase_if(voices,
                  [](const auto& each) { return !each.second.how.looped && each.second.seconds > effect_seconds; });
}

int scripted_audio::times_started(std::string_view asset) const {
    const auto found = starts.find(asset);
    return found != starts.end() ? found->second : 0;
}

// The pointer is good only until that voice ends.
const scripted_audio::playing_voice* scripted_audio::find(std::string_view asset) const {
    for (const auto& [which, playing] : voices) {
        if (playing.asset == asset) return &playing;
    }
    return nullptr;
}

// A missing file is reported as missing even while `reads_fail` is set. A file of exactly
// `most_bytes` still fits.
file_content memory_store::read(std::string_view name, std::size_t most_bytes) const {
    const auto found = files.find(name);
    if (found == files.end()) return {read_status::missing};
    if (reads_fail) return {read_status::unreadable};
    if (found->second.size() > most_bytes) return {read_status::too_large};
    return {read_status::ok, found->second};
}

bool memory_store::write(std::string_view name, std::string_view bytes) {
    if (writes_fail) return false;
    files[std::string(name)] = bytes;
    return true;
}

bool memory_store::rename(std::string_view from, std::string_view to) {
    // Without this early return, the file would be written over itself and then removed.
    if (from == to) return exists(from); // as a real folder does
    // The copy is made before the original goes, so a refused write leaves both names as they
    // were.
    return exists(from) && write(to, files.find(from)->second) && remove(from);
}

bool memory_store::remove(std::string_view name) {
    return !writes_fail && files.erase(std::string(name)) > 0;
}

mesh blind_renderer::upload(const mesh_data& /*data*/) {
    return std::make_unique<counted_mesh>(meshes_alive);
}

texture blind_renderer::load_texture(std::string_view asset, picture_use /*use*/) {
    return std::make_unique<blank_texture>(asset, pictures_alive);
}

// The records are cleared here and not at the end of a frame, so they can be read until the next
// one starts. The last shader and its parameters carry over.
void blind_renderer::begin_frame(const frame_setup& setup) {
    frame = setup;
    meshes_drawn = 0;
    shapes_drawn.clear();
    places_drawn.clear();
    styles_drawn.clear();
    lines_drawn.clear();
}

void blind_renderer::set_shader(shader program, const shader_params& params) {
    last_shader = program;
    last_params = params;
}

void blind_renderer::draw_text(std::string_view line, typeface /*face*/, vec2 /*baseline*/, colour /*tint*/,
                               double /*alpha*/) {
    lines_drawn.emplace_back(line);
}

// Every character is half the size wide: four characters at size 10 measure 20.
double blind_renderer::text_width(std::string_view line, typeface face) {
    return character_count(line) * face.size / 2;
}

} // namespace fobby
