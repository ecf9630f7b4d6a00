#include <gmock/gmock.h>

// The address sanitizer keeps the stack of every allocation and every free. Twenty frames of each, in place of its
// thirty, still place a block in a report, and the journeys take a sixth less time; a report's own access always shows
// its whole stack, and ASAN_OPTIONS=malloc_context_size=30 brings the thirty back.
extern "C" const char* __asan_default_options() { return "malloc_context_size=20"; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
