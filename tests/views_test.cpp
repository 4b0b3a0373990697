#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "test_util.h"
#include "views/row_cache.h"
#include "views/tex.h"
#include "views/views.h"
#include "web/kept_output.h"
#include "words/notation.h"

namespace {

TEST(ViewsTest, TexNumbersAreSetAsStored) {
  struct Case {
    const char* typed;
    const char* tex;
    std::size_t width;
  };
  const Case cases[] = {
      {"3", "3", 1},
      {"-7", "-7", 2},
      {"1/2", "\\frac{1}{2}", 1},
      {"-3/4", "-\\frac{3}{4}", 2},
      {"3/-4", "\\frac{3}{-4}", 2},
      {"-3/-4", "\\frac{-3}{-4}", 2},
      {"2/2", "\\frac{2}{2}", 1},
      {"-1/1000", "-\\frac{1}{1000}", 5},
      {"123456789012345678901234567890", "123456789012345678901234567890", 30},
  };
  for (const Case& c : cases) {
    std::string tex;
    const Matrix m = parse_matrix({c.typed});
    EXPECT_EQ(append_number(tex, m.rows[0][0], kTexMath), c.width) << c.typed;
    EXPECT_EQ(tex, c.tex) << c.typed;
  }
}

// A deep copy of a determinant's work, whose minors are owned.
DeterminantWork copied(const DeterminantWork& work) {
  DeterminantWork copy;
  copy.kind = work.kind;
  copy.m = work.m;
  copy.along_row = work.along_row;
  copy.line = work.line;
  copy.value = work.value;
  for (const DeterminantWork::Term& term : work.terms) {
    copy.terms.push_back({term.sign, term.row, term.column, term.entry,
                          std::make_unique<DeterminantWork>(copied(*term.minor))});
  }
  return copy;
}

// A step's operation with copies of its factors and terms, so that it
// outlives the step.
struct HeldOperation {
  RowOperation op;
  std::optional<Rational> factor;
  std::optional<Quadratic> field_factor;
  std::optional<std::vector<RowTerm>> terms;

  // The operation, its pointers to the copies held here.
  RowOperation operation() const {
    RowOperation copy = op;
    copy.factor = factor ? &*factor : nullptr;
    copy.field_factor = field_factor ? &*field_factor : nullptr;
    copy.terms = terms ? &*terms : nullptr;
    return copy;
  }
};

HeldOperation held(const RowOperation& op) {
  HeldOperation h{op, std::nullopt, std::nullopt, std::nullopt};
  if (op.factor) h.factor = *op.factor;
  if (op.field_factor) h.field_factor = *op.field_factor;
  if (op.terms) h.terms = *op.terms;
  return h;
}

// Keeps every event with deep copies of its matrices, so that it can be played
// again later to another report: each replayed matrix is a new object, so a
// view can reuse nothing from the matrix it showed before.
class Recorder : public Report {
 public:
  void replay(Report& to) const {
    for (const auto& event : events_) event(to);
  }

