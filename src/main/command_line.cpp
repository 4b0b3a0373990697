/*
 * Turns the program's arguments into an Invocation and builds the texts for help, version, misuse
 * and an unreadable file. parse_arguments goes through the arguments once, left to right, and
 * returns at the first one it refuses; the helpers above it build that complaint or fetch an
 * option's value. Nothing is printed while parsing: the result carries either the settings or the
 * error line, and the caller acts on it. The table behind routes() serves the parsing, the
 * complaint about an unknown route and the usage text, so the three agree.
 */
#include "main/command_line.h"

#include <optional>

#include "commands/catalogue.h"
#include "rational/rational_text.h"
#include "words/refusal_words.h"

namespace {

// name with its control bytes written as \xhh. Other bytes stay, so that a
// file name with blanks or accented letters reads as the user typed it.
std::string shown(std::string_view name) {
  std::string text;
  for (const char c : name) {
    // char may be signed, and then the bytes of an accented letter are negative and would pass the
    // test for being below 0x20. As unsigned char they are 0x80 or more and stay as typed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      text += "\\x";
      append_hex_byte(text, byte);
    } else {
      text += c;
    }
  }
  return text;
}

// Starts from a fresh Invocation, so settings read before the refused argument do not reach the
// caller. The error has no line end, as whoever prints it adds one.
Invocation misuse(std::string error) {
  Invocation invocation;
  invocation.action = Invocation::Action::kMisuse;
  invocation.error = "matcalc: " + std::move(error) + " (lasd: matcalc --help)";
  return invocation;
}

// The complaint about an option given a second time.
Invocation repeated(std::string_view option) {
  return misuse("ketszer megadott kapcsolo: " + std::string(option));
}

// The value of the option at arguments[i], written "--name=VALUE" or as the
// next argument ("--name VALUE", which moves i on); nothing when it is
// missing.
std::optional<std::string_view> option_value(const std::vector<std::string_view>& arguments,
                                             std::size_t& i, std::string_view name) {
  // The callers have matched the argument as the bare name or as the name and "=", so a longer one
  // has its value after the "=". For "--format=latex" the name has 8 characters and the value
  // starts at 9. "--format=" gives an empty value, which is not a missing one: the caller then
  // refuses it only if no entry has that name.
  const std::string_view argument = arguments[i];
  if (argument.size() > name.size()) return argument.substr(name.size() + 1);
  if (i + 1 == arguments.size()) return std::nullopt;
  // The next argument is taken whatever it looks like, even with a leading "-": "--format
  // --notation" asks for a format called "--notation". Moving i on keeps the caller's loop from
  // reading the value again as an argument of its own.
  return arguments[++i];
}

// "lehet: scaled, leading-one, integer".
std::string route_list() {
  std::string list = "lehet:";
  for (const RouteEntry& entry : routes()) {
    // Every entry but kScaled gets a comma before it, so the list reads well only while kScaled is
    // the first entry of the table.
    if (entry.route != Route::kScaled) list += ',';
    list += ' ';
    list += entry.name;
  }
  return list;
}

}  // namespace

