#ifndef MATCALC_DIALOGUE_COMMAND_READINGS_H_
#define MATCALC_DIALOGUE_COMMAND_READINGS_H_

#include <string>
#include <string_view>
#include <vector>

// A command line as people type it: with the accents of Hungarian, in the
// encoding of their editor or console, with a typographic dash.

// The line's readings in plain letters: as UTF-8 (only where the line is
// valid UTF-8), as code page 852 (the Windows console's) and as code page
// 1250 (Windows editors'), each with a, e, i, o, u for the accented vowels
// a-acute, e-acute, i-acute, o-acute, o-umlaut, o-double-acute, u-acute,
// u-umlaut and u-double-acute in either case, and "-" for the dashes
// U+2010..U+2015 and U+2212 (0x96 and 0x97 in code page 1250). Any other
// byte outside ASCII is kept, so that such a reading matches no command. A
// pure ASCII line has the line itself as its one reading.
std::vector<std::string> plain_readings(std::string_view line);

// line without a UTF-8 byte-order mark at its start.
std::string_view without_byte_order_mark(std::string_view line);

#endif  // MATCALC_DIALOGUE_COMMAND_READINGS_H_
