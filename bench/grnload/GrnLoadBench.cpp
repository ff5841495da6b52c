// Load benchmark of the network reader: reads a network file through GrnParser (which
// organises the network after its topology), prints the network's statistics, then the
// elapsed time, the throughput and the peak memory of the process.
//
//   grnload FILE [--write OUT]
//
// With --write the network is also written back to OUT (not timed).
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "GrnNetwork.h"
#include "GrnParser.h"

namespace {

// Progress lines of the reader are not part of the measurement's output.
class QuietNetwork : public GrnNetwork {
public:
    void message(const char *) override {}
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 4 && strcmp(argv[2], "--write") == 0)) {
        std::cerr << "Usage: grnload FILE [--write OUT]" << std::endl;
        return 2;
    }
    struct stat info;
    if (stat(argv[1], &info) != 0) {
        std::cerr << "grnload: cannot read " << argv[1] << std::endl;
        return 2;
    }
    double megabytes = static_cast<double>(info.st_size) / (1024.0 * 1024.0);

    auto start = std::chrono::steady_clock::now();
    // Like the program's network, it lives as long as the process.
    static QuietNetwork *network = new QuietNetwork;
    {
        GrnParser parser(argv[1]);
        parser.parse(network);
    }
    network->printStatistics(std::cout);
    auto stop = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(stop - start).count();

    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    double cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;

    printf("File size:    %.1f MB\n", megabytes);
    printf("Elapsed:      %.3f s\n", seconds);
    printf("CPU time:     %.3f s\n", cpuSeconds);
    printf("Throughput:   %.1f MB/s\n", seconds > 0 ? megabytes / seconds : 0.0);
    printf("Peak memory:  %.1f MB\n", peakMegabytes);
    fflush(stdout);

    if (argc == 4) {
        std::ofstream out(argv[3]);
        network->write(out);
        out.close();
        if (!out) {
            std::cerr << "grnload: cannot write " << argv[3] << std::endl;
            return 1;
        }
    }
    return 0;
}
