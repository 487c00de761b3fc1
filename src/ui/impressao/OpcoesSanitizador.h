#pragma once

// Included once by each executable that loads the web engine. In a sanitized build (the test
// build) the engine's own code, which is not instrumented, frees objects with a sized delete
// of another size and keeps a few objects to the end of the process. Those reports are about
// the engine, not about us: the check of delete sizes is left off in these executables and
// leaks whose allocation passes through the engine or its font library are not reported.
// Every other check stays on for our code.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
#endif
