// The page's keys: browser keydown values to program keys, as the window maps its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/web_keys.h"

namespace {

using platform::Key;
namespace scan = platform::scan;

// One keydown event: the browser's key value and modifier states, the program keys it should give,
// and whether it should stop the program. shift comes last with a default of false so most cases
// can leave it out.
struct KeyDownCase {
  const char* name;
  const char* key;
  bool control;
  bool alt;
  bool meta;
  std::vector<Key> expected;
  // stop marks a break request: Ctrl+C, Ctrl+Cancel, Ctrl+Pause or Cancel alone, each giving no
  // key.
  bool stop;
  bool shift = false;
};

TEST(WebKeys, MapsKeyDownsAsTheWindowDoes) {
  // The rules mirror the window: Ctrl with a letter gives its control code whatever the case (a is
  // 1, Z is 26); Ctrl with Alt counts as AltGr and types the character; paste chords give no key
  // because the paste event carries the text; with Meta the key is left to the browser. Dead keys,
  // lone modifiers and characters with no CP437 code, such as the euro sign, give nothing, while é
  // and ê map to CP437 130 and 136.
  const KeyDownCase cases[] = {
      {"enter", "Enter", false, false, false, {Key{13, 0}}, false},
      {"ctrl+enter is still enter", "Enter", true, false, false, {Key{13, 0}}, false},
      {"backspace", "Backspace", false, false, false, {Key{8, 0}}, false},
      {"tab", "Tab", false, false, false, {Key{9, 0}}, false},
      {"escape", "Escape", false, false, false, {Key{27, 0}}, false},
      {"f1", "F1", false, false, false, {Key{0, scan::f1}}, false},
      {"f10", "F10", false, false, false, {Key{0, scan::f10}}, false},
      {"f12", "F12", false, false, false, {Key{0, scan::f12}}, false},
      {"no f13", "F13", false, false, false, {}, false},
      {"up", "ArrowUp", false, false, false, {Key{0, scan::up}}, false},
      {"left", "ArrowLeft", false, false, false, {Key{0, scan::left}}, false},
      {"page down", "PageDown", false, false, false, {Key{0, scan::pageDown}}, false},
      {"home", "Home", false, false, false, {Key{0, scan::home}}, false},
      {"insert", "Insert", false, false, false, {Key{0, scan::insert}}, false},
      {"delete", "Delete", false, false, false, {Key{0, scan::del}}, false},
      {"letter", "a", false, false, false, {Key{'a', 0}}, false},
      {"capital", "O", false, false, false, {Key{'O', 0}}, false},
      {"keypad digit with num lock", "8", false, false, false, {Key{'8', 0}}, false},
      {"space", " ", false, false, false, {Key{' ', 0}}, false},
      {"e acute of a French keyboard", "é", false, false, false, {Key{130, 0}}, false},
      {"e circumflex after the dead key", "ê", false, false, false, {Key{136, 0}}, false},
      {"dead key alone", "Dead", false, false, false, {}, false},
      {"euro sign has no code", "€", false, false, false, {}, false},
      {"altgr at sign (ctrl and alt)", "@", true, true, false, {Key{'@', 0}}, false},
      {"alt with a letter types it", "x", false, true, false, {Key{'x', 0}}, false},
      {"ctrl+a", "a", true, false, false, {Key{1, 0}}, false},
      {"ctrl+shift+z", "Z", true, false, false, {Key{26, 0}}, false},
      {"ctrl+digit gives nothing", "1", true, false, false, {}, false},
      {"ctrl+c stops", "c", true, false, false, {}, true},
      {"ctrl+break stops", "Cancel", true, false, false, {}, true},
      {"ctrl+pause stops", "Pause", true, false, false, {}, true},
      {"pause alone does nothing", "Pause", false, false, false, {}, false},
      {"cancel, Windows' Ctrl+Break, stops", "Cancel", false, false, false, {}, true},
      {"ctrl+alt+pause does nothing", "Pause", true, true, false, {}, false},
      {"ctrl+v pastes (the paste event brings the text)", "v", true, false, false, {}, false},
      {"ctrl+shift+v pastes", "V", true, false, false, {}, false, true},
      {"shift+insert pastes", "Insert", false, false, false, {}, false, true},
      {"insert alone", "Insert", false, false, false, {Key{0, scan::insert}}, false},
      {"ctrl+insert (copy) is insert", "Insert", true, false, false, {Key{0, scan::insert}}, false},
      {"altgr+v types", "v", true, true, false, {Key{'v', 0}}, false},
      {"command+c is the browser's", "c", false, false, true, {}, false},
      {"shift alone", "Shift", false, false, false, {}, false},
      {"altgraph alone", "AltGraph", false, false, false, {}, false},
      {"unidentified", "Unidentified", false, false, false, {}, false},
      {"composed text of two characters", "e\xcc\x82", false, false, false, {Key{'e', 0}}, false},
  };
  for (const KeyDownCase& c : cases) {
    // The event is built in the order key, control, shift, alt, meta, which differs from the order
    // of the case fields, so shift comes from its own field.
    const auto meaning = platform::web::meaningOfKeyDown({c.key, c.control, c.shift, c.alt, c.meta});
    // Comparing whole lists also checks that nothing extra comes out, such as a second key for the
    // combining mark of the composed 'e'.
    EXPECT_EQ(meaning.keys, c.expected) << c.name;
    EXPECT_EQ(meaning.stop, c.stop) << c.name;
  }
}

}  // namespace
