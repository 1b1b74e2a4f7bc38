#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

// Header fields in arrival order. Names compare case-insensitively; a name may repeat.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    // Replaces every field of that name by one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    void Clear() { fields_.clear(); }

    // The first value of that name.
    std::optional<std::string> Get(std::string_view name) const;
    std::vector<std::string> GetAll(std::string_view name) const;

    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace net
