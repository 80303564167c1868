// Mesa's llvmpipe driver and SDL's D-Bus connection keep allocations until process exit that
// LeakSanitizer reports as leaks (they are not ours and have no frames of ours). Leak checking is
// off for this test program only; address and undefined-behaviour checks stay on.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
