/* The few POSIX calls nec2c makes that MinGW-w64 lacks, for building Debian's nec2c source for
 * Windows untouched: given with -include, and found by nec2c's own #include <sys/times.h>.
 * Processor time from clock(), signal handlers through signal().
 * Copyright the authors of YAGOPLAN; GPL-3.0-or-later. */
#ifndef YAGOPLAN_NEC2C_COMPAT_SYS_TIMES_H
#define YAGOPLAN_NEC2C_COMPAT_SYS_TIMES_H

#include <signal.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

struct tms {
  clock_t tms_utime;
  clock_t tms_stime;
  clock_t tms_cutime;
  clock_t tms_cstime;
};

static inline clock_t times(struct tms *buffer) {
  const clock_t used = clock();
  buffer->tms_utime = used;
  buffer->tms_stime = 0;
  buffer->tms_cutime = 0;
  buffer->tms_cstime = 0;
  return used;
}

#define _SC_CLK_TCK 2
static inline long sysconf(int name) { return name == _SC_CLK_TCK ? (long)CLOCKS_PER_SEC : -1L; }

struct sigaction {
  void (*sa_handler)(int);
  _sigset_t sa_mask;
  int sa_flags;
};

static inline int sigemptyset(_sigset_t *set) {
  *set = 0;
  return 0;
}

static inline int sigaction(int number, const struct sigaction *action, struct sigaction *previous) {
  void (*const before)(int) = signal(number, action->sa_handler);
  if (previous != 0) {
    previous->sa_handler = before;
    previous->sa_mask = 0;
    previous->sa_flags = 0;
  }
  return before == SIG_ERR ? -1 : 0;
}

#endif
