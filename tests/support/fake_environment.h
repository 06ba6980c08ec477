#pragma once
// An environment that holds exactly the variables a test gives it, in the
// form the platform services read one.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vrex::support {

using Variables = std::map<std::string, std::string>;
using Environment = std::function<std::optional<std::string>(const std::string&)>;

// These variables, fixed now.
inline Environment environmentOf(Variables vars)
{
    return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
        const auto found = vars.find(name);
        if (found == vars.end())
            return std::nullopt;
        return found->second;
    };
}

// The variables as vars holds them when read, for a test that changes them
// between starts; vars must outlive the environment.
inline Environment environmentReading(const Variables& vars)
{
    return [&vars](const std::string& name) { return environmentOf(vars)(name); };
}

} // namespace vrex::support
