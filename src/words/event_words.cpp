/*
 * Turns the kind of an event into fixed words: the console's accent-free text, a lower-case name
 * for programs, and the accented text of the documents. Each enumeration has one table that holds
 * the three side by side, and the overloads of text_of, name_of and document_text_of read one
 * column of the row that words() finds. The rows carry no enumerator of their own, so their order
 * has to follow the enumeration's. title_of, document_phase_title and prompt_text serve the kinds
 * for which a table row alone is not enough.
 */
#include "words/event_words.h"

#include "words/number_words.h"
#include "words/word_table.h"

namespace {

// The first two rows differ only in the console's capital letter and share the name "matrix", so a
// name can't be turned back into one prompt.
const Words kPrompts[] = {
    {"add meg a matrixot", "matrix", "A mátrix"},
    {"Add meg a matrixot", "matrix", "A mátrix"},
    {"add meg a baloldali matrixot:", "left", "A bal oldali mátrix"},
    {"add meg a jobboldali matrixot:", "right", "A jobb oldali mátrix"},
    {"add meg a kiindulasi ter bazisait (S matrix): ", "source-basis",
     "A kiindulási tér bázisa (S mátrix)"},
    {"add meg a lekepezes matrixat", "map", "A leképezés mátrixa (A)"},
    {"add meg a kepter bazisait (T matrix): ", "target-basis", "A képtér bázisa (T mátrix)"},
    {"add meg az egyenletrendszer bovitett matrixat (utolso oszlop: a jobb oldal)", "augmented",
     "Az egyenletrendszer bővített mátrixa [A | b]"},
    {"add meg a kiindulo matrixot", "start", "A kiinduló mátrix"},
    // The console says the step's number (prompt_text); this is the page's
    // label of the box that holds every step's matrix.
    {"a lepesek utani matrixok, egy ures sorral elvalasztva", "step", "A lépés utáni mátrix"},
};

// "GAUSSOLOM" and "Gaussolom" are separate kinds that differ on the console only by case; the
// names "forward" and "widened-forward" are what tells them apart for a program.
const Words kHeadings[] = {
    {"GAUSSOLOM", "forward", "Gauss-elimináció"},
    {"MEGVAN A FOATLO", "diagonal-reached", "Megvan a főátló"},
    {"JORDANELEM", "backward", "Jordan-elimináció"},
    {"kibovitem egysegmatrixxal", "widened", "Kibővítés egységmátrixszal"},
    {"Gaussolom", "widened-forward", "A Gauss-elimináció után"},
    {"Jordanelem", "widened-backward", "A Jordan-elimináció után"},
    {"Invertalom T-t", "inverting-t", "T invertálása"},
    {"", "t-inverse", ""},
    {"szorzom A-val", "times-a", "Szorzás A-val"},
    {"szorzom S-sel", "times-s", "Szorzás S-sel"},
    {"MEGVAN A LEPCSOS ALAK", "echelon-reached", "Megvan a lépcsős alak"},
    {"MEGVAN A FELSO HAROMSZOG ALAK", "triangular-reached", "Megvan a felső háromszög alak"},
};

// Three rows share the name "not-square": a reader of names learns the cause, and only the text
// says whether the inverse, the determinant or the eigenvalues were asked for. The blank that ends
// the first text is part of what is printed.
const Words kMessages[] = {
    {"a matrix szingularis ", "singular", "A mátrix szinguláris"},
    {"nem negyzetes, igy nem invertalhato", "not-square", "Nem négyzetes, így nem invertálható"},
    {"T nem invertalhato, igy a lekepezes matrixa nem szamithato ki", "t-not-invertible",
     "T nem invertálható, így a leképezés mátrixa nem számítható ki"},
    {"nem megfeleloek a matrixok", "size-mismatch",
     "A mátrixok mérete nem illik össze, a szorzat nem létezik"},
    {"a bemenet veget ert az end sor elott", "input-ended", "A bemenet véget ért az end sor előtt"},
    {"a bovitett matrixnak legalabb egy sora es ket oszlopa kell", "system-shape",
     "A bővített mátrixnak legalább egy sora és két oszlopa kell"},
    {"a matrixnak legalabb egy sora kell", "no-rows", "A mátrixnak legalább egy sora kell"},
    {"nem negyzetes, igy nincs determinansa", "not-square",
     "Nem négyzetes, így nincs determinánsa"},
    {"nem negyzetes, igy nincsenek sajatertekei", "not-square",
     "Nem négyzetes, így nincsenek sajátértékei"},
    {"nincs racionalis sajaterteke", "no-rational-eigenvalue", "Nincs racionális sajátértéke"},
    {"nincs ellenorizendo lepes", "no-steps", "Nincs ellenőrizendő lépés"},
    {"a matrix nelkuli sormuveleteket nem hasznaltam fel", "unused-operations",
     "A mátrix nélküli sorműveleteket nem használtam fel"},
};

// Here the name is the distinguishing column: "Az eredmeny:" is the console text of gauss-jordan,
// linear-system and kernel alike.
const Words kResults[] = {
    {"AZ EREDMENY: ", "gauss", "Az eredmény"},
    {"Az eredmeny:", "gauss-jordan", "Az eredmény"},
    {"az eredemeny matrix: ", "product", "Az eredménymátrix"},
    {"a matrix jobb oldala az inverz", "inverse", "Az inverz (a mátrix jobb oldala)"},
    {"a megadott kiindulasi ter bazisabol a kepter bazisaba kepezo Linearis Trnaszformacio "
     "matrixa:",
     "linear-map",
     "A megadott kiindulási tér bázisából a képtér bázisába képező lineáris transzformáció "
     "mátrixa"},
    {"Az eredmeny:", "linear-system", "Az eredmény"},
    {"Az eredmeny:", "kernel", "Az eredmény"},
    {"a kiindulo matrix redukalt lepcsos alakja:", "check",
     "A kiinduló mátrix redukált lépcsős alakja"},
};

const Words kVerdicts[] = {
    {"nincs megoldas", "none", "nincs megoldás"},
    {"egyetlen megoldas", "unique", "egyetlen megoldás"},
    {"vegtelen sok megoldas", "infinitely-many", "végtelen sok megoldás"},
};

}  // namespace

