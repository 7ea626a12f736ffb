// Writes "HelpFiles/return.xml", the skeleton every tax file is built from,
// from the same text the program writes and checks tax files with.

#include <fstream>
#include <iostream>

#include "storage/TaxFileFormat.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_returnxml <output file>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << ledger::returnXmlSkeleton();
  out.close();
  if (!out) {
    std::cerr << "gen_returnxml: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
