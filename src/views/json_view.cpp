#include "views/json_view.h"

#include <utility>

#include "commands/catalogue.h"
#include "rational/rational_text.h"

namespace {

// Appends ["1","-3/4",...] and returns 0: no width is needed.
std::size_t append_json_row(std::string& out, const Row& row) {
  out += '[';
  for (std::size_t j = 0; j < row.size(); ++j) {
    if (j > 0) out += ',';
    out += '"';
    append_plain(out, row[j]);
    out += '"';
  }
  out += ']';
  return 0;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      append_hex_byte(out, byte);
    } else {
      out += c;
    }
  }
  out += '"';
}

void JsonView::on(const Intro&) {
  write_line("{\"format\":\"matcalc-steps\",\"version\":" + std::to_string(kVersion) + "}");
}

void JsonView::on(const CommandChosen& e) {
  const auto& [command] = e;
  begin_event("command", "command", entry_of(command).name, entry_of(command).text);
  line_ += '}';
  flush_line();
}

void JsonView::on(const MatrixRead& e) {
  const auto& [m] = e;
  begin_event("matrix", "prompt", name_of(prompt_), prompt_text(prompt_, step_));
  finish_with_matrix(m);
}

void JsonView::on(const HeadingShown& e) {
  const auto& [heading, m] = e;
  begin_event("heading", "kind", name_of(heading), text_of(heading));
  if (m) {
    finish_with_matrix(*m);
  } else {
    line_ += '}';
    flush_line();
  }
}

void JsonView::on(const Scaling& e) {
  const auto& [row, factor, m, console] = e;
  const std::string shown = plain_text(factor);
  line_ += "{\"event\":\"step\",\"kind\":\"scaling\",\"row\":" + std::to_string(row + 1) + ',';
  append_field("factor", shown);
  line_ += ',';
  append_field("text", sentence(scaling_words(row), shown));
  append_notation({RowOperation::Kind::kScaling, row, row, &factor});
  append_console(console);
  finish_with_matrix(m);
}

void JsonView::on(const Elimination& e) {
  const auto& [changed, factor, pivot, m, console] = e;
  const std::string shown = plain_text(factor);
  line_ += "{\"event\":\"step\",\"kind\":\"elimination\",\"row\":" + std::to_string(changed + 1) +
           ",\"pivot_row\":" + std::to_string(pivot + 1) + ',';
  append_field("factor", shown);
  line_ += ',';
  append_field("text", sentence(elimination_words(changed, pivot), shown));
  append_notation({RowOperation::Kind::kElimination, changed, pivot, &factor});
  append_console(console);
  finish_with_matrix(m);
}

void JsonView::on(const Exchange& e) {
  const auto& [row, other, m, console] = e;
  line_ += "{\"event\":\"step\",\"kind\":\"exchange\",\"row\":" + std::to_string(row + 1) +
           ",\"other_row\":" + std::to_string(other + 1) + ',';
  append_field("text", exchange_sentence(row, other));
  append_notation({RowOperation::Kind::kExchange, row, other, nullptr});
  append_console(console);
  finish_with_matrix(m);
}

void JsonView::on(const FactorOut& e) {
  const auto& [row, factor, m] = e;
  const std::string shown = plain_text(factor);
  line_ += "{\"event\":\"step\",\"kind\":\"factor-out\",\"row\":" + std::to_string(row + 1) + ',';
  append_field("factor", shown);
  line_ += ',';
  append_field("text", sentence(factor_out_words(row), shown));
  append_notation({RowOperation::Kind::kFactorOut, row, row, &factor});
  append_console(true);
  finish_with_matrix(m);
}

void JsonView::on(const Addition& e) {
  const auto& [changed, factor, pivot, m] = e;
  const std::string shown = plain_text(factor);
  line_ += "{\"event\":\"step\",\"kind\":\"addition\",\"row\":" + std::to_string(changed + 1) +
           ",\"pivot_row\":" + std::to_string(pivot + 1) + ',';
  append_field("factor", shown);
  line_ += ',';
  append_field("text", sentence(addition_words(changed, pivot), shown));
  append_notation({RowOperation::Kind::kAddition, changed, pivot, &factor});
  append_console(true);
  finish_with_matrix(m);
}

