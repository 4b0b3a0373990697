#include "web/latex_piece.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "views/views.h"
#include "web/kept_output.h"

namespace {

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string transcript(const char* name) {
  return slurp(std::filesystem::path(MATCALC_TRANSCRIPTS) / (std::string(name) + ".in"));
}

// The run of input written in format, the dialogue left out.
std::string written(const std::string& input, Format format) {
  std::ostringstream out, dialogue;
  const std::unique_ptr<Report> report = make_report(format, out, dialogue);
  std::istringstream in(input);
  run_session(in, *report);
  return out.str();
}

// The JSON Lines of the run, counted as the page counts them: steps, and
// the other lines.
struct LineCount {
  std::size_t steps = 0;
  std::size_t others = 0;
};

LineCount count_lines(const std::string& input) {
  LineCount count;
  std::istringstream json(written(input, Format::kJson));
  for (std::string line; std::getline(json, line);)
    ++(line.starts_with(kStepLineStart) ? count.steps : count.others);
  return count;
}

TEST(LatexPieceTest, StepsAndResultsAreWrittenAsTheDocumentWritesThem) {
  struct Case {
    const char* input;
    PieceKey key;
    const char* latex;
  };
  const Case cases[] = {
      {"inverse_2x2",
       {true, 2},
       "\\textbf{Sor szorzása:} a 2. sort szorzom $\\tfrac{3}{2}$-del: "
       "$S_{2} \\leftarrow \\frac{3}{2}\\cdot S_{2}$\\par\n"
       "\\[\\left(\\begin{array}{rr|rr}\n"
       "1 & 2 & 1 & 0 \\\\[1ex]\n"
       "0 & 1 & \\frac{3}{2} & -\\frac{1}{2}\n"
       "\\end{array}\\right)\\]\n"},
      // The inverse, framed, under its heading.
      {"inverse_2x2",
       {false, 7},
       "\\subsection*{Az inverz (a mátrix jobb oldala)}\n"
       "\\[\\boxed{\\left(\\begin{array}{rr}\n"
       "-2 & 1 \\\\[1ex]\n"
       "\\frac{3}{2} & -\\frac{1}{2}\n"
       "\\end{array}\\right)}\\]\n"},
      // A row factored out keeps the determinant's line that follows it.
      {"determinant_example",
       {true, 1},
       "\\textbf{Kiemelés:} az 1. sorból kiemelek, a tényező a determináns elé kerül: "
       "$S_{1} \\leftarrow S_{1} : 2$\\par\n"
       "\\[\\left(\\begin{array}{rr}\n"
       "1 & \\frac{1}{2} \\\\[1ex]\n"
       "4 & 5\n"
       "\\end{array}\\right)\\]\n"
       "$\\det(A) = 2\\cdot\\det(\\text{a fenti mátrix})$\\par\n"},
      {"eigen_class_2x2",
       {false, 8},
       "Horner-elrendezés, $t = 2$:\\par\n"
       "$\\begin{array}{r|rrr} & 1 & -7 & 10 \\\\ \\hline 2 & 1 & -5 & 0\\end{array}$\\par\n"
       "$p(t) = \\left(t - 2\\right)\\left(t - 5\\right)$\\par\n"},
      // The first line names the format; a document has nothing for it.
      {"inverse_2x2", {false, 1}, ""},
      {"inverse_2x2", {true, 5}, ""},
      {"inverse_2x2", {false, 100}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(latex_piece(transcript(c.input), c.key), c.latex)
        << c.input << (c.key.step ? " step " : " line ") << c.key.ordinal;
  }
}

// A step that the console shows only with --all-steps is written as every
// other, in the document and in its piece: a document is read without the
// console, and says nothing of its switches.
TEST(LatexPieceTest, ASilentStepIsWrittenWithoutTheMark) {
  const std::string input = transcript("all_steps_inverse_exchange");
  const std::string document = written(input, Format::kLatex);
  EXPECT_EQ(document.find("dagger"), std::string::npos);
  EXPECT_EQ(document.find("--all-steps"), std::string::npos);
  const LineCount count = count_lines(input);
  for (std::size_t k = 1; k <= count.steps; ++k) {
    const std::string piece = latex_piece(input, {true, k});
    EXPECT_EQ(piece.rfind("\\textbf{", 0), 0u) << k << '\n' << piece;
    EXPECT_EQ(piece.find("dagger"), std::string::npos) << k << '\n' << piece;
  }
}

// A piece of a run by another route is that route's step, in its words.
TEST(LatexPieceTest, AStepOfARouteIsWrittenInItsWords) {
  const std::string input = transcript("integer_gauss_jordan_3x3");
  EXPECT_NE(
      latex_piece(input, {true, 1}, Route::kInteger)
          .find(
              "\\textbf{Szorzás és hozzáadás:} a 2. sort szorzom $2$-vel, majd hozzáadom az 1. sor "
              "$3$-szorosát"),
      std::string::npos)
      << latex_piece(input, {true, 1}, Route::kInteger);
  EXPECT_EQ(latex_piece(input, {true, 1}).find("szorzom $2$-vel"), std::string::npos);
}

// The lines that a piece has in place of the document's environments.
bool piece_frame(const std::string& line) {
  return line.rfind("\\[", 0) == 0 || line.rfind("\\end{array}", 0) == 0 || line == "}\\]";
}

constexpr std::string_view kSilentMark = "$^{\\dagger}$";

// The document with each \matcalcfactor{SIZE}{NUMBER} written as NUMBER
// alone (NUMBER may hold braces of its own, as a \frac does).
std::string unboxed_long_numbers(std::string document) {
  static const std::string kBox = "\\matcalcfactor{";
  for (std::size_t at = 0; (at = document.find(kBox, at)) != std::string::npos;) {
    const std::size_t open = document.find("}{", at + kBox.size());
    if (open == std::string::npos) break;
    std::size_t end = open + 2;
    for (int depth = 1; end < document.size(); ++end) {
      if (document[end] == '{') ++depth;
      if (document[end] == '}' && --depth == 0) break;
    }
    if (end == document.size()) break;
    document = document.substr(0, at) + document.substr(open + 2, end - open - 2) +
               document.substr(end + 1);
  }
  return document;
}

// Every transcript: each step has a piece, every piece says only what the
// LaTeX document says (each stretch of its text and of its math is in the
// document), and all of them together compile with amsmath and amssymb.
TEST(LatexPieceTest, EveryPieceOfEveryTranscriptIsTheDocumentsAndCompiles) {
  std::string all =
      "\\documentclass{article}\n\\usepackage{amsmath}\n\\usepackage{amssymb}\n"
      "\\begin{document}\n";
  std::size_t pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MATCALC_TRANSCRIPTS)) {
    if (entry.path().extension() != ".in") continue;
    const std::string name = entry.path().stem().string();
    const std::string input = slurp(entry.path());
    // The document as one line, without the silent steps' mark, and each
    // long number of a polynomial out of the box that scales it, which a
    // piece, never scaled, does not have.
    std::string document;
    std::istringstream document_lines(written(input, Format::kLatex));
    for (std::string line; std::getline(document_lines, line);) document += line;
    for (std::size_t at; (at = document.find(kSilentMark)) != std::string::npos;)
      document.erase(at, kSilentMark.size());
    document = unboxed_long_numbers(document);
    const LineCount count = count_lines(input);
    for (const bool step : {true, false}) {
      for (std::size_t k = 1; k <= (step ? count.steps : count.others); ++k) {
        const std::string piece = latex_piece(input, {step, k});
        if (step) {
          EXPECT_FALSE(piece.empty()) << name << " step " << k;
        }
        std::istringstream lines(piece);
        for (std::string line; std::getline(lines, line);) {
          if (piece_frame(line)) continue;
          std::istringstream stretches(line);
          for (std::string stretch; std::getline(stretches, stretch, '$');) {
            EXPECT_NE(document.find(stretch), std::string::npos)
                << name << (step ? " step " : " line ") << k << ": " << stretch;
          }
        }
        all += piece;
        pieces += !piece.empty();
      }
    }
  }
  EXPECT_GT(pieces, 1000u);
  all += "\\end{document}\n";
#ifdef MATCALC_PDFLATEX_PROGRAM
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("matcalc_pieces_" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  std::ofstream(work / "pieces.tex", std::ios::binary) << all;
  const std::string command =
      "cd '" + work.string() +
      "' && '" MATCALC_PDFLATEX_PROGRAM
      "' -halt-on-error -interaction=nonstopmode pieces.tex >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  const std::string log = slurp(work / "pieces.log");
  EXPECT_EQ(status, 0) << log.substr(std::min(log.size(), log.find("\n!")), 2000);
  EXPECT_TRUE(std::filesystem::exists(work / "pieces.pdf"));
  std::filesystem::remove_all(work);
#else
  GTEST_SKIP() << "pdflatex not found: the pieces were checked, not compiled";
#endif
}

}  // namespace