Invocation parse_arguments(const std::vector<std::string_view>& arguments) {
  Invocation invocation;
  // The format, the route and the file need flags of their own, because their values cannot tell a
  // repetition: "--format=text" given first leaves the format at its default. The two switches
  // below start false and serve as their own flags.
  bool format_given = false;
  bool route_given = false;
  bool file_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help" || argument == "--version") {
      // These three stand alone, so a second argument is refused whether it comes before or after.
      // An earlier argument that is itself wrong is reported first, since the loop has already
      // returned there.
      if (arguments.size() > 1) return misuse("tul sok argumentum");
      invocation.action =
          argument == "--version" ? Invocation::Action::kVersion : Invocation::Action::kHelp;
    } else if (argument == "--format" || argument.starts_with("--format=")) {
      // Tested before the value is looked up, so a second --format is reported as repeated even
      // when its value is missing or unknown.
      if (format_given) return repeated("--format");
      format_given = true;
      const std::optional<std::string_view> name = option_value(arguments, i, "--format");
      if (!name) return misuse("a --format utan hianyzik a formatum");
      const std::optional<Format> format = parse_format(*name);
      if (!format) return misuse("ismeretlen formatum: '" + quote_token(*name) + "'");
      invocation.format = *format;
    } else if (argument == "--elimination" || argument.starts_with("--elimination=")) {
      if (route_given) return repeated("--elimination");
      route_given = true;
      const std::optional<std::string_view> name = option_value(arguments, i, "--elimination");
      if (!name) return misuse("az --elimination utan hianyzik a modszer");
      const RouteEntry* route = find_route(*name);
      if (!route) {
        return misuse("ismeretlen eliminacio: '" + quote_token(*name) + "', " + route_list());
      }
      invocation.route = route->route;
    } else if (argument == "--all-steps") {
      if (invocation.all_steps) return repeated("--all-steps");
      invocation.all_steps = true;
    } else if (argument == "--notation") {
      if (invocation.notation) return repeated("--notation");
      invocation.notation = true;
    } else if (argument.empty() || argument.front() == '-') {
      // The test for an empty argument must come first, as front() of an empty view is undefined.
      // An empty argument is refused and not taken as a file, because an empty file name in the
      // Invocation means standard input. A lone "-" is refused here too.
      return misuse("ismeretlen kapcsolo: '" + quote_token(argument) + "'");
    } else {
      if (file_given) return misuse("tul sok argumentum");
      file_given = true;
      // Copies the characters into the Invocation's own string, so the name does not depend on the
      // argument views.
      invocation.file = argument;
    }
  }
  return invocation;
}

