/*
 * Runs the rebuild on the standard streams and returns its exit status.
 */
#include <cstdio>

#include "rebuild/run_seqbuild.h"

int main(int argc, char** argv) {
  return seqlist::rebuild::run_seqbuild(argc, argv, stdin, stdout, stderr);
}
