// Linked into every program of the sanitizer build, so that it holds however one is started: by ctest, by another test
// or by the build itself.

extern "C" const char* __asan_default_options() {
    // Nothing that the game reads justifies a larger block.
    return "max_allocation_size_mb=256";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The OpenGL driver keeps a few blocks in its globals, which look leaked once it is unloaded. Keeping libraries loaded
// needs no list of suppressions, so a texture or a context that we forget is still reported.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    // Loaded by SDL along with a real window.
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