  void take(const Event& event) override {
    std::visit(
        overloaded{
            [this](const Intro&) { add([](Report& r) { r.take(Intro{}); }); },
            [this](const UnknownCommand&) { add([](Report& r) { r.take(UnknownCommand{}); }); },
            [this](const PromptShown& e) { add([e](Report& r) { r.take(e); }); },
            [this](const RowRefused& e) {
              add([read = e.read](Report& r) { r.take(RowRefused{read}); });
            },
            [this](const CommandChosen& e) { add([e](Report& r) { r.take(e); }); },
            [this](const MatrixRead& e) { add([m = e.m](Report& r) { r.take(MatrixRead{m}); }); },
            [this](const InputComplete&) { add([](Report& r) { r.take(InputComplete{}); }); },
            [this](const HeadingShown& e) {
              if (e.m) {
                add([h = e.heading, copy = *e.m](Report& r) { r.take(HeadingShown{h, &copy}); });
              } else {
                add([h = e.heading](Report& r) { r.take(HeadingShown{h, nullptr}); });
              }
            },
            [this](const RowStep<Matrix>& e) {
              add([op = held(e.op), m = e.m, console = e.console](Report& r) {
                r.take(RowStep<Matrix>{op.operation(), m, console});
              });
            },
            [this](const RowStep<QuadraticMatrix>& e) {
              add([op = held(e.op), m = e.m, console = e.console](Report& r) {
                r.take(RowStep<QuadraticMatrix>{op.operation(), m, console});
              });
            },
            [this](const DeterminantMultiplier& e) {
              add([c = e.multiplier](Report& r) { r.take(DeterminantMultiplier{c}); });
            },
            [this](const ZeroColumn& e) { add([e](Report& r) { r.take(e); }); },
            [this](const DeterminantValue& e) {
              add([value = e.value](Report& r) { r.take(DeterminantValue{value}); });
            },
            [this](const RankFound& e) {
              add([rank = e.rank](Report& r) { r.take(RankFound{rank}); });
            },
            [this](const BasisFound& e) {
              add([kept = held(e.basis)](Report& r) { r.take(BasisFound{as_basis(kept)}); });
            },
            [this](const CharacteristicMatrix& e) {
              add([m = e.m](Report& r) { r.take(CharacteristicMatrix{m}); });
            },
            [this](const DeterminantWorked& e) {
              add([p = std::make_shared<DeterminantWork>(copied(e.work))](Report& r) {
                r.take(DeterminantWorked{*p});
              });
            },
            [this](const PolynomialFound& e) {
              add([p = e.p, n = e.n, c = e.minus_trace, derived = e.derived](Report& r) {
                r.take(PolynomialFound{p, n, c, derived});
              });
            },
            [this](const RootSearchBegun& e) {
              add([search = e.search](Report& r) { r.take(RootSearchBegun{search}); });
            },
            [this](const RootDivided& e) {
              add([name = e.name, division = e.division](Report& r) {
                r.take(RootDivided{name, division});
              });
            },
            [this](const LeftoverLooked& e) {
              add([leftover = e.leftover](Report& r) { r.take(LeftoverLooked{leftover}); });
            },
            [this](const FreeUnknowns& e) {
              add([columns = e.columns,
                   shift = e.shift ? std::optional<Quadratic>(*e.shift) : std::nullopt](Report& r) {
                r.take(FreeUnknowns{columns, shift ? &*shift : nullptr});
              });
            },
            [this](const RootsSplit& e) {
              add([split = e.split, console = e.console](Report& r) {
                r.take(RootsSplit{split, console});
              });
            },
            [this](const RestFactored& e) {
              add([step = e.step](Report& r) { r.take(RestFactored{step}); });
            },
            [this](const EigenvalueFound& e) {
              add([root = e.root](Report& r) { r.take(EigenvalueFound{root}); });
            },
            [this](const FieldEigenvalueFound& e) {
              add([value = e.value, k = e.multiplicity, c = e.conjugate](Report& r) {
                r.take(FieldEigenvalueFound{value, k, c});
              });
            },
            [this](const FieldHeadingShown& e) {
              add([h = e.heading, m = e.m](Report& r) { r.take(FieldHeadingShown{h, m}); });
            },
            [this](const FieldResultShown& e) {
              add([m = e.m](Report& r) { r.take(FieldResultShown{m}); });
            },
            [this](const FieldBasisFound& e) {
              add([value = e.value, vectors = e.vectors, c = e.conjugates](Report& r) {
                r.take(FieldBasisFound{value, vectors, c});
              });
            },
            [this](const Diagonalization& e) {
              if (e.field_p && e.field_d) {
                add([v = e.verdict, pm = *e.field_p, dm = *e.field_d](Report& r) {
                  r.take(Diagonalization{v, nullptr, nullptr, &pm, &dm});
                });
              } else if (e.p && e.d) {
                add([v = e.verdict, pm = *e.p, dm = *e.d](Report& r) {
                  r.take(Diagonalization{v, &pm, &dm});
                });
              } else {
                add([v = e.verdict](Report& r) { r.take(Diagonalization{v, nullptr, nullptr}); });
              }
            },
            [this](const MessageShown& e) { add([e](Report& r) { r.take(e); }); },
            [this](const ResultShown& e) {
              add([kind = e.result, m = e.m](Report& r) { r.take(ResultShown{kind, m}); });
            },
            [this](const RanksFound& e) {
              add([ranks = e.ranks](Report& r) { r.take(RanksFound{ranks}); });
            },
            [this](const SolutionFound& e) {
              add([solution = e.solution](Report& r) { r.take(SolutionFound{solution}); });
            },
            [this](const StepChecked& e) {
              add([step = e.step, check = e.check, m = e.m](Report& r) {
                r.take(StepChecked{step, check, m});
              });
            },
            [this](const ChainChecked& e) {
              add([summary = e.summary](Report& r) { r.take(ChainChecked{summary}); });
            },
            [this](const SignOff&) { add([](Report& r) { r.take(SignOff{}); }); },
        },
        event);
  }

