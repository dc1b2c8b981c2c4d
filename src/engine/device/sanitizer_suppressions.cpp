// What the sanitizers report inside the system's libraries, and we cannot mend. It stands here so
// that kvhost and every test that may open a window or draw are linked with it.

#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __lsan_default_suppressions() {
  // One buffer is lost when SDL looks for the desktop's message bus and finds none. The Java
  // machine lives until the process ends, and keeps pointers where the leak check cannot see.
  return "leak:libdbus-1.so\n"
         "leak:libjvm.so\n";
}

// Otherwise a table of what was suppressed ends the output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The leak check guesses the bounds of a loaded library's thread-local block from its address, and
// crashes when it guesses wrong, as it does now and then for the GL driver's.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

#ifdef __SANITIZE_THREAD__
extern "C" const char* __tsan_default_suppressions() {
  // The first counts the users of its fences with atomics, and the second takes a lock inside libc;
  // the sanitizer sees neither.
  return "race:swrast_dri.so\n"    // Mesa's software driver
         "race:tzset_internal\n";  // libzip, converting dates as it opens an archive
}
#endif
