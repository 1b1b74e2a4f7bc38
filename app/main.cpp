#include <cstdio>

int main() {
  std::puts("larkhaven: nothing to play yet");
  return 0;
}
