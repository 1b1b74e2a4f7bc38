#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

namespace bench {

// Fetches `url` into `file`; whether the whole body arrived.
using Fetch = std::function<bool(const std::string& url, const std::string& file)>;

// Downloads one 32 MB body from a bare loopback server with `ours`, then with the curl
// command-line tool, each iteration; manual time is ours, and the counters "<name>_MBps",
// "curl_tool_MBps" and "<name>_over_tool" compare the two.
void RaceCurlTool(benchmark::State& state, std::string_view name, const Fetch& ours);

} // namespace bench
