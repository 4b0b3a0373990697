#ifndef MATCALC_WEB_LATEX_PIECE_H_
#define MATCALC_WEB_LATEX_PIECE_H_

#include <cstddef>
#include <string>

#include "events/events.h"

// Which of a run's events a piece is, as the page counts the run's JSON
// Lines: the ordinal-th line of a step, or the ordinal-th line that is not a
// step (the format's line is the first), both from 1. The page counts the
// lines it is given; the kept steps are the first ones, and every other line
// is always given, so that the count is the same as in the whole run.
struct PieceKey {
  bool step = false;
  std::size_t ordinal = 0;
};

// The LaTeX of one event of the run of the dialogue `input`, as the LaTeX
// document writes it, in the form that pastes into another document
// (kLatexPieceMarkup): a step with its sentence, its notation and its
// matrix, and the determinant's line after it; a result as it is framed.
// Empty where the event writes nothing in a document or the run has no such
// line. The run stops once the piece is whole. The eliminations take their
// steps by route.
// REQUIRES: key.ordinal >= 1.
std::string latex_piece(const std::string& input, PieceKey key, Route route = Route::kScaled);

#endif  // MATCALC_WEB_LATEX_PIECE_H_
