// Linked into the programs that paint with real fonts: under the address sanitizer the leak
// checker leaves alone the caches the font configuration library keeps for the life of the
// process.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
