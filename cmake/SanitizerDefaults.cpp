// Linked into every program of the sanitizer build, so that it holds however one is started: by ctest, by another test
// or by the build itself.

extern "C" const char* __asan_default_options() {
    // Nothing that the game reads justifies a larger block.
    return "max_allocation_size_mb=256";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
