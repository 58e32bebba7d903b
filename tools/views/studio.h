#pragma once

#include "host/sdl/offscreen_display.h"
#include "scripted_game.h"
#include "worlds/level_file.h"

namespace fobby {

inline constexpr vec2 usual_window{1280, 720};

/// Opens a display with smooth edges for `work`, and gives back its exit status.
int with_display(vec2 size, const std::function<int(offscreen_display&)>& work, kept_shaders kept = kept_shaders::none);

/// Writes a picture, or complains. Gives back the exit status.
int save(const snapshot& picture, const std::string& file, const png_options& options = {});

/// A game that draws on a display, in a window of the given size.
class studio : public scripted_game {
public:
    studio(offscreen_display& display, vec2 size);

    /// Enters level 1..40 as far as its start dialog. False, with a complaint, if its file is missing or at fault.
    bool open_level(int level_number, int players = 1);
    /// These two are for the level that is open.
    level_file layout() const;
    viewpoint postcard() const;

    /// The dialog and the hud stay, but are not drawn.
    void hide_overlays();

    /// The frame as the game draws it.
    snapshot shot();
    /// A frame of the given size in which `paint` draws whatever it likes.
    snapshot shot(vec2 size, colour background, const std::function<void(const viewport&)>& paint);
    /// The level with nothing over it and nothing left out. The game's own cameras are of no use afterwards.
    snapshot free_shot(const viewpoint& from, vec2 size);

private:
    void let_weather_gather(const viewpoint& from);

    offscreen_display& display;
};

/// One unit from a thing toward an eye that circles it.
vec3 toward_eye(double direction, double elevation);

/// From the establishing camera to the point of the ground in the middle of its view.
viewpoint establishing_view(int level_index);

} // namespace fobby
