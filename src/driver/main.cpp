/*
 * Passes the arguments and standard streams to run_seqlist and returns its status.
 */
#include <cstdio>

#include "driver/run.h"

int main(int argc, char** argv) {
  return seqlist::run_seqlist(argc, argv, stdout, stderr);
}