 private:
  void add(std::function<void(Report&)> event) { events_.push_back(std::move(event)); }
  std::vector<std::function<void(Report&)>> events_;
};

// A square matrix of small integers with many zeros, so that eliminations
// exchange rows and sometimes stop as singular.
std::string random_exercise(std::mt19937& random, const char* command) {
  std::uniform_int_distribution<int> size(1, 6);
  std::uniform_int_distribution<int> entry(-3, 3);
  const int rows = size(random);
  const std::string_view name(command);
  const bool square =
      name == "determinans" || name == "sajatertekek" || name == "matrix invertalas";
  const int columns = square ? rows : size(random);
  std::string text = std::string(command) + "\n";
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const int e = entry(random);
      text += std::to_string(e % 2 == 0 ? 0 : e) + (j + 1 < columns ? " " : "\n");
    }
  }
  return text + "end\n";
}

// Every view shows, after each step, the same text whether it could reuse the
// rows that the step left alone or had to format the whole matrix afresh.
TEST(ViewsTest, RowsKeptBetweenStepsShowWhatAFreshRenderingShows) {
  std::mt19937 random(1215);
  for (int trial = 0; trial < 300; ++trial) {
    const char* const commands[] = {"Gauss", "Gauss-Jordan", "egyenletrendszer", "determinans",
                                    "rang",  "magter",       "matrix invertalas"};
    const std::string input = random_exercise(random, commands[trial % 7]);
    for (const Format format : {Format::kText, Format::kLatex, Format::kMarkdown, Format::kJson}) {
      std::ostringstream direct, direct_dialogue, replayed, replayed_dialogue;
      const std::unique_ptr<Report> view = make_report(format, direct, direct_dialogue);
      Recorder recorder;
      ReportTee both({view.get(), &recorder});
      std::istringstream in(input);
      run_session(in, both);
      const std::unique_ptr<Report> fresh = make_report(format, replayed, replayed_dialogue);
      recorder.replay(*fresh);
      ASSERT_EQ(direct.str(), replayed.str()) << input;
    }
  }
}

// One view serving several runs writes what fresh views write for each:
// nothing of a run's matrices is taken for the next one's, also where the
// next run's matrix lives where the last one lived.
TEST(ViewsTest, AViewReusedForAnotherRunWritesWhatAFreshOneWrites) {
  const char* const exercises[] = {
      "Gauss\n2 4\n1 1\nend\n",
      "Gauss\n3 9\n5 7\nend\n",
      "Gauss-Jordan\n0 1 2\n1 2 3\n2 1 1\nend\n",
      "matrix szorzas\n1 2\n3 4\nend\n5\n6\nend\n",
      "matrix invertalas\n2 1\n1 1\nend\n",
      "linearis lekepezes\n1 0\n0 1\nend\n2 1\n1 1\nend\n1 1\n0 1\nend\n",
      "egyenletrendszer\n1 2 3\n2 4 6\nend\n",
      "determinans\n0 2\n3 1\nend\n",
      "rang\n1 2\n2 4\nend\n",
      "magter\n1 2 3\n2 4 7\nend\n",
      "sajatertekek\n2 0\n0 3\nend\n",
  };
  for (const Format format : {Format::kText, Format::kLatex, Format::kMarkdown, Format::kJson}) {
    std::ostringstream reused, reused_dialogue;
    const std::unique_ptr<Report> view = make_report(format, reused, reused_dialogue);
    std::string fresh_runs;
    for (const char* exercise : exercises) {
      std::istringstream in(exercise);
      run_session(in, *view);
      std::ostringstream fresh, fresh_dialogue;
      const std::unique_ptr<Report> fresh_view = make_report(format, fresh, fresh_dialogue);
      std::istringstream again(exercise);
      run_session(again, *fresh_view);
      fresh_runs += fresh.str();
      ASSERT_EQ(reused.str(), fresh_runs) << exercise;
    }
  }
}

