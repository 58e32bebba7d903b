#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fobby {

/// A text in both languages. "#" breaks a line and "%%" is a placeholder, so "%%%" is one with a percent sign after it.
struct phrase {
    std::string_view english;
    std::string_view spanish;
};

/// A whole number without decimals, any other with exactly two; the same in every locale.
std::string number_text(double number);

/// What fills a placeholder.
struct filling {
    // NOLINTBEGIN(google-explicit-constructor): texts and numbers are given as they are
    filling(std::string words) : text(std::move(words)) {}
    filling(std::string_view words) : text(words) {}
    filling(const char* words) : text(words) {}
    filling(double number) : text(number_text(number)) {}
    filling(int number) : text(std::to_string(number)) {}
    // NOLINTEND(google-explicit-constructor)

    std::string text;
};

/// Fills the placeholders in order. A "%%" inside a value takes no fill.
std::string fill_text(std::string_view pattern, std::initializer_list<filling> values);

/// The current language: `texts(str_back)` is that text in it, and `texts(str_level_start, 3)` the text filled.
struct texts {
    static constexpr int not_chosen = -1;

    bool spanish() const { return is_spanish == 1; }

    template <class... Values>
    std::string operator()(const phrase& text, const Values&... values) const {
        return fill_text(spanish() ? text.spanish : text.english, {filling(values)...});
    }

    /// With a decimal comma, in Spanish.
    std::string spanish_decimals(std::string text) const;

    int is_spanish = not_chosen; // 0 or 1 once chosen; English until then
};

inline constexpr int no_record = -1;

/// "mm:ss", or "hh:mm:ss"; dashes for `no_record`.
std::string format_time(double seconds, bool with_hours = false);

std::string trim_spaces(std::string_view text);

} // namespace fobby
