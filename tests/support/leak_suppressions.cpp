// LeakSanitizer's suppressions for the sanitizer build of the tests: fontconfig, which cairo asks
// for the PDF's fonts, keeps allocations of its own until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
