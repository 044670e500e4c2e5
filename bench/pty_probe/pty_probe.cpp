// Whole-process figures of one run, for bench/start_figures.sh:
//   pty_probe run -- COMMAND...
//     runs COMMAND once (standard input and output /dev/null) and prints its wall time and its
//     processor time (user and system) in µs;
//   pty_probe screen [--maps FILE] [--keys KEYS] [--quiet MS] -- COMMAND...
//     runs COMMAND on a fresh 80x25 pseudo-terminal and prints, one "name value" a line, the
//     time from start to its first screen (the last byte written before it stays quiet for
//     MS milliseconds, 200 by default), its peak memory then, and the bytes it writes after
//     each key of KEYS (each key sent once the terminal is quiet again). --maps writes the
//     shared libraries it maps at the first screen to FILE. The command ends with SIGTERM
//     (then its processor time in µs is printed), or SIGKILL after 40 s.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
int quietMilliseconds = 200;
constexpr int longestWaitMilliseconds = 10000;

long long microsecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

long long cpuMicroseconds(const struct rusage& usage) {
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

int printUsage() {
  std::fprintf(
      stderr,
      "usage: pty_probe run -- COMMAND... | pty_probe screen [--maps FILE] [--keys KEYS] [--quiet MS] -- COMMAND...\n");
  return 2;
}

int runOnce(char** command) {
  const Clock::time_point started = Clock::now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    const int nullDevice = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) dup2(nullDevice, fd);
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  const long long elapsed = microsecondsBetween(started, Clock::now());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "pty_probe: %s ended with status %d\n", command[0], status);
    return 1;
  }
  std::printf("%lld %lld\n", elapsed, cpuMicroseconds(usage));
  return 0;
}

// Reads what the program writes until it has been quiet for quietMilliseconds; returns the
// byte count and sets `last` to the time of the last byte.
long long readUntilQuiet(int master, Clock::time_point& last) {
  long long count = 0;
  const Clock::time_point started = Clock::now();
  char buffer[65536];
  for (;;) {
    struct pollfd input {};
    input.fd = master;
    input.events = POLLIN;
    if (poll(&input, 1, quietMilliseconds) <= 0) {
      if (count > 0 || microsecondsBetween(started, Clock::now()) > longestWaitMilliseconds * 1000LL) return count;
      continue;
    }
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) return count;
    count += got;
    last = Clock::now();
  }
}

std::string peakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return line.substr(line.find_first_not_of(" \t", 6));
  return "?";
}

void writeMappedLibraries(pid_t pid, const char* fileName) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.find(".so") != std::string::npos) libraries.insert(path);
  }
  std::ofstream out(fileName);
  for (const std::string& library : libraries) out << library << '\n';
}

int runOnScreen(char** command, const char* mapsFile, const std::string& keys) {
  struct winsize size {};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const Clock::time_point started = Clock::now();
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return 1;
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  Clock::time_point last = started;
  const long long firstScreenBytes = readUntilQuiet(master, last);
  std::printf("first_screen_us %lld\n", microsecondsBetween(started, last));
  std::printf("first_screen_bytes %lld\n", firstScreenBytes);
  std::printf("peak_memory %s\n", peakKilobytes(child).c_str());
  if (mapsFile != nullptr) writeMappedLibraries(child, mapsFile);
  for (const char key : keys) {
    [[maybe_unused]] const ssize_t written = write(master, &key, 1);
    std::printf("key_bytes %lld\n", readUntilQuiet(master, last));
  }
  kill(child, SIGTERM);
  char buffer[4096];
  for (int i = 0; i < 4000; ++i) {  // 40 s
    struct pollfd output {};
    output.fd = master;
    output.events = POLLIN;
    if (poll(&output, 1, 10) > 0 && read(master, buffer, sizeof buffer) < 0) usleep(10000);
    struct rusage usage {};
    if (wait4(child, nullptr, WNOHANG, &usage) == child) {
      std::printf("cpu_us %lld\n", cpuMicroseconds(usage));
      return 0;
    }
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return printUsage();
  const std::string mode = argv[1];
  const char* mapsFile = nullptr;
  std::string keys;
  int i = 2;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--maps") == 0 && i + 1 < argc) mapsFile = argv[++i];
    else if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc) keys = argv[++i];
    else if (std::strcmp(argv[i], "--quiet") == 0 && i + 1 < argc) quietMilliseconds = std::atoi(argv[++i]);
    else return printUsage();
  }
  if (i + 1 >= argc) return printUsage();
  char** command = argv + i + 1;
  if (mode == "run") return runOnce(command);
  if (mode == "screen") return runOnScreen(command, mapsFile, keys);
  return printUsage();
}
