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

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
