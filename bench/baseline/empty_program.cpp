// A program that does nothing but say its first line, linked against the same shared libraries as
// kvhost: what starting any program with them costs.
#include <cstdio>

int main() {
  std::puts("first line");
  return 0;
}