// A const array at namespace scope would be local to this source file; the extern declarations in
// event_words.h, included above, are what let other files link to these four.
const char kBanner[] = "=====ZEM PUL=====";
const char kMenuQuestion[] = "melyik muveletet hajtsam vegre?";
const char kUnknownCommand[] = "nem ertelmezheto a parancs";
const char kTypeRowAgain[] = "add meg ujra ezt a sort";

const char* text_of(Prompt prompt) { return words(kPrompts, prompt).text; }
const char* name_of(Prompt prompt) { return words(kPrompts, prompt).name; }
const char* text_of(Heading heading) { return words(kHeadings, heading).text; }
const char* name_of(Heading heading) { return words(kHeadings, heading).name; }
const char* title_of(Heading heading) {
  // The one heading with a title apart from its table text; any other kind falls through to what
  // the console prints.
  return heading == Heading::kTInverse ? "T^-1" : text_of(heading);
}
const char* text_of(Message message) { return words(kMessages, message).text; }
const char* name_of(Message message) { return words(kMessages, message).name; }
const char* text_of(Result result) { return words(kResults, result).text; }
const char* name_of(Result result) { return words(kResults, result).name; }
const char* text_of(Verdict verdict) { return words(kVerdicts, verdict).text; }
const char* name_of(Verdict verdict) { return words(kVerdicts, verdict).name; }

// These read the third column of the same rows, so a new row needs its document text at once. For
// kStepMatrix this is a label without the step's number.
const char* document_text_of(Prompt prompt) { return words(kPrompts, prompt).document; }
const char* document_text_of(Heading heading) { return words(kHeadings, heading).document; }
const char* document_text_of(Message message) { return words(kMessages, message).document; }
const char* document_text_of(Result result) { return words(kResults, result).document; }
const char* document_text_of(Verdict verdict) { return words(kVerdicts, verdict).document; }

const char* document_phase_title(Heading heading) {
  // The returned title names the steps still to come, while the heading's own document text names
  // the state just reached: kWidenedForward reads "A Gauss-elimináció után", yet what follows it
  // are the Jordan steps. The null of the default case must be tested before the result is used as
  // a string.
  switch (heading) {
    case Heading::kWidened:
      return "A Gauss-elimináció lépései";
    case Heading::kWidenedForward:
      return "A Jordan-elimináció lépései";
    default:
      return nullptr;
  }
}

std::string prompt_text(Prompt prompt, std::size_t step) {
  // step counts only for kStepMatrix and is ignored otherwise. That kind must not take its words
  // from text_of, which would give the page's label for the box of all steps.
  if (prompt != Prompt::kStepMatrix) return text_of(prompt);
  // with_article has to supply both the article and the ordinal's full stop, because the literal
  // after it starts at the blank before "lepes": step 2 gives "add meg a 2. lepes utani matrixot,
  // ...".
  return "add meg " + with_article(step) +
         " lepes utani matrixot, vagy csak egy end sort, ha nincs tobb lepes";
}
