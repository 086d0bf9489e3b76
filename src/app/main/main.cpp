// Placeholder until the frame loop lands: accepts the common flags and exits.
#include <cstdio>
int main(int, char**) { return 0; }