#ifdef MATCALC_CHECK_STEPS
// Debug builds catch a step that changed a row other than the one it names,
// and let through rows exchanged whole.
TEST(RowCacheDeathTest, AStepThatChangesAnotherRowIsCaught) {
  Matrix m = parse_matrix({"1 2", "3 4", "5 6"});
  RowCache cache;
  cache.fresh(m);
  std::swap(m.rows[1], m.rows[2]);
  m.rows[0][0] = Rational{7, 1};
  cache.step(m, 0);
  m.rows[1][1] = Rational{8, 1};
  EXPECT_DEATH(cache.step(m, 0), "");
}
#endif

}  // namespace

namespace {

// What a reader with limited room gets of a run, whatever pieces the text
// comes in.
TEST(KeptOutputTest, KeepsStepLinesUpToTheLimitAndEveryOtherLine) {
  const std::string heading = "{\"event\":\"heading\",\"kind\":\"forward\"}\n";
  const std::string step1 = "{\"event\":\"step\",\"row\":1,\"notation\":\"S\u2081\"}\n";
  const std::string step2 = "{\"event\":\"step\",\"row\":2}\n";
  const std::string result = "{\"event\":\"result\"}\n";
  const std::string end = "{\"event\":\"end\"}\n";
  const std::string run = heading + step1 + step2 + heading + step1 + result + end;
  const std::string cut = "{\"event\":\"cut\"}\n";
  struct Case {
    std::size_t limit;
    std::string kept;
    std::size_t dropped;
  };
  const Case cases[] = {
      {1000, run, 0},
      // A step passes while fewer bytes than the limit were kept: the first
      // one always, and then no later one. The cut's line stands once,
      // where the first step is left out.
      {1, heading + step1 + cut + heading + result + end, 2},
      {step1.size() + 1, heading + step1 + step2 + heading + cut + result + end, 1},
      {0, heading + cut + heading + result + end, 3},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{3}, std::size_t{15}, std::size_t{16}, run.size()}) {
      std::stringbuf to;
      KeptOutput kept(to, c.limit, true);
      for (std::size_t at = 0; at < run.size(); at += piece) {
        const std::string part = run.substr(at, piece);
        kept.sputn(part.data(), static_cast<std::streamsize>(part.size()));
      }
      EXPECT_EQ(to.str(), c.kept) << "limit " << c.limit << ", pieces of " << piece;
      EXPECT_EQ(kept.dropped_lines(), c.dropped) << "limit " << c.limit << ", pieces of " << piece;
    }
  }
}

TEST(KeptOutputTest, KeepsTheFirstBytesOfText) {
  std::stringbuf to;
  KeptOutput kept(to, 5, false);
  kept.sputn("abc", 3);
  kept.sputn("defg", 4);
  kept.sputc('h');
  EXPECT_EQ(to.str(), "abcde");
  EXPECT_EQ(kept.dropped_bytes(), 3u);
}

}  // namespace

namespace {

// A run through KeptReport is cut exactly where KeptOutput alone cuts the
// whole run, for each format the page keeps and any limit, while the view
// is spared what would be dropped.
TEST(KeptReportTest, KeepsWhatTheWholeRunWouldKeep) {
  const std::string input =
      "matrix invertalas\n2 1 1\n1 3 2\n1 0 0\nend\n"
      "Gauss-Jordan\n0 1/2 2\n1 2 3\n2 1 1\nend\n"
      "determinans\n0 2\n3 4\nend\nvege\n";
  for (const bool lines : {true, false}) {
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{300},
                                    std::size_t{2000}, std::size_t{3000}, std::size_t{1} << 20}) {
      const auto run = [&](bool filtered, std::size_t& dropped_steps, bool& cut) {
        std::stringbuf to;
        KeptOutput kept(to, limit, lines);
        std::ostream out(&kept);
        const std::unique_ptr<Report> view =
            make_report(lines ? Format::kJson : Format::kText, out, out);
        KeptReport filter(*view, kept);
        std::istringstream in(input);
        run_session(in, filtered ? static_cast<Report&>(filter) : *view);
        dropped_steps = filtered ? filter.dropped_steps() : kept.dropped_lines();
        cut = filtered ? filter.cut() : kept.dropped_lines() > 0 || kept.dropped_bytes() > 0;
        return to.str();
      };
      std::size_t whole_dropped = 0;
      std::size_t filtered_dropped = 0;
      bool whole_cut = false;
      bool filtered_cut = false;
      const std::string whole = run(false, whole_dropped, whole_cut);
      const std::string filtered = run(true, filtered_dropped, filtered_cut);
      const std::string label = (lines ? "JSON, limit " : "text, limit ") + std::to_string(limit);
      EXPECT_EQ(filtered, whole) << label;
      EXPECT_EQ(filtered_dropped, whole_dropped) << label;
      EXPECT_EQ(filtered_cut, whole_cut) << label;
    }
  }
  // The limits above do cut: the whole JSON run is longer than 3000 bytes.
  std::ostringstream json;
  const std::unique_ptr<Report> view = make_report(Format::kJson, json, json);
  std::istringstream in(input);
  run_session(in, *view);
  EXPECT_GT(json.str().size(), 3000u);
}

