#pragma once

#include <event2/http.h>

#include <optional>
#include <string_view>

namespace net {

// The methods libevent's HTTP client and server speak, by name; one table for both sides.
std::optional<evhttp_cmd_type> CommandOf(std::string_view method);
// Empty for a command libevent added after this table.
std::string_view MethodName(evhttp_cmd_type command);
// Every command of the table, as the mask a server is told to accept.
ev_uint16_t EveryCommand();

} // namespace net
