#pragma once

#include "host/space.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fobby {

/// The exit status for a command line or a script that makes no sense.
inline constexpr int bad_usage = 2;

/// The words of a command line, or of one line of a script. A word that is missing or bad reads as a harmless value
/// and is remembered, so that a command takes all it needs first and asks `finish` once.
class arguments {
public:
    explicit arguments(std::vector<std::string> given) : words(std::move(given)) {}
    static arguments split(const std::string& line);

    // Options may stand anywhere, so take them before the plain words.
    bool flag(std::string_view name);
    std::optional<std::string> option(std::string_view name);
    int whole_option(std::string_view name, int fallback, int low, int high);
    /// Written as 1280x720.
    vec2 size_option(std::string_view name, vec2 fallback);

    bool is_empty() const { return words.empty(); }
    std::string word(std::string_view what);
    /// All the words that are left, with a space between them.
    std::string rest(std::string_view what);
    int whole(std::string_view what, int low, int high) { return as_whole(word(what), what, low, high); }
    double number(std::string_view what, double low = -1e6, double high = 1e6);
    vec2 size(std::string_view what) { return as_size(word(what), what); }
    /// The level numbers that are left; all forty when there are none.
    std::vector<int> levels();

    void refuse(std::string reason);
    /// Whether every word was good, and none is left over.
    bool finish();
    const std::string& fault() const { return first_fault; }

private:
    int as_whole(std::string_view text, std::string_view what, int low, int high);
    vec2 as_size(std::string_view text, std::string_view what);

    std::vector<std::string> words;
    std::string first_fault;
};

/// Tells the user on standard error, and gives back the exit status.
int complain(std::string_view reason, int status = 1);

} // namespace fobby