// The kernel of one row of 400 numbers has 399 vectors of 400 entries: the
// JSON line that holds them is written in pieces, and must still be one
// whole line, with every vector and its sentence.
TEST(ViewsTest, AKernelOfManyLongVectorsIsOneWholeJsonLine) {
  std::string input = "magter\n";
  for (int j = 1; j <= 400; ++j) input += std::to_string(j) + (j < 400 ? " " : "\nend\n");
  std::ostringstream json;
  const std::unique_ptr<Report> view = make_report(Format::kJson, json, json);
  std::istringstream in(input);
  run_session(in, *view);
  const std::vector<std::string> lines =
      lines_starting_with(json.str(), {"{\"event\":\"basis\",\"of\":\"kernel\""});
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  EXPECT_GT(line.size(), std::size_t{1} << 17);
  EXPECT_EQ(line.substr(line.size() - 2), "]}");
  EXPECT_NE(line.find("\"dimension\":399,"), std::string::npos);
  std::string last_vector = "[\"-400\"";
  for (int j = 2; j < 400; ++j) last_vector += ",\"0\"";
  last_vector += ",\"1\"]]";
  EXPECT_NE(line.find(last_vector), std::string::npos);
  EXPECT_NE(line.find("\"v399 = (-400, 0, "), std::string::npos);
  EXPECT_NE(line.find("\"dim Ker(A) = 399\"]}"), std::string::npos);
}

}  // namespace

namespace {

std::string document_of(Format format, const std::string& input) {
  std::ostringstream out, dialogue;
  const std::unique_ptr<Report> view = make_report(format, out, dialogue);
  std::istringstream in(input);
  run_session(in, *view);
  return out.str();
}

// Where p has a rational root the JSON has its factorization, also where
// the console and the documents leave the line out because the last Horner
// scheme's product reads so; "console" tells the two apart.
TEST(JsonTest, AFactorizationComesWhereverPHasARationalRoot) {
  struct Case {
    const char* rows;
    const char* text;  // the factorization's; null for none
    bool console;
    std::size_t latex_products;  // the scheme's and the factorization's lines
  };
  const Case cases[] = {
      {"2 0\n0 3\n", "p(t) = (t - 2)*(t - 3)", false, 1},
      {"2 1\n0 2\n", "p(t) = (t - 2)^2", true, 2},
      {"0 2\n1 0\n", nullptr, false, 0},
  };
  for (const Case& c : cases) {
    const std::string input = std::string("sajatertekek\n") + c.rows + "end\n";
    const std::vector<std::string> json =
        lines_starting_with(document_of(Format::kJson, input), {"{\"event\":\"factorization\""});
    const std::vector<std::string> latex =
        lines_starting_with(document_of(Format::kLatex, input), {"$p(t) = \\left(", "$p(t) = ("});
    EXPECT_EQ(latex.size(), c.latex_products) << c.rows;
    if (!c.text) {
      EXPECT_TRUE(json.empty()) << c.rows;
      continue;
    }
    ASSERT_EQ(json.size(), 1u) << c.rows;
    const std::string expected = std::string("{\"event\":\"factorization\",\"text\":\"") + c.text +
                                 "\",\"console\":" + (c.console ? "true" : "false") + ",";
    EXPECT_EQ(json[0].substr(0, expected.size()), expected);
    // The console reads the factors once: in the scheme's product, or on
    // the line of their own.
    std::istringstream console(document_of(Format::kText, input));
    std::size_t said = 0;
    for (std::string line; std::getline(console, line);) said += line == c.text;
    EXPECT_EQ(said, 1u) << c.rows;
  }
}

// The matrices of a LaTeX document, each as its lines between the
// environment's opening and closing, in the order they stand.
std::vector<std::string> latex_matrices(const std::string& document) {
  std::vector<std::string> matrices;
  std::istringstream lines(document);
  std::string line, current;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.rfind("\\begin{matcalcmatrix}", 0) == 0) {
      inside = true;
      current.clear();
    } else if (line.rfind("\\end{matcalcmatrix}", 0) == 0) {
      inside = false;
      matrices.push_back(current);
    } else if (inside) {
      current += line + "\n";
    }
  }
  return matrices;
}

