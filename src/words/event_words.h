#ifndef MATCALC_WORDS_EVENT_WORDS_H_
#define MATCALC_WORDS_EVENT_WORDS_H_

#include <cstddef>
#include <string>

#include "events/events.h"

// The program's words for the kinds of the events of a run
// (events/events.h), shared by every view: text_of() gives the words that
// the console prints for each kind, document_text_of() the documents'.

// The banner and the question before the menu, which the page shows too.
extern const char kBanner[];
extern const char kMenuQuestion[];

// The line for a command line that names no command, and the one after a
// refused matrix line.
extern const char kUnknownCommand[];
extern const char kTypeRowAgain[];

// The console's words for each kind, exactly as printed, trailing blanks
// included; name_of gives a stable lower-case name for programs. title_of
// names a heading where the console shows it without words: "T^-1".
// REQUIRES (each): the kind is one of its enumeration's values.
const char* text_of(Prompt prompt);
const char* name_of(Prompt prompt);
const char* text_of(Heading heading);
const char* name_of(Heading heading);
const char* title_of(Heading heading);
const char* text_of(Message message);
const char* name_of(Message message);
const char* text_of(Result result);
const char* name_of(Result result);
const char* text_of(Verdict verdict);
const char* name_of(Verdict verdict);

// The documents' words (LaTeX, Markdown): correct Hungarian with accents, in
// UTF-8, each beside the console's accent-free text in the same table. The
// console and the JSON's "text" keep the console's words.
const char* document_text_of(Prompt prompt);
const char* document_text_of(Heading heading);  // "" for kTInverse, titled in math
const char* document_text_of(Message message);
const char* document_text_of(Result result);
const char* document_text_of(Verdict verdict);

// The title of the steps that follow a heading where the console names the
// phase only after it (the inversion's "Gaussolom" and "Jordanelem"): "A
// Gauss-elimináció lépései" after kWidened; null for any other heading.
const char* document_phase_title(Heading heading);

// The prompt's words with the step's number where it has one: "add meg a
// 2. lepes utani matrixot, vagy csak egy end sort, ha nincs tobb lepes".
std::string prompt_text(Prompt prompt, std::size_t step);

#endif  // MATCALC_WORDS_EVENT_WORDS_H_
