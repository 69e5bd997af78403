/*
 * Runs seqbuild on the process's standard streams and returns its status.
 */
#include <cstdio>

#include "build/run_seqbuild.h"

int main(int argc, char** argv) {
  return seqlist::build::run_seqbuild(argc, argv, stdin, stdout, stderr);
}