// Each step changes its matrix, so a matrix that stands again right after
// itself is a stage reached on the matrix above (the echelon form after the
// last step, the reduced form, the phase that starts from it): said once,
// with the stage's name and the words for "the previous matrix".
TEST(DocumentTest, AMatrixStandsOnceWhereStagesReachIt) {
  const std::string input = "sajatertekek\n2 0 0 0\n1 3 0 0\n0 1 4 0\n0 0 1 5\nend\n";
  const std::string latex = document_of(Format::kLatex, input);
  const std::vector<std::string> matrices = latex_matrices(latex);
  ASSERT_GT(matrices.size(), 10u);
  for (std::size_t k = 1; k < matrices.size(); ++k)
    EXPECT_NE(matrices[k], matrices[k - 1]) << "matrix " << k << ":\n" << matrices[k];
  EXPECT_NE(latex.find("\\subsubsection*{Megvan a lépcsős alak (az előző mátrix)}"),
            std::string::npos);
  EXPECT_NE(latex.find("\\subsubsection*{Redukált lépcsős alak (az előző mátrix)}"),
            std::string::npos);
  const std::string markdown = document_of(Format::kMarkdown, input);
  EXPECT_NE(markdown.find("Megvan a lépcsős alak (az előző mátrix)"), std::string::npos);
}

// A heading or a line that introduces a matrix asks the page for room for
// both, by the matrix's rows (stacked fractions taller), so that it is not
// left at the foot of a page; Markdown has no pages and asks for none.
TEST(DocumentTest, ALineThatIntroducesAMatrixAsksForRoomForIt) {
  const std::string whole = "sajatertekek\n2 0 0 0\n1 3 0 0\n0 1 4 0\n0 0 1 5\nend\n";
  const std::string fractions =
      "sajatertekek\n5/4 1/4 -3/4 5/4\n27/16 -13/16 -9/16 -9/16\n-1/2 -1/2 1/2 3/2\n"
      "-19/16 5/16 -15/16 65/16\nend\n";
  struct Case {
    const std::string& input;
    const char* line;  // the start of the line that introduces
    const char* room;
  };
  const Case cases[] = {
      {whole, "\\subsection*{$\\lambda = 2$}", "\\matcalcneed{15\\baselineskip}"},
      {whole, "A karakterisztikus polinom:", "\\matcalcneed{8\\baselineskip}"},
      {whole, "Horner-elrendezés", "\\matcalcneed{5\\baselineskip}"},
      {whole, "\\textbf{Sajátvektorok", "\\matcalcneed{3\\baselineskip}"},
      {whole, "\\subsection*{Diagonalizálható", "\\matcalcneed{10\\baselineskip}"},
      {fractions, "\\subsection*{$\\lambda = -1$}", "\\matcalcneed{15\\baselineskip}"},
      // The minor is expanded in turn: its heading comes before it.
      {fractions, "előjel $+$, elem $t - \\frac{5}{4}$", "\\matcalcneed{8\\baselineskip}"},
      {fractions, "$D$:", "\\matcalcneed{8\\baselineskip}"},  // D is whole
  };
  for (const Case& c : cases) {
    std::istringstream lines(document_of(Format::kLatex, c.input));
    std::string before, line;
    bool found = false;
    while (!found && std::getline(lines, line)) {
      found = line.starts_with(c.line);
      if (!found) before = line;
    }
    ASSERT_TRUE(found) << c.line;
    EXPECT_EQ(before, c.room) << c.line;
  }
  EXPECT_EQ(document_of(Format::kMarkdown, fractions).find("matcalcneed"), std::string::npos);
}

