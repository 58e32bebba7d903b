/*
 * Tests the real SDL host at its edges: pads, fingers, mouse, keys, window events, the save
 * folder, the frame cap and sound. Most tests use drivers that need no screen or loudspeaker.
 * Input is injected as virtual joysticks or pushed SDL events, and takes effect when the next
 * frame begins, so nearly every check follows a call that runs one. Sound is judged by asking
 * SDL_mixer directly, or by listening to what it hands the device. The last test needs a true
 * window manager and opens its own host on a virtual desktop.
 */
#include "host/sdl/sdl_host.h"
#include "support/scratch_folder.h"
#include "window/virtual_desktop.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <span>

namespace fobby {
namespace {

/// The real host on SDL's stand-ins for a display and a sound device.
class real_host : public testing::Test {
protected:
    void SetUp() override { open("dummy"); }

    void open(const char* sound_driver, const std::string& data_home = "") {
        // SetUp has opened a host already when a test calls this again. It must be gone before the
        // next one opens, since both would use the same global state of SDL.
        machine = {};
        // The folders have to be set before the host opens, and replace whatever the environment
        // said.
        setenv("XDG_DATA_HOME", (data_home.empty() ? home.path : data_home).c_str(), 1);
        setenv("XDG_CACHE_HOME", home.path.c_str(), 1);
        // Only the override priority wins against an SDL_VIDEODRIVER or SDL_AUDIODRIVER set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, sound_driver, SDL_HINT_OVERRIDE);
        // SDL drops the input of joysticks while no window has the focus, and an offscreen window
        // may never get it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        machine = open_sdl_host({FOBBY_ASSETS_DIR});
        ASSERT_TRUE(machine) << machine.failure;
    }

    const input_devices& next_frame() {
        machine->begin_frame();
        // A reference to the host's own devices, so what a test keeps of it shows the new state
        // after each later frame.
        return machine->devices;
    }

    /// The sound device's stand-in mixes on its own thread, in its own time.
    bool play_until(const std::function<bool()>& done) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < give_up) {
            // Frames must go on while waiting, because the host moves its fades and waiting tracks
            // along in them.
            next_frame();
            SDL_Delay(5);
        }
        // Asked once more, so that a condition that came true in the last frame still counts.
        return done();
    }

    /// By name, since whoever runs the tests may have a pad of their own plugged in.
    int slot_of(std::string_view name) {
        // Runs a frame first, so that a pad attached just before has been announced to the host.
        const input_devices& devices = next_frame();
        for (int slot = 0; slot < devices.pad_slot_count(); ++slot)
            if (devices.pad(slot).identity().description == name) return slot;
        return -1;
    }

    scratch_folder home;
    opened<host> machine;
};

// A joystick that exists only inside SDL, plugged in for as long as this lives. Tests that unplug
// it midway keep it in an optional.
class virtual_pad {
public:
    virtual_pad(const char* name, SDL_JoystickType type, Uint16 buttons = 15) {
        const SDL_VirtualJoystickDesc shape{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = static_cast<Uint16>(type),
                                            .naxes = 6,
                                            .nbuttons = buttons,
                                            .nhats = 1,
                                            .name = name};
        joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&shape));
    }
    ~virtual_pad() {
        // Device indices shift as joysticks come and go, so the index from attaching may be stale.
        // The instance id stays the same and finds the current one.
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick))
                SDL_JoystickDetachVirtual(index);
        // Closed last, since the loop still asks the open joystick for its id.
        SDL_JoystickClose(joystick);
    }

    SDL_Joystick* joystick;
};

/// The pad's buttons that are held, of all that the game reads.
std::vector<pad_code> held_buttons(const pad_state& pad) {
    std::vector<pad_code> held;
    for (pad_code code = pad_face1; code <= pad_axis_rv; ++code)
        if (pad.button(code).held()) held.push_back(code);
    // This code lies outside the range above and needs a look of its own.
    if (pad.button(16).held()) held.push_back(16);
    return held;
}

std::vector<pad_code> moved_axes(const pad_state& pad) {
    std::vector<pad_code> moved;
    // Goes through the button codes too, so an axis that turns up under a wrong code is noticed.
    for (pad_code code = pad_face1; code <= pad_axis_rv; ++code)
        if (pad.axis(code) != 0) moved.push_back(code);
    return moved;
}