std::ostream& print_usage(std::ostream& out) {
  static const char* const kBefore[] = {
      "hasznalat: matcalc [--format=FORMATUM] [--elimination=MODSZER] [--all-steps]",
      "                   [--notation] [FAJL]",
      "",
      "  matcalc             a parbeszed a szabvanyos bemenetrol (billentyuzetrol)",
      "  matcalc FAJL        a parbeszed a FAJL soraibol, mintha begepelnenk oket",
      "  matcalc --help      ez a leiras (-h is)",
      "  matcalc --version   a program verzioja",
      "",
      "  --format=FORMATUM   a lepesek formaja (--format FORMATUM is):",
      "      text       a konzol szovege (ez az alapertelmezes)",
      "      latex      LaTeX dokumentum, pdflatex-hel fordithato",
      "      markdown   Markdown, a matrixok $$ ... $$ kepletekben",
      "      json       JSON Lines: soronkent egy esemeny, programoknak",
      "  A latex, markdown es json formaban a szabvanyos kimeneten csak a dokumentum",
      "  all; a parbeszed (bevezeto, kerdesek, hibas sorok) a hibakimenetre megy.",
      "",
      "  --all-steps         a konzol szovege minden lepest mutat: a Gauss-eliminacio",
      "      sorcsereit es az invertalas sorszorzasait, sorhozzaadasait is (a",
      "      dokumentumok mindig minden lepest mutatnak)",
      "  --notation          a konzol szovege minden lepes mondata utan kiirja a lepes",
      "      jeloleset is, ket szokozzel beljebb: \"  S2 <- S2 - 3*S1\" (S a sor, <- az",
      "      uj sor, <-> a csere; a dokumentumok mindig jelolik)",
      "",
      "Egy futas egy muveletet vegez. A muvelet neve (kis- es nagybetu mindegy):",
  };
  // The routes' lines come from their table, between these.
  static const char* const kRoutesBefore[] = {
      "  --elimination=MODSZER   az eliminacio modszere a Gauss, a Gauss-Jordan, az",
      "      invertalas, a linearis lekepezes es az egyenletrendszer muveletnel",
      "      (--elimination MODSZER is):",
  };
  static const char* const kRoutesAfter[] = {
      "  A 2 1 -1 / -3 -1 2 / -2 1 2 matrix Gauss-Jordan-eliminacioja az egyes",
      "  modszerekkel (S a sor):",
      "    scaled       S1 <- 1/2*S1, S2 <- 1/3*S2 + S1, S3 <- 1/2*S3 + S1,",
      "                 S2 <- 6*S2, S3 <- -1*S3 + S2, S3 <- 2*S3, S2 <- -1*S2 + S3,",
      "                 S1 <- 2*S1 + S3, S2 <- -1*S2, S1 <- -1*S1 + S2, S1 <- -1/2*S1",
      "    leading-one  S1 <- 1/2*S1, S2 <- S2 + 3*S1, S3 <- S3 + 2*S1, S2 <- 2*S2,",
      "                 S3 <- S3 - 2*S2, S3 <- -1*S3, S2 <- S2 - S3,",
      "                 S1 <- S1 + 1/2*S3, S1 <- S1 - 1/2*S2",
      "    integer      S2 <- 2*S2 + 3*S1, S3 <- 2*S3 + 2*S1, S3 <- 1/2*S3,",
      "                 S3 <- S3 - 2*S2, S2 <- S2 + S3, S1 <- S1 - S3, S1 <- S1 - S2,",
      "                 S1 <- 1/2*S1, S3 <- -1*S3",
      "",
  };
  static const char* const kAfter[] = {
      "",
      "A matrixot soronkent kell beirni, az elemeket szokoz vagy tabulator valassza",
      "el; az \"end\" sor zarja le. Egy elem egesz szam (3, -2), tort (1/2, 4/-6)",
      "vagy tizedes tort (0,5 vagy 0.5), barmilyen hosszu szamokkal. A program",
      "minden sorszorzast es sorhozzaadast kiir a teljes matrixszal, a sorcseret",
      "az egyenletrendszernel, a determinansnal, a rangnal es a magternel; az",
      "invertalas lepeseit es a tobbi sorcseret a --all-steps kapcsoloval.",
  };
  // The usage text comes out in the order kBefore with the routes put in, the catalogue's
  // commands, kAfter. The routes are placed by the beginning of one line of kBefore: if that line
  // is reworded so that it no longer starts this way, they vanish from the help without any error.
  // The "[--all-steps]" of the first line does not match, as it is not at the line's start.
  for (const char* line : kBefore) {
    // The routes stand before the other switches.
    if (std::string_view(line).starts_with("  --all-steps")) {
      for (const char* before : kRoutesBefore) out << before << std::endl;
      for (const RouteEntry& entry : routes()) {
        std::string text = "    ";
        text += entry.name;
        // Pads with blanks so that the descriptions begin in column 17, counted from 0. resize
        // also cuts: after the four leading blanks a name has 13 places, and one of 12 or fewer
        // keeps a blank before its description.
        text.resize(17, ' ');
        out << text << entry.description << std::endl;
      }
      for (const char* after : kRoutesAfter) out << after << std::endl;
    }
    out << line << std::endl;
  }
  for (const CommandEntry& entry : catalogue()) {
    std::string line = "  ";
    line += entry.text;
    // The same padding for the commands, with two leading blanks: 21 places for the command's
    // text, 20 if a blank is to stay before the description. A longer text would lose its end.
    line.resize(23, ' ');
    out << line << entry.description << std::endl;
  }
  for (const char* line : kAfter) out << line << std::endl;
  return out;
}

std::ostream& print_version(std::ostream& out) {
  return out << "matcalc " << MATCALC_VERSION << std::endl;
}

std::string unreadable_file_message(std::string_view file) {
  // The name goes through shown and not quote_token, which the refused arguments above use. The
  // text has no line end, so it serves both as a printed line and as the message handed to the
  // input buffer.
  return "matcalc: a fajl nem olvashato: '" + shown(file) + "'";
}
