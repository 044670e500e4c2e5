// A feed calculator's view (folded dipole, balun, T-match): the command line's figures in a small
// table under its fields, its text as written below it, with its downloads.
import {_} from './i18n.js';
import {cell} from './render.js';

// A line of the text: its name, then "=", ":", dots or a run of spaces, then its value.
const figureLine = /^\s*(\S.*?)\s*(?:\.+\s*)?(?:=|:|\s{2,})\s*(\S.*)$/;

// The text's figures as [name, value] rows, in its order and with its digits; a line with no
// value completes the name above it ("(longueur physique de la tresse)").
export function figureRows(text) {
  const rows = [];
  for (const line of text.split('\n').slice(1)) {
    if (line.trim() === '') continue;
    const found = figureLine.exec(line);
    if (found) rows.push([found[1], found[2].replace(/\s+/g, ' ')]);
    else if (rows.length > 0) rows.at(-1)[0] += ` ${line.trim()}`;
  }
  return rows;
}

export function calculatorView(calculator) {
  calculator.after(document.getElementById('resultats-calculateur').content.cloneNode(true));
  const state = calculator.nextElementSibling;
  const output = state.nextElementSibling;
  const table = output.querySelector('table');
  const text = output.querySelector('pre');
  const name = calculator.closest('section').querySelector('h2');
  return {
    state,
    downloads: output.querySelector('.telechargements'),

    clear() {
      output.hidden = true;
    },

    show({text: result}, values) {
      table.caption.textContent = result.split('\n')[0];
      table.tBodies[0].replaceChildren(...figureRows(result).map(([term, value]) => {
        const row = document.createElement('tr');
        const head = cell('th', term);
        head.scope = 'row';
        row.append(head, cell('td', value, 'nombre'));
        return row;
      }));
      text.textContent = result;
      text.setAttribute('aria-label', _('Résultats : {}', name.textContent));
      output.hidden = false;
      return _('Calcul fait pour {} MHz.', values.get('frequency'));
    },
  };
}
