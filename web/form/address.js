// The address: every section's values in the query ("?frequency=144&…&stack.count=2"), so that
// a link brings the whole form back. A value that no choice of its field holds is refused beside
// the field, with the command line's own message, until the field is changed. A language other
// than French follows them ("&lang=en").
import {runCommand} from './bridge.js';
import {linkedLanguage} from './i18n.js';

export function showAddress(sections) {
  const query = new URLSearchParams();
  for (const section of sections) {
    for (const [name, value] of section.ownValues()) query.append(section.prefix + name, value);
    if (section.pattern && section.pattern.checked) query.append(section.pattern.name, '1');
  }
  if (linkedLanguage()) query.append('lang', linkedLanguage());
  const text = query.toString();
  history.replaceState(null, '', (text ? `?${text}` : location.pathname) + location.hash);
}

// The command line's refusal of a value (the other options given valid values, so that the
// message is about this one).
function choiceRefusal(command, name, value) {
  return runCommand([
           command, '--frequency', '144', '--elements', '2', '--element-diameter', '1', '--boom-diameter', '1',
           '--mounting', '1', `--${name}`, value, '--format', 'json'
         ])
      .message;
}

export function fillFromAddress(sections) {
  const query = new URLSearchParams(location.search);
  for (const section of sections) {
    for (const box of section.fields) {
      if (!query.has(box.name)) continue;
      const value = query.get(box.name);
      if (box.tagName === 'SELECT' && ![...box.options].some((option) => option.value === value && value !== '')) {
        section.addressRefusals.set(
            box.name, choiceRefusal(section.command, box.name.slice(section.prefix.length), value));
        box.selectedIndex = -1;  // shown blank, so that any choice is a change
        continue;
      }
      box.value = value;
    }
    if (section.pattern)
      section.pattern.checked = query.has(section.pattern.name) && query.get(section.pattern.name) !== '0';
  }
}
