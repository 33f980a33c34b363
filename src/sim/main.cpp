#include <cstdio>
int main() { std::puts("orbitrek-sim: under construction"); return 2; }
