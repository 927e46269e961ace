// Linked into sanitized programs only. The graphics driver is unloaded when the display closes, and what
// its globals pointed to would then be reported as leaked, with no name to tell it by.
extern "C" __attribute__((visibility("default"))) int dlclose(
    void* /*library*/) {  // NOLINT: the C library's name
    return 0;
}

// Opening a window leaves one block behind inside the desktop's message bus library.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
