// Linked into every program of a sanitizer build, so that the system's libraries raise no false
// alarms.

extern "C" {

/// Mesa's drivers keep memory in their statics, which looks leaked once they have been unloaded.
__attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves what D-Bus allocated for it.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

/// The leak checker's own record of the threads' dynamic TLS blocks, which it takes from
/// `__tls_get_addr`, can hold a garbage block with this system's C library, and reading it crashes
/// the checker at exit after a test passed. The blocks themselves come from the heap and are
/// reached through the threads' own records, so nothing is missed without it.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
