// Built without instrumentation, and linked with AFL++'s compiler runtime, which brings
// the deferred fork server and the persistent mode that its GCC mode lacks. The GCC
// mode's instrumented assembly starts a fork server of its own at the first instrumented
// branch unless its shared map pointer is already set: setting it to the runtime's map
// before any instrumented code runs leaves the runtime's fork server the only one.
extern "C" {
extern unsigned char* __afl_area_ptr;  // the runtime's, mapped at constructor priority 3
unsigned char* __afl_global_area_ptr = nullptr;
}

__attribute__((constructor(101))) static void share_the_map() { __afl_global_area_ptr = __afl_area_ptr; }
