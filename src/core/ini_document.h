#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fobby {

/// Sections of keys and values. It keeps every key that it read, known to the game or not.
class ini_document {
public:
    ini_document() = default;
    /// Any bytes will do: lines that are not INI are left out.
    explicit ini_document(std::string_view ini_text);

    std::string to_text() const;
    bool is_empty() const { return sections.empty(); }
    /// Whether some line of the text that it was read from had to be left out.
    bool lost_lines() const { return lossy; }

    std::string text(std::string_view section, std::string_view name, std::string_view fallback = "") const;
    /// A value that is no finite number gives the fallback too.
    double number(std::string_view section, std::string_view name, double fallback) const;
    bool flag(std::string_view section, std::string_view name, bool fallback = false) const {
        return number(section, name, fallback ? 1 : 0) > 0.5;
    }
    double clamped(std::string_view section, std::string_view name, double fallback, double low, double high) const;

    void write_text(std::string_view section, std::string_view name, std::string_view value);
    void write_number(std::string_view section, std::string_view name, double value);
    void delete_section(std::string_view section) { sections.erase(std::string(section)); }

private:
    using entries = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, entries, std::less<>> sections;
    bool lossy = false;
};

} // namespace fobby