// SDL copies the event into its queue, so the parameter may end with the call.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

SDL_Event key_event(SDL_Scancode position, bool down) {
    // Only the position of the key is filled in, so these tests hold for a host that goes by
    // positions and not by the letters of a keyboard layout.
    return {.key = {.type = down ? Uint32{SDL_KEYDOWN} : Uint32{SDL_KEYUP},
                    .state = down ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                    .keysym = {.scancode = position}}};
}

SDL_Event window_event(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

/// Listens to what the mixer hands the sound device.
class loudness_meter {
public:
    loudness_meter() { Mix_SetPostMix(listen, this); }
    loudness_meter(const loudness_meter&) = delete;
    loudness_meter& operator=(const loudness_meter&) = delete;
    ~loudness_meter() { Mix_SetPostMix(nullptr, nullptr); }

    /// The loudest sample since the last time of asking.
    int loudest() { return peak.exchange(0); }

private:
    static void listen(void* self, Uint8* stream, int bytes) {
        // Takes the stream as 16-bit samples, two bytes each.
        const std::span samples(reinterpret_cast<const Sint16*>(stream), static_cast<std::size_t>(bytes) / 2);
        int loudest = 0;
        for (const Sint16 sample : samples) loudest = std::max(loudest, std::abs(int{sample}));
        // Raised in one step, or a peak read just before the test takes it would come back after.
        std::atomic<int>& peak = static_cast<loudness_meter*>(self)->peak;
        // A failed exchange loads the current peak into seen, so the loop ends once the value is
        // stored or a louder one is there.
        for (int seen = peak.load(); seen < loudest && !peak.compare_exchange_weak(seen, loudest);) {
        }
    }

    std::atomic<int> peak = 0;
};

// Speaks of the music track only, not of effects on channels. SDL_mixer counts paused music as
// playing, so this is true only once the track has stopped.
bool quiet() {
    return Mix_PlayingMusic() == 0;
}

struct volume_change {
    double from;
    double to;
};

bool playing_evenly() {
    return Mix_PlayingMusic() != 0 && Mix_FadingMusic() == MIX_NO_FADING;
}

TEST_F(real_host, a_known_pad_reports_its_layout_and_reads_idle_once_unplugged) {
    std::optional<virtual_pad> pad(std::in_place, "Known", SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    // The reference is to the slot and not to the pad, so it can still be read after the pad is
    // unplugged.
    const pad_state& state = machine->devices.pad(slot_of("Known"));
    ASSERT_TRUE(state.is_connected());

    SDL_JoystickSetVirtualButton(pad->joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad->joystick, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED);
    // Up is the negative end of the axis and must arrive as exactly -1.
    SDL_JoystickSetVirtualAxis(pad->joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad->joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    next_frame();
    // The right trigger is an axis to SDL but a button to the game, and the back button arrives as
    // 16.
    for (const pad_code code : {pad_code{pad_face1}, pad_code{pad_trigger_r}, 16})
        EXPECT_TRUE(state.button(code).pressed()) << code;
    EXPECT_FALSE(state.button(pad_shoulder_l).held());
    EXPECT_EQ(state.axis(pad_axis_lv), -1);

    // Pulled out with two buttons and two axes still pressed, so the host itself has to bring the
    // slot to rest.
    pad.reset();
    next_frame();
    EXPECT_FALSE(state.is_connected());
    EXPECT_FALSE(state.button(pad_face1).held());
    EXPECT_EQ(state.axis(pad_axis_lv), 0);
}

TEST_F(real_host, an_unknown_pad_works_and_keeps_its_slot_while_others_come_and_go) {
    std::optional<virtual_pad> first(std::in_place, "First", SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    const int first_slot = slot_of("First");
    const virtual_pad odd("Odd", SDL_JOYSTICK_TYPE_UNKNOWN);
    const int odd_slot = slot_of("Odd");
    first.reset();
    const virtual_pad late("Late", SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    // The slot that the first pad left is given to the next newcomer, while the odd pad stays
    // where it was.
    EXPECT_EQ(slot_of("Late"), first_slot);
    EXPECT_EQ(slot_of("Odd"), odd_slot);

    // Without a layout the raw numbers count: button 9 is start, and the hat serves as the
    // direction pad.
    SDL_JoystickSetVirtualButton(odd.joystick, 9, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(odd.joystick, 0, SDL_HAT_LEFT);
    const pad_state& state = next_frame().pad(odd_slot);
    EXPECT_TRUE(state.button(pad_start).pressed());
    EXPECT_TRUE(state.button(pad_dpad_left).pressed());
}

/// Each button and axis alone, to catch two that trade places.
TEST_F(real_host, every_button_and_axis_of_a_known_pad_reaches_the_game_by_its_layout) {
    const virtual_pad pad("Known", SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    const pad_state& state = machine->devices.pad(slot_of("Known"));
    ASSERT_TRUE(state.is_connected());
    // The whole list of held codes is compared, so a button that sets two codes fails as well as
    // one that sets the wrong one. The guide button must set none.
    const std::pair<SDL_GameControllerButton, std::vector<pad_code>> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, {pad_face1}},
        {SDL_CONTROLLER_BUTTON_B, {pad_face2}},
        {SDL_CONTROLLER_BUTTON_X, {pad_face3}},
        {SDL_CONTROLLER_BUTTON_Y, {pad_face4}},
        {SDL_CONTROLLER_BUTTON_BACK, {16}},
        {SDL_CONTROLLER_BUTTON_GUIDE, {}},
        {SDL_CONTROLLER_BUTTON_START, {pad_start}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {pad_stick_l}},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {pad_stick_r}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {pad_shoulder_l}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {pad_shoulder_r}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {pad_dpad_up}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {pad_dpad_down}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {pad_dpad_left}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {pad_dpad_right}},
    };
    for (const auto& [button, codes] : buttons) {
        SDL_JoystickSetVirtualButton(pad.joystick, button, SDL_PRESSED);
        next_frame();
        EXPECT_EQ(held_buttons(state), codes) << button;
        // Let go before the next frame, so that each pass sees one button alone.
        SDL_JoystickSetVirtualButton(pad.joystick, button, SDL_RELEASED);
    }
    const std::pair<SDL_GameControllerAxis, pad_code> axes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, pad_axis_lh},
        {SDL_CONTROLLER_AXIS_LEFTY, pad_axis_lv},
        {SDL_CONTROLLER_AXIS_RIGHTX, pad_axis_rh},
        {SDL_CONTROLLER_AXIS_RIGHTY, pad_axis_rv},
    };
    for (const auto& [axis, code] : axes) {
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, SDL_JOYSTICK_AXIS_MAX);
        next_frame();
        EXPECT_EQ(moved_axes(state), std::vector{code}) << axis;
        // Raw axes run from -32768 to 32767, and yet both ends must come out as exactly -1 and 1.
        EXPECT_EQ(state.axis(code), 1) << axis;
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, 0);
    }
    for (const auto& [axis, code] : {std::pair{SDL_CONTROLLER_AXIS_TRIGGERLEFT, pad_trigger_l},
                                     std::pair{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pad_trigger_r}}) {
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, SDL_JOYSTICK_AXIS_MAX);
        next_frame();
        EXPECT_EQ(held_buttons(state), std::vector<pad_code>{code}) << axis;
        // A released trigger rests at the minimum of its axis. At 0, where a stick rests, it would
        // be half pulled.
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, SDL_JOYSTICK_AXIS_MIN);
    }
}

