#pragma once

#include <string>
#include <string_view>

namespace fobby {

enum class pointer_kind { unknown = 0, finger = 1, mouse = 2 };

enum class android_cursor { hidden = -1, pointer = 2 };

/// What only native code can tell or do on Android. This class itself is the extension of a build that has none.
class android_extension {
public:
    virtual ~android_extension() = default;

    virtual void android_tick() {}
    virtual void android_set_language(int /*is_spanish*/) {}

    virtual bool android_touch_screen() const { return false; }
    virtual pointer_kind android_touch_or_mouse() const { return pointer_kind::unknown; }
    virtual bool android_is_television() const { return false; }
    virtual bool android_default_to_60_fps() const { return false; }
    virtual double android_screen_width() const { return 0; }

    virtual bool android_keyboard_connected() const { return false; }
    /// -1 while the number row's 1 is held: that key shares its code with the system's Back key.
    virtual int android_key_one_status() const { return 0; }
    virtual bool android_gamepad_is_mapped(std::string_view /*description*/) const { return false; }
    virtual bool android_gamepad_joysticks_are_mapped(std::string_view /*description*/) const { return false; }

    virtual bool android_can_change_cursor() const { return false; }
    virtual void android_set_cursor(android_cursor /*kind*/) {}
    virtual bool android_right_click_pressed() const { return false; }
    virtual bool android_pointer_lock_support() const { return false; }
    virtual void android_pointer_lock() {}
    virtual void android_pointer_unlock() {}
    virtual bool android_pointer_get_locked() const { return false; }
    /// How far the locked pointer moved to the left in this frame, in pixels.
    virtual double android_pointer_get_x() const { return 0; }

    virtual bool should_have_SAF() const { return false; }
    virtual void export_file(std::string_view /*content*/, std::string_view /*name*/, int /*is_spanish*/) {}
    virtual void import_file(std::string_view /*save_name*/, int /*is_spanish*/) {}
    /// The outcome of the last export or import: "empty", "canceled", "error", "noSAF" or the chosen file's content.
    virtual std::string get_imported_string() const { return "empty"; }
};

} // namespace fobby