void JsonView::on(const DeterminantMultiplier& e) {
  const auto& [multiplier] = e;
  line_ += "{\"event\":\"determinant-multiplier\",";
  append_field("value", plain_text(multiplier));
  line_ += ',';
  append_field("text", multiplier_sentence(multiplier));
  line_ += '}';
  flush_line();
}

void JsonView::on(const ZeroColumn& e) {
  const auto& [column] = e;
  line_ +=
      "{\"event\":\"message\",\"kind\":\"zero-column\",\"column\":" + std::to_string(column + 1) +
      ',';
  append_field("text", zero_column_sentence(column));
  line_ += '}';
  flush_line();
}

void JsonView::on(const DeterminantValue& e) {
  const auto& [value] = e;
  line_ += "{\"event\":\"result\",\"kind\":\"determinant\",";
  append_field("text", determinant_sentence(value));
  line_ += ',';
  append_field("value", plain_text(value));
  line_ += '}';
  flush_line();
}

void JsonView::on(const RankFound& e) {
  const auto& [rank] = e;
  line_ += "{\"event\":\"rank\",\"value\":" + std::to_string(rank.rank);
  if (rank.with_columns) line_ += ",\"columns\":" + std::to_string(rank.columns);
  if (rank.shift) {
    line_ += ',';
    append_field("eigenvalue", plain_text(*rank.shift));
  }
  line_ += ',';
  append_field("text", rank_sentence(rank));
  line_ += '}';
  flush_line();
}

void JsonView::on(const BasisFound& e) {
  const auto& [basis] = e;
  line_ += "{\"event\":\"basis\",";
  append_field("of", name_of(basis.of));
  line_ += ',';
  append_field("text", basis_heading(basis.of));
  line_ += ",\"vectors\":[";
  // A basis of thousands of long vectors makes one long line: it goes out
  // in pieces, each vector made again for its sentence, so that neither the
  // line nor the vectors are ever held whole.
  for (std::size_t k = 0; k < basis.dimension; ++k) {
    if (k > 0) line_ += ',';
    append_json_row(line_, basis.vector(k));
    write_if_long();
  }
  line_ += "],\"dimension\":" + std::to_string(basis.dimension) + ",\"lines\":[";
  bool first = true;
  for_each_basis_line(basis, [&](const std::string& line) {
    if (!std::exchange(first, false)) line_ += ',';
    append_json_string(line_, line);
    write_if_long();
  });
  line_ += "]}";
  flush_line();
}

void JsonView::on(const PolynomialFound& e) {
  const auto& [p] = e;
  line_ += "{\"event\":\"characteristic-polynomial\",";
  append_field("heading", kCharacteristicHeading);
  line_ += ',';
  append_field("text", characteristic_sentence(p));
  line_ += ",\"coefficients\":";
  append_falling_coefficients(p);
  line_ += '}';
  flush_line();
}

void JsonView::on(const RootsSplit& e) {
  const auto& [split] = e;
  line_ += "{\"event\":\"factorization\",";
  append_field("text", factors_sentence(split));
  line_ += ",\"roots\":[";
  for (std::size_t k = 0; k < split.roots.size(); ++k) {
    if (k > 0) line_ += ',';
    line_ += '{';
    append_field("value", plain_text(split.roots[k].value));
    line_ += ",\"multiplicity\":" + std::to_string(split.roots[k].multiplicity) + '}';
  }
  line_ += "],\"rest\":";
  append_falling_coefficients(split.rest);
  line_ += '}';
  flush_line();
}

void JsonView::on(const EigenvalueFound& e) {
  const auto& [root] = e;
  line_ += "{\"event\":\"eigenvalue\",";
  append_field("value", plain_text(root.value));
  line_ += ",\"multiplicity\":" + std::to_string(root.multiplicity) + ',';
  append_field("text", eigenvalue_sentence(root));
  line_ += ',';
  append_field("label", shifted_matrix_name(root.value) + ':');
  line_ += '}';
  flush_line();
}