// A number of the characteristic polynomial or of its factors too long to
// break across a line is set as a long number in a line of text is, in a
// box scaled to fit, so that the rest of the line still breaks after its
// signs; Markdown writes it as it is.
TEST(DocumentTest, ALongCoefficientIsSetInABoxWhereThePolynomialBreaks) {
  // append, where "1" + std::string(...) makes g++ 12 warn of a memcpy's
  // overlap that cannot happen (-Wrestrict).
  const std::string big = std::string("1").append(45, '0');
  const std::string input = "sajatertekek\n" + big + " 0\n0 " + big + "\nend\n";
  const std::string twice = std::string("2").append(45, '0');
  const std::string square = std::string("1").append(90, '0');
  const auto boxed = [](const std::string& digits) {
    return "\\matcalcfactor{10.0000pt}{" + digits + "}";
  };
  const std::vector<std::string> latex =
      lines_starting_with(document_of(Format::kLatex, input), {"$p(t) = \\det", "$p(t) = ("});
  const std::vector<std::string> expected_latex = {
      "$p(t) = \\det(tI - A) = t^{2} - " + boxed(twice) + "t + " + boxed(square) + "$\\par",
      "$p(t) = (t - " + boxed(big) + ")^{2}$\\par"};
  EXPECT_EQ(latex, expected_latex);
  const std::vector<std::string> markdown =
      lines_starting_with(document_of(Format::kMarkdown, input), {"$p(t) = \\det", "$p(t) = ("});
  const std::vector<std::string> expected_markdown = {
      "$p(t) = \\det(tI - A) = t^{2} - " + twice + "t + " + square + "$",
      "$p(t) = (t - " + big + ")^{2}$"};
  EXPECT_EQ(markdown, expected_markdown);
  // A fraction cannot break either, and its parts stand at the size of the
  // fractions around it.
  const std::string seventh = "\\frac{" + big + "}{7}";
  EXPECT_EQ(
      lines_starting_with(document_of(Format::kLatex, "sajatertekek\n" + big + "/7 0\n0 1\nend\n"),
                          {"$p(t) = ("}),
      std::vector<std::string>{"$p(t) = (t - 1)\\allowbreak (t - " + boxed(seventh) + ")$\\par"});
}

// The lines of an eigenvalue's work that hold its long numbers (its heading,
// A - l*I, the rank, the eigenvectors, the radicand that could not be split)
// set each as a long number in a line of text is, in a box scaled to fit, a
// term b*sqrt(d) of a quadratic field in one box; Markdown writes them as they
// are.
TEST(DocumentTest, AnEigenvaluesLongNumbersAreSetInBoxes) {
  const std::string big = std::string("1").append(45, '0');
  const std::string nines(45, '9');
  const std::string b = std::string("1").append(25, '0');
  const std::string d = std::string("1").append(19, '0') + "7";
  const std::string unsplit = "1000000000000000000000007000057000000000000000000000399";
  const auto boxed = [](const std::string& number) {
    return "\\matcalcfactor{10.0000pt}{" + number + "}";
  };
  const std::string eigen = "sajatertekek\n" + big + " 1\n0 1\nend\n";
  // b^2 d, whose square part the search finds: the eigenvalues are +-b*sqrt(d).
  const std::string field = "sajatertekek\n0 " + d + std::string(50, '0') + "\n1 0\nend\n";
  const std::string square = "sajatertekek\n0 " + unsplit + "\n1 0\nend\n";
  struct Case {
    std::string input;
    std::string latex;     // the line in the LaTeX document
    std::string markdown;  // and in the Markdown one
  };
  const Case cases[] = {
      {eigen, "\\subsection*{$\\lambda = " + boxed(big) + "$}", "## $\\lambda = " + big + "$"},
      {eigen, "$A - " + boxed(big) + "I$:\\par", "$A - " + big + "I$:"},
      {eigen, "$\\operatorname{rang}(A - " + boxed(big) + "I) = 1$, oszlopok száma: $2$\\par",
       "$\\operatorname{rang}(A - " + big + "I) = 1$, oszlopok száma: $2$"},
      {eigen,
       "$v_{1} = (-" + boxed("\\frac{1}{" + nines + "}") +
           ",\\ \\allowbreak 1)$, egész számokkal: $" + boxed(nines) +
           "v_{1} = (-1,\\ \\allowbreak " + boxed(nines) + ")$\\par",
       "$v_{1} = (-\\frac{1}{" + nines + "},\\ \\allowbreak 1)$, egész számokkal: $" + nines +
           "v_{1} = (-1,\\ \\allowbreak " + nines + ")$\\"},
      {field, "\\subsection*{$\\lambda = -" + boxed(b + "\\sqrt{" + d + "}") + "$}",
       "## $\\lambda = -" + b + "\\sqrt{" + d + "}$"},
      {field,
       "\\textbf{A $-" + boxed(b + "\\sqrt{" + d + "}") +
           "$ sajátvektorai a fentiek konjugáltjai:}\\par",
       "**A $-" + b + "\\sqrt{" + d + "}$ sajátvektorai a fentiek konjugáltjai:**"},
      {square,
       "A gyök alatt négyzetes tényező maradhatott: az $" + boxed(unsplit) +
           "$ számot nem tudtam tényezőkre bontani.\\par",
       "A gyök alatt négyzetes tényező maradhatott: az " + unsplit +
           " számot nem tudtam tényezőkre bontani."},
  };
  for (const Case& c : cases) {
    for (const bool latex : {true, false}) {
      const std::string& line = latex ? c.latex : c.markdown;
      const std::string document = document_of(latex ? Format::kLatex : Format::kMarkdown, c.input);
      EXPECT_NE(document.find("\n" + line + "\n"), std::string::npos) << line << "\n" << document;
    }
  }
}