/// A pad that SDL has no layout for, in the order that most pads number their buttons.
TEST_F(real_host, every_button_axis_and_hat_direction_of_an_unknown_pad_reaches_the_game_in_the_usual_order) {
    const virtual_pad pad("Odd", SDL_JOYSTICK_TYPE_UNKNOWN);
    const int slot = slot_of("Odd");
    ASSERT_GE(slot, 0);
    // Pad families are told apart by these.
    EXPECT_EQ(machine->devices.pad(slot).identity().button_count, 15);
    EXPECT_EQ(machine->devices.pad(slot).identity().axis_count, 6);
    // The place in this list is the raw button number: 0 is pad_face1, 9 is pad_start and 14 is
    // pad_dpad_left.
    const std::vector<pad_code> buttons = {
        pad_face1, pad_face2, pad_face3,   pad_face4,   pad_shoulder_l, pad_shoulder_r, pad_trigger_l, pad_trigger_r,
        16,        pad_start, pad_stick_l, pad_stick_r, pad_dpad_up,    pad_dpad_down,  pad_dpad_left};
    for (int button = 0; button < std::ssize(buttons); ++button) {
        SDL_JoystickSetVirtualButton(pad.joystick, button, SDL_PRESSED);
        EXPECT_EQ(held_buttons(next_frame().pad(slot)), std::vector{buttons[button]}) << button;
        SDL_JoystickSetVirtualButton(pad.joystick, button, SDL_RELEASED);
    }
    // With more than four axes, the third is seldom a stick.
    const std::vector<std::vector<pad_code>> axes = {{pad_axis_lh}, {pad_axis_lv}, {},
                                                     {pad_axis_rh}, {pad_axis_rv}, {}};
    for (int axis = 0; axis < std::ssize(axes); ++axis) {
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, SDL_JOYSTICK_AXIS_MIN);
        EXPECT_EQ(moved_axes(next_frame().pad(slot)), axes[axis]) << axis;
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, 0);
    }
    for (const auto& [direction, code] :
         {std::pair{SDL_HAT_UP, pad_dpad_up}, std::pair{SDL_HAT_DOWN, pad_dpad_down},
          std::pair{SDL_HAT_LEFT, pad_dpad_left}, std::pair{SDL_HAT_RIGHT, pad_dpad_right}}) {
        // Setting the hat replaces its last direction, so it need not be centred in between.
        SDL_JoystickSetVirtualHat(pad.joystick, 0, direction);
        EXPECT_EQ(held_buttons(next_frame().pad(slot)), std::vector<pad_code>{code}) << int{direction};
    }
}