void JsonView::on(const Diagonalization& e) {
  const auto& [p, d] = e;
  line_ += "{\"event\":\"diagonalization\",";
  if (!p || !d) {
    line_ += "\"diagonalizable\":false,";
    append_field("text", kNotDiagonalizable);
    line_ += '}';
    flush_line();
    return;
  }
  line_ += "\"diagonalizable\":true,";
  append_field("text", kDiagonalizable);
  for (const auto& [key, m] : {std::pair{"p", p}, std::pair{"d", d}}) {
    line_ += ",\"";
    line_ += key;
    line_ += "\":[";
    for (std::size_t i = 0; i < m->rows.size(); ++i) {
      if (i > 0) line_ += ',';
      append_json_row(line_, m->rows[i]);
    }
    line_ += ']';
  }
  line_ += '}';
  flush_line();
}

void JsonView::append_falling_coefficients(const Polynomial& p) {
  line_ += '[';
  for (std::size_t k = p.coefficients.size(); k-- > 0;) {
    if (k + 1 < p.coefficients.size()) line_ += ',';
    line_ += '"';
    append_plain(line_, p.coefficients[k]);
    line_ += '"';
  }
  line_ += ']';
}

void JsonView::on(const RanksFound& e) {
  const auto& [ranks] = e;
  line_ += "{\"event\":\"ranks\",\"rank_a\":" + std::to_string(ranks.rank_a) +
           ",\"rank_ab\":" + std::to_string(ranks.rank_ab) +
           ",\"unknowns\":" + std::to_string(ranks.unknowns) + ',';
  append_field("text", ranks_sentence(ranks));
  line_ += ',';
  append_field("verdict", name_of(ranks.verdict));
  line_ += ',';
  append_field("verdict_text", text_of(ranks.verdict));
  line_ += '}';
  flush_line();
}

void JsonView::on(const SolutionFound& e) {
  const auto& [solution] = e;
  line_ += "{\"event\":\"solution\",";
  append_field("text", kSolutionHeading);
  line_ += ",\"unknowns\":[";
  for (std::size_t j = 0; j < solution.size(); ++j) {
    const UnknownValue& value = solution[j];
    if (j > 0) line_ += ',';
    line_ += '{';
    append_field("name", unknown_name(j));
    line_ += value.free ? ",\"free\":true," : ",\"free\":false,";
    if (!value.free) {
      append_field("constant", plain_text(value.constant));
      line_ += ",\"coefficients\":[";
      for (std::size_t t = 0; t < value.terms.size(); ++t) {
        if (t > 0) line_ += ',';
        line_ += '{';
        append_field("unknown", unknown_name(value.terms[t].first));
        line_ += ',';
        append_field("coefficient", plain_text(value.terms[t].second));
        line_ += '}';
      }
      line_ += "],";
    }
    append_field("text", unknown_sentence(j, value));
    line_ += '}';
  }
  line_ += "]}";
  flush_line();
}

void JsonView::on(const MessageShown& e) {
  const auto& [message] = e;
  begin_event("message", "kind", name_of(message), text_of(message));
  line_ += '}';
  flush_line();
}

void JsonView::on(const ResultShown& e) {
  const auto& [result, m] = e;
  begin_event("result", "kind", name_of(result), text_of(result));
  finish_with_matrix(m);
}

