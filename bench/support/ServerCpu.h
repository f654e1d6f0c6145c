#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace benchsupport {

// The room server's user plus system CPU time in seconds, from /proc, for
// the pid in ORVEX_BENCH_ROOM_SERVER_PID (scripts/bench.sh); 0 without it.
inline double ServerCpuSeconds()
{
    const char* pid = std::getenv("ORVEX_BENCH_ROOM_SERVER_PID");
    if (!pid) return 0;
    std::ifstream in(std::string("/proc/") + pid + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    long utime = 0, stime = 0;
    // Fields 3 … 13 come before utime (14) and stime (15).
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stol(f);
        if (i == 15) stime = std::stol(f);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace benchsupport
