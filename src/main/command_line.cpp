/*
 * Turns the program's arguments into one Invocation and writes the texts that need no dialogue:
 * the usage, the version and the complaints. The arguments are read once from left to right, and
 * the first one that does not fit ends the reading with a fresh Invocation, so settings read
 * before it are dropped. Text from the user goes through the same escaping before it enters a
 * message. The usage takes its command list from the catalogue, between two fixed blocks of text.
 */
#include "main/command_line.h"

#include "commands/catalogue.h"
#include "rational/rational_text.h"

namespace {

// name with its control bytes written as \xhh. Other bytes stay, so that a
// file name with blanks or accented letters reads as the user typed it.
std::string shown(std::string_view name) {
  std::string text;
  for (const char c : name) {
    // Where char is signed, the bytes from 0x80 up are negative and would pass the test for <
    // 0x20; unsigned, they stay as typed. A tab, byte 9, does become an escape.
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

// Every misuse gets the same prefix and pointer to --help here, so callers pass only the bare
// complaint.
Invocation misuse(std::string error) {
  Invocation invocation;
  invocation.action = Invocation::Action::kMisuse;
  invocation.error = "matcalc: " + std::move(error) + " (lasd: matcalc --help)";
  return invocation;
}

}  // namespace

Invocation parse_arguments(const std::vector<std::string_view>& arguments) {
  Invocation invocation;
  bool format_given = false;
  bool file_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help" || argument == "--version") {
      // These stand alone wherever they come: "--all-steps --help" is refused too. An earlier
      // argument that is itself wrong is reported first.
      if (arguments.size() > 1) return misuse("tul sok argumentum");
      invocation.action =
          argument == "--version" ? Invocation::Action::kVersion : Invocation::Action::kHelp;
    } else if (argument == "--format" || argument.starts_with("--format=")) {
      // A flag is needed because the value cannot tell: after "--format=text" the format still
      // equals its default.
      if (format_given) return misuse("tul sok argumentum");
      format_given = true;
      std::string_view name;
      if (argument == "--format") {
        if (i + 1 == arguments.size()) return misuse("a --format utan hianyzik a formatum");
        // The next argument is taken as the name whatever it looks like, and ++i keeps the loop
        // from reading it again: in "--format --notation" the second word is looked up as a
        // format.
        name = arguments[++i];
      } else {
        name = argument.substr(std::string_view("--format=").size());
      }
      const std::optional<Format> format = parse_format(name);
      if (!format) return misuse("ismeretlen formatum: '" + shown(name) + "'");
      invocation.format = *format;
    } else if (argument == "--all-steps") {
      if (invocation.all_steps) return misuse("tul sok argumentum");
      invocation.all_steps = true;
    } else if (argument == "--notation") {
      if (invocation.notation) return misuse("tul sok argumentum");
      invocation.notation = true;
    } else if (argument.empty() || argument.front() == '-') {
      // The empty argument is refused here too: front() needs a character, and an empty file name
      // would mean standard input. A lone "-" is an unknown switch as well.
      return misuse("ismeretlen kapcsolo: '" + shown(argument) + "'");
    } else {
      if (file_given) return misuse("tul sok argumentum");
      file_given = true;
      // Copies the characters, so the Invocation does not depend on the argument array.
      invocation.file = argument;
    }
  }
  return invocation;
}

std::ostream& print_usage(std::ostream& out) {
  static const char* const kBefore[] = {
      "hasznalat: matcalc [--format=FORMATUM] [--all-steps] [--notation] [FAJL]",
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
  static const char* const kAfter[] = {
      "",
      "A matrixot soronkent kell beirni, az elemeket szokoz vagy tabulator valassza",
      "el; az \"end\" sor zarja le. Egy elem egesz szam (3, -2), tort (1/2, 4/-6)",
      "vagy tizedes tort (0,5 vagy 0.5), barmilyen hosszu szamokkal. A program",
      "minden sorszorzast es sorhozzaadast kiir a teljes matrixszal, a sorcseret",
      "az egyenletrendszernel, a determinansnal, a rangnal es a magternel; az",
      "invertalas lepeseit es a tobbi sorcseret a --all-steps kapcsoloval.",
  };
  for (const char* line : kBefore) out << line << std::endl;
  for (const CommandEntry& entry : catalogue()) {
    std::string line = "  ";
    line += entry.text;
    // Pads to column 23, where the descriptions start: a five-letter command takes 7 with its
    // indent and gets 16 blanks. resize also cuts, so a command text must stay below 21 bytes to
    // keep a blank after it.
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
  return "matcalc: a fajl nem olvashato: '" + shown(file) + "'";
}