void JsonView::on(const StepChecked& e) {
  const auto& [step, check, m] = e;
  line_ += "{\"event\":\"check-step\",\"step\":" + std::to_string(step) + ',';
  append_field("verdict", name_of(check.verdict));
  line_ += ',';
  append_field("text", step_verdict_line(step, check.verdict));
  if (check.verdict == StepCheck::Verdict::kWrong) {
    line_ += ',';
    append_field("reason", check.reason == StepCheck::Reason::kShape      ? "shape"
                           : check.reason == StepCheck::Reason::kSingular ? "singular"
                                                                          : "rows");
  }
  if (check.reason == StepCheck::Reason::kShape) {
    line_ += ",\"size\":[" + std::to_string(check.row_count) + ',' +
             std::to_string(check.column_count) + "],\"before_size\":[" +
             std::to_string(check.before_row_count) + ',' +
             std::to_string(check.before_column_count) + ']';
  }
  line_ += ",\"operations\":[";
  bool first = true;
  for (const auto& exchange : check.exchanges) {
    if (!first) line_ += ',';
    first = false;
    line_ += "{\"kind\":\"exchange\",\"row\":" + std::to_string(exchange.first + 1) +
             ",\"other_row\":" + std::to_string(exchange.second + 1) + ',';
    append_field("notation", exchange_text(exchange, kUnicodeText));
    line_ += ',';
    append_field("text", exchange_text(exchange, kPlainText));
    line_ += '}';
  }
  for (const RowCheck& r : check.rows) {
    if (!r.allowed) continue;
    if (!first) line_ += ',';
    first = false;
    append_row_form(r.form);
  }
  line_ += "],\"rows\":[";
  first = true;
  for (const RowCheck& r : check.rows) {
    if (r.allowed) continue;
    if (!first) line_ += ',';
    first = false;
    line_ += "{\"row\":" + std::to_string(r.row + 1) + ",\"likely\":";
    if (r.likely) {
      append_row_form(r.form);
    } else {
      line_ += "null";
    }
    line_ += ",\"entries\":[";
    for (std::size_t k = 0; k < r.entries.size(); ++k) {
      const WrongEntry& entry = r.entries[k];
      if (k > 0) line_ += ',';
      line_ += "{\"row\":" + std::to_string(r.row + 1) +
               ",\"column\":" + std::to_string(entry.column + 1) + ',';
      append_field("typed", plain_text(entry.typed));
      line_ += ',';
      append_field("expected", plain_text(entry.expected));
      line_ += '}';
    }
    line_ += "]}";
  }
  line_ += "],\"dropped\":";
  append_integers(check.dropped, 1);
  line_ += ",\"lines\":";
  append_strings(check_lines(check));
  finish_with_matrix(m);
}

void JsonView::on(const ChainChecked& e) {
  const auto& [summary] = e;
  line_ += "{\"event\":\"check-summary\",\"wrong\":";
  append_integers(summary.wrong_steps, 0);
  line_ += ',';
  append_field("final_form", name_of(summary.final_form));
  line_ += ",\"lines\":";
  append_strings(summary_lines(summary));
  line_ += '}';
  flush_line();
}

void JsonView::append_integers(const std::vector<std::size_t>& values, std::size_t plus) {
  line_ += '[';
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) line_ += ',';
    line_ += std::to_string(values[k] + plus);
  }
  line_ += ']';
}

void JsonView::append_strings(const std::vector<std::string>& texts) {
  line_ += '[';
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) line_ += ',';
    append_json_string(line_, texts[k]);
  }
  line_ += ']';
}

void JsonView::append_row_form(const RowForm& form) {
  line_ += "{\"kind\":\"combination\",\"row\":" + std::to_string(form.row + 1) + ',';
  append_field("a", plain_text(form.a));
  line_ += ',';
  append_field("c", plain_text(form.c));
  line_ += ",\"source\":" + std::to_string(form.source + 1) + ',';
  append_field("notation", row_operation_text(form, kUnicodeText));
  line_ += ',';
  append_field("text", row_operation_text(form, kPlainText));
  line_ += '}';
}

void JsonView::on(const SignOff&) { write_line("{\"event\":\"end\"}"); }

void JsonView::begin_event(std::string_view event, std::string_view key, std::string_view name,
                           std::string_view text) {
  line_ += "{\"event\":";
  append_json_string(line_, event);
  line_ += ',';
  append_field(key, name);
  line_ += ',';
  append_field("text", text);
}

void JsonView::append_field(std::string_view key, std::string_view text) {
  append_json_string(line_, key);
  line_ += ':';
  append_json_string(line_, text);
}

void JsonView::append_notation(const RowOperation& op) {
  line_ += ',';
  append_field("notation", operation_notation(op));
}

void JsonView::append_console(bool console) {
  line_ += console ? ",\"console\":true" : ",\"console\":false";
}

void JsonView::finish_with_matrix(const Matrix& m) {
  line_ += ",\"matrix\":[";
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    if (i > 0) line_ += ',';
    line_ += row_text(m.rows[i], append_json_row).text;
  }
  line_ += "]}";
  flush_line();
}