// Steps of narrow matrices stand three or two to a line, in boxes of a third
// or half the width, a line's boxes all of one width and never more than it
// has room for, a line of thirds filled with empty places; a step of a wide
// matrix takes the whole line (the reduced form of a wide one, the identity,
// is narrow again).
TEST(DocumentTest, NarrowStepsStandSideBySideAndWideOnesAlone) {
  const std::string third = "\\begin{matcalcpart}{0.32\\linewidth}";
  const std::string half = "\\begin{matcalcpart}{0.48\\linewidth}";
  const std::string empty = "\\hspace*{0.32\\linewidth}";
  struct Case {
    const char* input;
    bool thirds, halves, units;  // whether steps of each kind are set
  };
  const Case cases[] = {
      {"Gauss-Jordan\n2 1 1\n4 3 3\n8 7 9\nend\n", true, false, false},
      // The fractions of the elimination are too wide for a third.
      {"Gauss-Jordan\n12345 1 1\n1 12345 1\n1 1 12345\nend\n", true, true, false},
      {"Gauss-Jordan\n12345678901234567890 1 1\n4 34567890123456789012 3\n"
       "8 7 56789012345678901234\nend\n",
       true, true, true},
  };
  for (const Case& c : cases) {
    const std::string latex = document_of(Format::kLatex, c.input);
    std::istringstream lines(latex);
    std::string line, width;
    int open_line = -1;  // steps on the line of steps open; -1 for none
    int places = 0;      // of those and of empty places
    int thirds = 0, halves = 0, units = 0;
    while (std::getline(lines, line)) {
      if (line == "\\par\\noindent") {
        EXPECT_EQ(open_line, -1) << c.input;
        open_line = 0;
      } else if (line == third || line == half) {
        EXPECT_GE(open_line, 0) << c.input;
        if (open_line == 0) width = line;
        EXPECT_EQ(line, width) << c.input;
        ++open_line;
        ++places;
        ++(line == third ? thirds : halves);
        EXPECT_LE(open_line, line == third ? 3 : 2) << c.input;
      } else if (line == empty) {
        EXPECT_EQ(width, third) << c.input;
        ++places;
      } else if (line == "\\par" && open_line >= 0) {
        EXPECT_GE(open_line, 1) << c.input;
        if (width == third) {
          EXPECT_EQ(places, 3) << c.input;
        }
        open_line = -1;
        places = 0;
      } else if (line == "\\begin{matcalcunit}") {
        EXPECT_EQ(open_line, -1) << c.input;
        ++units;
      }
    }
    EXPECT_EQ(open_line, -1) << c.input;
    EXPECT_EQ(thirds > 0, c.thirds) << c.input;
    EXPECT_EQ(halves > 0, c.halves) << c.input;
    EXPECT_EQ(units > 0, c.units) << c.input;
    EXPECT_EQ(document_of(Format::kMarkdown, c.input).find("matcalc"), std::string::npos)
        << c.input;
  }
}

}  // namespace
