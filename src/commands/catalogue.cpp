/*
 * Builds two constant tables, one of commands and one of elimination routes, and finds entries in
 * them. Each table is made on the first call and lives until the program ends, so the references
 * and pointers handed out stay valid. Lookup by enumerator uses its value as an index, so the
 * entries must stand in the order of the enumerators, counted from zero; lookup by name scans the
 * routes instead.
 */
#include "commands/catalogue.h"

#include <cassert>

#include "commands/commands.h"

// The initialisers are positional: an entry that stops after its run function leaves both flags
// false, and one that sets the last flag must write out the one before it. Prompts and examples
// pair up by position. The check command has two prompts for three matrices: its second string
// holds two, parted by a blank line. There the row 1 2 3 minus twice 0 1 2 is 1 0 -1, and the
// example has -2.
const std::vector<CommandEntry>& catalogue() {
  // A local static is built when first needed, so code that runs during static initialisation
  // elsewhere can call this too.
  static const std::vector<CommandEntry> entries = {
      {Command::kGauss,
       "Gauss",
       "gauss",
       "eliminacio felso haromszog alakra",
       "Gauss-elimináció",
       "elimináció felső háromszög alakra",
       "command-gauss",
       {Prompt::kMatrix},
       {"2 1 -1\n-3 -1 2\n-2 1 2"},
       run_gauss,
       false,
       true},
      {Command::kGaussJordan,
       "Gauss-Jordan",
       "gauss-jordan",
       "eliminacio redukalt alakra",
       "Gauss–Jordan-elimináció",
       "elimináció redukált lépcsős alakra",
       "command-gauss-jordan",
       {Prompt::kMatrixToReduce},
       {"0 1 2\n1 2 3\n2 1 1"},
       run_gauss_jordan,
       false,
       true},
      {Command::kProduct,
       "matrix szorzas",
       "product",
       "ket matrix szorzata",
       "Mátrixszorzás",
       "két mátrix szorzata",
       "command-product",
       {Prompt::kLeft, Prompt::kRight},
       {"1 2\n3 4", "5 6\n7 8"},
       run_product},
      {Command::kInverse,
       "matrix invertalas",
       "inverse",
       "negyzetes matrix inverze",
       "Mátrixinvertálás",
       "négyzetes mátrix inverze",
       "command-inverse",
       {Prompt::kMatrix},
       {"2 1 1\n1 3 2\n1 0 0"},
       run_inverse,
       false,
       true},
      {Command::kLinearMap,
       "linearis lekepezes",
       "linear-map",
       "a lekepezes matrixa a ket bazisban: T^-1 * A * S",
       "Lineáris leképezés",
       "a leképezés mátrixa a két bázisban: T⁻¹AS",
       "command-linear-map",
       {Prompt::kSourceBasis, Prompt::kMap, Prompt::kTargetBasis},
       {"1 0\n0 1", "1 2\n3 4", "1 1\n0 1"},
       run_linear_map,
       false,
       true},
      {Command::kLinearSystem,
       "egyenletrendszer",
       "linear-system",
       "az [A | b] egyenletrendszer megoldasa",
       "Egyenletrendszer",
       "az [A | b] egyenletrendszer megoldása",
       "command-system",
       {Prompt::kAugmented},
       {"1 2 -1 3\n2 4 1 3\n0 0 1 -1"},
       run_linear_system,
       true,
       true},
      {Command::kDeterminant,
       "determinans",
       "determinant",
       "a negyzetes matrix determinansa",
       "Determináns",
       "a négyzetes mátrix determinánsa",
       "command-determinant",
       {Prompt::kMatrix},
       {"2 1 3\n0 -1 4\n1 2 0"},
       run_determinant},
      {Command::kRank,
       "rang",
       "rank",
       "a matrix rangja",
       "Rang",
       "a mátrix rangja",
       "command-rank",
       {Prompt::kMatrix},
       {"1 2 3\n2 4 6\n1 0 1"},
       run_rank},
      {Command::kKernel,
       "magter",
       "kernel",
       "a magter es a kepter bazisa",
       "Magtér és képtér",
       "a magtér és a képtér bázisa",
       "command-kernel",
       {Prompt::kMatrix},
       {"1 2 3\n2 4 7"},
       run_kernel},
      {Command::kEigen,
       "sajatertekek",
       "eigen",
       "sajatertekek, sajatvektorok, diagonalizalas",
       "Sajátértékek",
       "sajátértékek, sajátvektorok, diagonalizálás",
       "command-eigen",
       {Prompt::kMatrix},
       {"2 1\n1 2"},
       run_eigen},
      {Command::kCheck,
       "ellenorzes",
       "check",
       "a sajat lepeseid ellenorzese",
       "Saját lépések ellenőrzése",
       "a saját lépéseid ellenőrzése",
       "command-check",
       {Prompt::kStartMatrix, Prompt::kStepMatrix},
       // A short chain with one slip: the second step's last entry.
       {"1 2 3\n2 5 8", "1 2 3\n0 1 2\n\n1 0 -2\n0 1 2"},
       run_check},
  };
  return entries;
}

// A new route goes at the place its enumerator's value gives it, not simply at the end.
const std::vector<RouteEntry>& routes() {
  static const std::vector<RouteEntry> entries = {
      {Route::kScaled, "scaled", "a valtozo sort szorzom, majd hozzaadom a vezersort (alap)",
       "szorzó a változó soron"},
      {Route::kLeadingOne, "leading-one", "vezeregyes: a vezersort elosztom, a tobbibol kivonom",
       "vezéregyes"},
      {Route::kInteger, "integer", "tortmentes: p*S3 - e*S1, majd osztas lnko-val, 1-ek a vegen",
       "törtmentes"},
  };
  return entries;
}

const RouteEntry& entry_of(Route route) {
  // A value past the end of the table throws std::out_of_range here, with or without assertions.
  const RouteEntry& entry = routes().at(static_cast<std::size_t>(route));
  // Catches a table out of step with the enumerators, which the bounds check above cannot see; it
  // vanishes where NDEBUG is defined.
  assert(entry.route == route);
  return entry;
}

// The match is exact and case-sensitive: "integer" is found, "Integer" gives null, so the caller
// must test the pointer before using it.
const RouteEntry* find_route(std::string_view name) {
  for (const RouteEntry& entry : routes()) {
    // With a string_view on the left this compares characters, not addresses.
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

const CommandEntry& entry_of(Command command) {
  const std::vector<CommandEntry>& entries = catalogue();
  // The table is in the enumerators' order.
  const CommandEntry& entry = entries.at(static_cast<std::size_t>(command));
  // An enumerator inserted in the middle without its entry at the same place would run its
  // neighbour's command; this stops a build with assertions first.
  assert(entry.command == command);
  return entry;
}
