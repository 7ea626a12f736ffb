#pragma once
// Throwaway certificates for the stand-ins, made with the openssl command in
// the test's own folder. No Qt: the sanitized build's tests make theirs too.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace ledger::testing {

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string sh(const std::string& dir, const std::string& command) {
  return "cd '" + dir + "' && { " + command + "; } >/dev/null 2>&1";
}

// A throwaway authority `name` (its "name.pem" and "name.key") in `dir`.
inline bool makeAuthority(const std::string& dir, const std::string& name) {
  return std::system(sh(dir, "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " +
                                 name + ".key -out " + name + ".pem -days 2 -subj /CN=" + name +
                                 " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign")
                         .c_str()) == 0;
}

// A certificate "name.pem" (key "name.key") of `subject`, with the
// extensions of "ext.ext", signed by the authority `ca`; `key` and `digest`
// name its kind of key and signature.
inline bool makeLeaf(const std::string& dir, const std::string& name, const std::string& ca,
                     const std::string& subject, const std::string& ext,
                     const std::string& key = "ec -pkeyopt ec_paramgen_curve:prime256v1",
                     const std::string& digest = "sha256") {
  return std::system(sh(dir, "openssl req -newkey " + key + " -nodes -keyout " + name + ".key -out " + name +
                                 ".csr -subj " + subject + " && openssl x509 -req -" + digest + " -in " + name +
                                 ".csr -CA " + ca + ".pem -CAkey " + ca + ".key -CAcreateserial -days 2 -out " + name +
                                 ".pem -extfile " + ext + ".ext")
                         .c_str()) == 0;
}

}  // namespace ledger::testing
