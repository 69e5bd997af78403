/*
 * Hands the arguments and standard streams to run_seqcheck, whose result becomes the exit status.
 */
#include <cstdio>

#include "check/run_seqcheck.h"

int main(int argc, char** argv) {
  return seqlist::check::run_seqcheck(argc, argv, stdout, stderr);
}
