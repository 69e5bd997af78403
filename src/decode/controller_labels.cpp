/*
 * Holds constant text for naming control changes: a table of 128 names indexed by controller
 * number, and six short lists that name particular values of the bank select, NRPN and RPN
 * controllers. The lists are private here and reach other code only through annotated_controllers,
 * which pairs each with its controller number and row count. Value labels start with a space so
 * that they can follow text already on the line.
 */
#include "decode/controller_labels.h"

#include <iterator>

#include "tables/status_labels.h"

namespace seqlist {
namespace {

// Bank select MSB: the Yamaha MU80 maps and the Roland CM-64 and MT-32 sets.
constexpr byte_label bank_select_msb[] = {
    {0, " mu80 normal"},
    {64, " mu80 sfx"},
    {126, " mu80 dramm or gs:cm-64"},
    {127, " mu80 dramm or gs:mt-32"},
};

// Bank select LSB: the SC-88 maps.
constexpr byte_label bank_select_lsb[] = {
    {0, " sc88 default"},
    {1, " sc88 55-map"},
    {2, " sc88 88-map"},
};

// Keyed by the LSB alone, in decimal: 99 is 0x63, the attack time. The names are those the numbers
// have under NRPN MSB 1; a row cannot tell which MSB was sent.
constexpr byte_label nrpn_lsb[] = {
    {8, " vibrate rate(gs,xg)"},         {9, " vibrate depth(gs,xg)"},
    {10, " vibrate delay(gs,xg)"},       {32, " tvf cutoff frequency(gs,xg)"},
    {33, " tvf resonance(gs,xg)"},       {99, " tvf tva attack time(gs,xg)"},
    {100, " tvf tva decay time(gs,xg)"}, {102, " tvf tva release time(gs,xg)"},
};

// The drum parameters, by note; 27 has no name.
constexpr byte_label nrpn_msb[] = {
    {1, " gs edit"},
    {20, " drums cutoff frequency(xg)"},
    {21, " drums rezonance(xg)"},
    {22, " drums EG attack(xg)"},
    {23, " drums EG dekay(xg)"},
    {24, " drums pitch(gs,xg)"},
    {25, " drums pitch fine(xg)"},
    {26, " drums tva(gs,xg)"},
    {28, " drums pan(gs,xg)"},
    {29, " drums reverb send level(gs,xg)"},
    {30, " drums chorus send level(xg)"},
    {31, " drums variation send level(xg)"},
};

// The names for 0 to 2 belong to RPN MSB 0. The value 127 stands in both RPN lists, because the
// null parameter is sent as 127 in each half.
constexpr byte_label rpn_lsb[] = {
    {0, " pitch_bend_sencitivity(gm)"},
    {1, " fine_tuning(gm)"},
    {2, " course_tuning(gm)"},
    {127, " RPN null"},
};

constexpr byte_label rpn_msb[] = {
    {0, " gm edit"},
    {127, " RPN null"},
};

}  // namespace

// The position of a row is its controller number, so a row added or dropped in the middle renames
// all that follow. A low half sits 32 above its high half: main volume is 7 and 39. Numbers 3, 9,
// 35 and 41 hold ten spaces, not undefined_label. In the Shift-JIS strings the underscore also
// ends the last hex escape; a digit directly after \xec would be taken as part of it. Entry 126
// carries the %d, so it needs its value filled in.
constexpr const char* controller_labels[] = {
    // 0 to 15: the high halves of the 14-bit controllers
    "bankselect(gs,xg)",
    "modulation(gm)",
    "bress cont",
    "          ",
    "foot contr",
    "portam tim(gs,xg)",
    "data entry(gm)",
    "main volum(gm)",
    "balance   ",
    "          ",
    "pan pot   (gm)",
    "expresion (gm)",
    "effect_c_1",
    "effect_c_2",
    undefined_label,
    undefined_label,
    // 16 to 31: general-purpose controllers 1 to 4
    "\x94\xc4\x97p\x91\x80\x8d\xec_1",  // 汎用操作_1 (general purpose 1)
    "\x94\xc4\x97p\x91\x80\x8d\xec_2",  // 汎用操作_2
    "\x94\xc4\x97p\x91\x80\x8d\xec_3",  // 汎用操作_3
    "\x94\xc4\x97p\x91\x80\x8d\xec_4",  // 汎用操作_4
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    // 32 to 47: the low halves of 0 to 15
    "bankselect(gs,xg)",
    "modulation(gm)",
    "bress cont",
    "          ",
    "foot contr",
    "portam tim(gs,xg)",
    "data entry(gm)",
    "main volum(gm)",
    "balance   ",
    "          ",
    "pan pot   (gm)",
    "expresion (gm)",
    "effect_c_1",
    "effect_c_2",
    undefined_label,
    undefined_label,
    // 48 to 63: the low halves of 16 to 31
    "\x94\xc4\x97p\x91\x80\x8d\xec_1",  // 汎用操作_1
    "\x94\xc4\x97p\x91\x80\x8d\xec_2",  // 汎用操作_2
    "\x94\xc4\x97p\x91\x80\x8d\xec_3",  // 汎用操作_3
    "\x94\xc4\x97p\x91\x80\x8d\xec_4",  // 汎用操作_4
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    // 64 to 79: switches and sound controllers
    "hold 1(danper)(gm)",
    "portament switch(gs,xg)",
    "sono tenuto(gs,xg)",
    "soft pedal(gs,xg)",
    "Legato",
    "hold 2(freeze)",
    "Sound Controller #1 (Sound Variation)",
    "rezonance(xg) harmonic content",
    "Release time(xg)",
    "Attack time(xg)",
    "cutoff frequency(xg) brightness",
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    // 80 to 95: general-purpose controllers 5 to 8, portamento control, effect depths
    "\x94\xc4\x97p\x91\x80\x8d\xec_5",  // 汎用操作_5
    "\x94\xc4\x97p\x91\x80\x8d\xec_6",  // 汎用操作_6
    "\x94\xc4\x97p\x91\x80\x8d\xec_7",  // 汎用操作_7
    "\x94\xc4\x97p\x91\x80\x8d\xec_8",  // 汎用操作_8
    "portament control(legart)(gs,xg)",
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    "reverb(gs,xg)",
    "tremoro",
    "chorus(gs,xg)",
    "delay(gs) variation(xg) cereste",
    "phaser",
    // 96 to 101: data increment and decrement, parameter numbers
    "data++(xg)",
    "data--(xg)",
    "NRPN:LSB",
    "NRPN:MSB",
    "RPN:LSB",
    "RPN:MSB",
    // 102 to 119
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    undefined_label,
    // 120 to 127: channel mode messages
    "mode message:all sound off(gm)",
    "mode message:reset all controlers(gm)",
    "mode message:local control",
    "mode message:all note off(gm)",
    "mode message:omni mode off(gs)",
    "mode message:omni mode on(gs)",
    "mode message:mono mode on(gs) chanell=%d",
    "mode message:pori mode on(gs)",
};
// Catches a row too few, which would leave entry 127 without a label. It cannot notice two labels
// that have changed places.
static_assert(controller_labels[controller_count - 1] != nullptr, "a label for every number");

// A label_list is a pointer and a count with no end marker, so std::size keeps the count right
// when a list grows. The lists have static storage, so the pointers stay valid for the whole run.
constexpr controller_annotations annotated_controllers[] = {
    {0, {bank_select_msb, std::size(bank_select_msb)}},
    {32, {bank_select_lsb, std::size(bank_select_lsb)}},
    {98, {nrpn_lsb, std::size(nrpn_lsb)}},
    {99, {nrpn_msb, std::size(nrpn_msb)}},
    {100, {rpn_lsb, std::size(rpn_lsb)}},
    {101, {rpn_msb, std::size(rpn_msb)}},
};
// Initializers fill the array from the front, so a missing row would show up as a zeroed last one
// with count 0. A new row also needs annotated_controller_count raised in the header.
static_assert(annotated_controllers[annotated_controller_count - 1].by_value.count != 0,
              "every row filled in");

// The extern declarations in the header give these const arrays external linkage; without them
// they would be private to this source.
const char local_control_off[] = " off";
const char local_control_on[] = " on";

}  // namespace seqlist
