/*
 * Translates between HTTP method names and libevent's command values by scanning one constant
 * table, so both directions and the accept mask agree.
 */
#include "platform/net/HttpMethods.h"

#include <utility>

namespace net {

namespace {

constexpr std::pair<std::string_view, evhttp_cmd_type> kCommands[] = { { "GET", EVHTTP_REQ_GET },
    { "POST", EVHTTP_REQ_POST }, { "HEAD", EVHTTP_REQ_HEAD }, { "PUT", EVHTTP_REQ_PUT },
    { "DELETE", EVHTTP_REQ_DELETE }, { "OPTIONS", EVHTTP_REQ_OPTIONS }, { "TRACE", EVHTTP_REQ_TRACE },
    { "CONNECT", EVHTTP_REQ_CONNECT }, { "PATCH", EVHTTP_REQ_PATCH } };

} // namespace

std::optional<evhttp_cmd_type> CommandOf(std::string_view method)
{
    for (const auto& [name, command] : kCommands) {
        // The match is exact and case-sensitive: GET is found, get gives nullopt.
        if (method == name) return command;
    }
    return std::nullopt;
}

std::string_view MethodName(evhttp_cmd_type command)
{
    for (const auto& [name, known] : kCommands) {
        if (known == command) return name;
    }
    return {};
}

ev_uint16_t EveryCommand()
{
    ev_uint16_t every = 0;
    // libevent's commands are distinct single bits, so OR-ing the entries keeps each one.
    for (const auto& entry : kCommands)
        every |= static_cast<ev_uint16_t>(entry.second);
    return every;
}

} // namespace net