/// As when one pad comes while another goes, so that the numbers of those still there shift.
TEST_F(real_host, a_pad_announced_again_keeps_its_one_slot) {
    const virtual_pad pad("Twice", SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    ASSERT_GE(slot_of("Twice"), 0);
    // Announces every joystick a second time by its current index. The host must see that it has
    // this one open already.
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        push({.jdevice = {.type = SDL_JOYDEVICEADDED, .which = index}});
    const input_devices& devices = next_frame();
    int slots = 0;
    for (int slot = 0; slot < devices.pad_slot_count(); ++slot)
        if (devices.pad(slot).identity().description == "Twice") ++slots;
    EXPECT_EQ(slots, 1);
}

TEST_F(real_host, a_motion_sensor_without_buttons_takes_no_pad_slot) {
    // The same unknown kind of device as the odd pad, but with no buttons, and that alone must
    // keep it out.
    const virtual_pad sensor("Sensor", SDL_JOYSTICK_TYPE_UNKNOWN, 0);
    EXPECT_EQ(slot_of("Sensor"), -1);
}

TEST_F(real_host, four_fingers_keep_their_pointers_and_a_fifth_is_ignored) {
    // Positions are fractions of the window, from 0 to 1.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y = 0) {
        SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
        SDL_PushEvent(&event);
    };
    for (const SDL_FingerID id : {70, 71, 72, 73, 74}) finger(SDL_FINGERDOWN, id, 0.25);
    // The touches need a frame of their own, or there would be no held pointer to release or move.
    next_frame();
    finger(SDL_FINGERUP, 70, 0.25);
    finger(SDL_FINGERMOTION, 73, 0.5, 0.25);
    // The fifth finger has no pointer. Its move comes last, so if it were given to another
    // finger's pointer, that one would end up in the wrong place.
    finger(SDL_FINGERMOTION, 74, 1);
    const auto& pointers = next_frame().pointers;
    EXPECT_TRUE(pointers[0].touch.released());
    EXPECT_TRUE(pointers[3].touch.held());
    EXPECT_EQ(pointers[3].position, machine->window().size() * vec2(0.5, 0.25));

    // The pointer of a finger that was lifted is free for the next.
    finger(SDL_FINGERDOWN, 75, 0.75);
    EXPECT_TRUE(next_frame().pointers[0].touch.pressed());
    // Uses the reference taken earlier, which shows the state of the newest frame.
    EXPECT_EQ(pointers[0].position.x, machine->window().size().x * 0.75);
}

