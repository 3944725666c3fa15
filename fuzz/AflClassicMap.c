/* Lets the engine's persistent mode drive a program built by afl++'s classic GCC mode (afl-g++).
 *
 * Each object afl-g++ instruments carries the classic coverage code: on its first edge it takes
 * the map on file in __afl_global_area_ptr, and when there is none it maps the engine's map
 * itself and starts a fork server of its own at once, before main, which leaves no room for a
 * deferred start or a persistent loop. afl-compiler-rt, linked beside this file, has both
 * (__AFL_INIT, __AFL_LOOP) and maps the same map. This file maps it through afl-compiler-rt and
 * puts it on file before any instrumented code runs: from the executable's pre-initialisers,
 * which run before the constructors of every library (an instrumented shared library's, the
 * sanitizers' module constructors included). The classic code then counts into afl-compiler-rt's
 * map and leaves the fork server to it.
 *
 * Compiled by the plain C compiler: instrumented, this code would itself be the first edge. */
extern unsigned char* __afl_area_ptr;         /* afl-compiler-rt's map */
extern unsigned char* __afl_global_area_ptr;  /* the classic code's map on file */

extern char** environ;

/* afl-compiler-rt's own constructors, in their order; each runs once however often called. */
void __afl_auto_first(void);
void __afl_auto_second(void);
void __afl_auto_early(void);

static void HandOnTheMap(int argc, char** argv, char** envp)
{
    (void)argc;
    (void)argv;
    /* The C library sets the environment up after the pre-initialisers; the map's name is in it. */
    if (!environ) environ = envp;
    __afl_auto_first();
    __afl_auto_second();
    __afl_auto_early();
    __afl_global_area_ptr = __afl_area_ptr;
}

__attribute__((section(".preinit_array"), used)) static void (*const kHandOnTheMap)(int, char**, char**) = HandOnTheMap;
