// The library's exports, with C linkage.
#define VELMO_EXPORT extern "C" __attribute__((visibility("default")))

VELMO_EXPORT void LibExit() {}