TEST_F(real_host, a_click_puts_the_pointer_where_it_is_without_a_move_before_it) {
    // No motion event goes before it, so the position has to come from the button event itself.
    SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .button = SDL_BUTTON_LEFT,
                               .state = SDL_PRESSED,
                               .clicks = 1,
                               .x = 30,
                               .y = 20}};
    SDL_PushEvent(&event);
    const pointer_state& mouse = next_frame().pointers[0];
    EXPECT_TRUE(mouse.touch.pressed());
    EXPECT_EQ(mouse.position, vec2(30.5, 20.5)) << "the middle of the pixel";

    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        event.button.button = button;
        SDL_PushEvent(&event);
        // The middle button must not count as the right one.
        EXPECT_EQ(next_frame().right_button.pressed(), button == SDL_BUTTON_RIGHT) << int{button};
    }
}

/// The camera turns with the mouse while the pointer stays put.
TEST_F(real_host, mouse_look_adds_up_a_frames_motion_and_leaves_the_pointer_where_it_was) {
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 20}});
    next_frame();
    machine->window().set_mouse_look(true);
    // The motions add up to 7 + 5 = 12. Their positions of 90 and 80 must be ignored while the
    // mouse turns the camera.
    for (const int right : {7, 5}) push({.motion = {.type = SDL_MOUSEMOTION, .x = 90, .y = 80, .xrel = right}});
    const input_devices& devices = next_frame();
    EXPECT_EQ(devices.mouse_look(), 12);
    EXPECT_EQ(devices.pointers[0].position, vec2(30.5, 20.5));
    // The sum belongs to one frame and starts again from 0 in the next.
    EXPECT_EQ(next_frame().mouse_look(), 0);
    machine->window().set_mouse_look(false);
}

