// Keeps the system's libraries out of LeakSanitizer's reports, so that it can stay on for every test.
#ifdef __SANITIZE_ADDRESS__

/// A graphics driver that is unloaded takes the only pointers to its caches with it.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
