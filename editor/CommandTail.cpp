/*
 * Joins the arguments after the program name into one string, separated by single spaces.
 */
#include "editor/CommandTail.h"

std::string CommandTail(int argc, char **argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1)
      tail += ' ';
    tail += argv[i];
  }
  return tail;
}