TEST_F(real_host, keys_go_up_and_down_and_losing_the_focus_lets_go_of_them_and_suspends_until_it_is_back) {
    push(key_event(SDL_SCANCODE_W, true));
    EXPECT_TRUE(next_frame().kbd_key_pressed(key::w));
    push(key_event(SDL_SCANCODE_W, false));
    EXPECT_TRUE(next_frame().kbd_key_released(key::w));

    push(key_event(SDL_SCANCODE_W, true));
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    // Both must be down before the focus goes, as otherwise there would be nothing to release.
    EXPECT_TRUE(next_frame().kbd_key_held(key::w));
    push(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    // No key-up event was pushed, so the release can come only from the loss of focus.
    EXPECT_TRUE(next_frame().kbd_key_released(key::w));
    EXPECT_TRUE(machine->devices.right_button.released());
    EXPECT_TRUE(machine->window().is_suspended());
    push(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    next_frame();
    EXPECT_FALSE(machine->window().is_suspended());
}

TEST_F(real_host, closing_the_window_ends_the_game) {
    push({.quit = {.type = SDL_QUIT}});
    next_frame();
    EXPECT_FALSE(machine->is_running());
    // A player closing the window is a normal end, which leaves no message behind.
    EXPECT_TRUE(machine->failure().empty());
}

/// A desktop that never had a folder for the data of programs still gets the saves, and keeps them from others.
TEST_F(real_host, makes_a_save_folder_of_the_players_own_where_there_was_none) {
    // Neither of the two folders exists yet, so the host has to make the whole path.
    const std::string data_home = home.path + "/new/share";
    open("dummy", data_home);
    EXPECT_TRUE(machine->saves().write("file0", "kept"));
    struct stat facts = {};
    ASSERT_EQ(stat((data_home + "/fobby-glade").c_str(), &facts), 0);
    // The mask drops the file type. What is left must give the owner full access and others none.
    EXPECT_EQ(facts.st_mode & 0777U, 0700U);
}

TEST_F(real_host, frames_never_come_faster_than_the_cap) {
    machine->set_frame_cap(30);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame <= 10; ++frame) next_frame();
    // Eleven frames have ten gaps between them. At 30 a second they take 333 milliseconds, and the
    // limit lies a little below that.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(330));
}

TEST_F(real_host, a_stale_voice_is_harmless_and_a_missing_sound_ends_the_game) {
    audio_output& speaker = machine->audio();
    // Effects and streamed music take different ways through the mixer, so both are tried.
    for (const bool streamed : {false, true}) {
        // Looped, so that neither sound can end by itself and be taken for a stopped one.
        const voice stale = speaker.start("sounds/snd_stone.ogg", {.looped = true, .streamed = streamed});
        speaker.stop(stale);
        const voice fresh = speaker.start("sounds/snd_stone.ogg", {.looped = true, .streamed = streamed});
        // The fresh voice may have taken the place of the stale one, so stopping the stale one
        // again must not reach it.
        speaker.stop(stale);
        speaker.set_paused(fresh, true);
        EXPECT_FALSE(speaker.is_playing(stale));
        // A paused voice still counts as playing.
        EXPECT_TRUE(speaker.is_playing(fresh));
    }
    speaker.preload("sounds/lost.ogg");
    // The failure is looked for after a frame, so the host has until then to report a sound that
    // it could not load.
    next_frame();
    EXPECT_NE(machine->failure().find("sounds/lost.ogg"), std::string::npos);
}

/// The mixer plays one track at a time: a new one must not cut the one before off in the middle of a sample.
TEST_F(real_host, a_new_track_waits_for_the_one_before_to_fade_out) {
    audio_output& speaker = machine->audio();
    const playback music{.looped = true, .streamed = true};
    for (const bool paused_while_waiting : {false, true}) {
        speaker.start("sounds/snd_music_1_1.ogg", music);
        ASSERT_TRUE(play_until(playing_evenly));
        const voice next = speaker.start("sounds/snd_music_1_2.ogg", music);
        EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
        // The new track counts as playing from the start, although the old one is all that can be
        // heard.
        EXPECT_TRUE(speaker.is_playing(next));
        speaker.set_gain(next, 0.5); // as a change of the music volume in the settings would
        if (paused_while_waiting) {
            speaker.set_paused(next, true);
            // The old track must fade to its end even though the next one is paused, and nothing
            // may start after it.
            EXPECT_TRUE(play_until(quiet));
            next_frame();
            EXPECT_TRUE(quiet());
            EXPECT_TRUE(speaker.is_playing(next));
            speaker.set_paused(next, false);
        }
        EXPECT_TRUE(play_until(playing_evenly));
        // A volume of -1 only asks. The gain was set while the track was still waiting, and must
        // be in force once it plays.
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
        speaker.stop(next);
        EXPECT_FALSE(speaker.is_playing(next));
        // The voice ends at once, but the mixer may need longer. The next pass has to begin in
        // silence.
        EXPECT_TRUE(play_until(quiet));
    }
}

/// Nor may a pause that is over before its fade cut the track off at the level it had faded to.
TEST_F(real_host, a_track_resumed_while_it_fades_out_for_a_pause_comes_back_once_faded) {
    audio_output& speaker = machine->audio();
    for (const bool paused_again : {false, true}) {
        const voice track = speaker.start("sounds/snd_music_1_1.ogg", {.looped = true, .streamed = true});
        ASSERT_TRUE(play_until(playing_evenly));
        speaker.set_paused(track, true);
        // Resumed with no frame in between, so the fade has only just begun. It has to run to its
        // end before the track can come back.
        speaker.set_paused(track, false);
        EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
        if (paused_again) speaker.set_paused(track, true);
        EXPECT_TRUE(play_until([] { return Mix_FadingMusic() != MIX_FADING_OUT; }));
        // Gives the host a frame to act on the end of the fade: to start the track again, or to
        // leave it paused.
        next_frame();
        EXPECT_TRUE(speaker.is_playing(track));
        // Silence is right only if the track was paused a second time.
        EXPECT_EQ(quiet(), paused_again);
        if (paused_again) speaker.set_paused(track, false);
        EXPECT_TRUE(play_until(playing_evenly));
        speaker.stop(track);
        EXPECT_TRUE(play_until(quiet));
    }
}

/// A track's volume that jumps clicks, loudest when it jumps between silence and the top.
TEST_F(real_host, a_change_of_the_music_volume_glides) {
    audio_output& speaker = machine->audio();
    for (const volume_change change : {volume_change{.from = 1, .to = 0}, {.from = 0, .to = 1}}) {
        const voice track =
            speaker.start("sounds/snd_music_1_1.ogg", {.looped = true, .streamed = true, .gain = change.from});
        ASSERT_TRUE(play_until(playing_evenly));
        const int start = Mix_VolumeMusic(-1);
        speaker.set_gain(track, change.to);
        std::set<int> heard{start};
        const auto arrived = [&] {
            // Notes each volume on the way. The start and the goal make two, so more than two
            // means that there was at least one step between them.
            heard.insert(Mix_VolumeMusic(-1));
            return Mix_VolumeMusic(-1) == static_cast<int>(change.to * MIX_MAX_VOLUME);
        };
        EXPECT_TRUE(play_until(arrived)) << change.from;
        EXPECT_GT(heard.size(), 2) << "by steps between " << change.from << " and " << change.to;
        speaker.stop(track);
        EXPECT_TRUE(play_until(quiet));
    }
}

TEST_F(real_host, a_looped_track_plays_on_past_its_end) {
    const voice track = machine->audio().start("sounds/snd_jump.ogg", {.looped = true, .streamed = true});
    const auto start = std::chrono::steady_clock::now();
    // This proves a loop only while the sound is shorter than the second that is waited.
    ASSERT_TRUE(play_until([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(1); }));
    EXPECT_TRUE(machine->audio().is_playing(track));
    EXPECT_FALSE(quiet());
}

TEST_F(real_host, an_effect_plays_at_its_own_gain) {
    machine->audio().start("sounds/snd_stone.ogg", {.gain = 0.5});
    std::vector<int> volumes;
    // In both mixer calls -1 asks without changing anything. Exactly one channel may be busy, at
    // half the full volume.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel) != 0) volumes.push_back(Mix_Volume(channel, -1));
    EXPECT_EQ(volumes, std::vector{MIX_MAX_VOLUME / 2});
}

/// A paused loop plays on in silence, so that it can fade out and back in.
TEST_F(real_host, a_paused_loop_falls_silent_and_comes_back) {
    audio_output& speaker = machine->audio();
    loudness_meter meter;
    const auto loudest_in_a_while = [&] {
        SDL_Delay(150);
        // Throws away the peak of the first 150 milliseconds, in which a fade may still run, and
        // measures the next 150. No frames run meanwhile, so the fades must not depend on them.
        meter.loudest();
        SDL_Delay(150);
        return meter.loudest();
    };
    const voice loop = speaker.start("sounds/snd_stone.ogg", {.looped = true});
    EXPECT_GT(loudest_in_a_while(), 1000);
    speaker.set_paused(loop, true);
    // Exactly 0: a loop that is merely very soft would fail.
    EXPECT_EQ(loudest_in_a_while(), 0);
    speaker.set_paused(loop, false);
    EXPECT_GT(loudest_in_a_while(), 1000);
    speaker.stop(loop);
}

TEST_F(real_host, runs_silent_without_a_sound_device) {
    // No sound driver has this name, so the device cannot be opened.
    open("absent");
    // Starting a sound must still give back a voice that can be used, so that the game need not
    // ask whether there is sound.
    const voice unheard = machine->audio().start("sounds/snd_jump.ogg", {});
    machine->audio().set_gain(unheard, 1);
    EXPECT_FALSE(machine->audio().is_playing(unheard));
    next_frame();
    EXPECT_TRUE(machine->is_running());
}

/// The game leaves fullscreen, and must not take the window for fullscreen still while the window manager has yet to
/// frame it, or it would switch back.
TEST(real_host_on_a_desktop, reports_the_mode_it_asked_for_while_the_window_manager_answers) {
    // Declared before the host and so destroyed after it: the window closes while its display is
    // still there.
    virtual_desktop desktop;
    ASSERT_TRUE(desktop.start());
    const scratch_folder home;
    setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    setenv("XDG_CACHE_HOME", home.path.c_str(), 1);
    setenv("DISPLAY", desktop.display_name().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    opened<host> machine = open_sdl_host({FOBBY_ASSETS_DIR});
    ASSERT_TRUE(machine) << machine.failure;
    window& screen = machine->window();
    const auto frames_for = [&](std::chrono::milliseconds length, bool fullscreen) {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < length) {
            machine->begin_frame();
            // Asked after each frame, so even one frame with the wrong mode fails. It returns from
            // the lambda only, which is why the lambda may return nothing.
            ASSERT_EQ(screen.is_fullscreen(), fullscreen);
        }
    };
    // Gives the window manager time to finish the fullscreen start before the mode is changed.
    frames_for(std::chrono::milliseconds(1500), true);
    screen.set_fullscreen(false);
    // Counts from the very first frame after the request, when the window manager may not have
    // answered yet.
    frames_for(std::chrono::milliseconds(2000), false);
}

} // namespace
} // namespace fobby
