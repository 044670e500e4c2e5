// The form's sections, each a Section controller with its view: the Yagi, the comparison of
// counts, the array, and the three feed calculators. The comparison and the array take the Yagi's
// values where they have none of their own; the feed calculators, the Yagi's frequency.
import {arrayView} from './array-view.js';
import {patternCommandOf, writeMeasuredFile} from './bridge.js';
import {calculatorView} from './calculator-view.js';
import {comparisonView} from './comparison-view.js';
import {designView} from './design-view.js';
import {_} from './i18n.js';
import {decimalPoint, downloadName, refusedHere, Section, typedPart} from './section.js';
import {solverRuns} from './solver-pool.js';
import {convertLengths} from './units.js';

// The Yagi's fields, named as the command line's options, in the command line's order.
const yagiNames = ['frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting', 'units', 'shoulder'];
const yagiRequired = ['frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting'];
// The lengths typed in the design's unit, converted when the unit changes.
export const yagiLengthNames = ['element-diameter', 'boom-diameter', 'shoulder'];
const arrayLengthNames = ['stack.distance-horizontal', 'stack.distance-vertical', 'stack.divider-inner'];

const byId = (id) => document.getElementById(id);
const ownFields = (form) => [...form.querySelectorAll('input:not([type="checkbox"]), select')];
const solverPart = (id, prefix, results) => ({
  state: byId(`${id}-etat`),
  results: document.querySelector(results),
  progress: byId(`${prefix}-progression`),
  bar: byId(`${prefix}-barre`),
  cancel: byId(`${prefix}-annuler`)
});

function yagiSection(mountingsWithShoulder, designShown) {
  const mounting = byId('mounting');
  const units = byId('units');
  const shoulderRow = byId('champ-shoulder');
  let unitsBefore = 'mm';
  // The analyser's file as last read in the page (never in the address), and a count that tells
  // one file from the next under the module's one path.
  const measuredBox = byId('measured');
  let measuredRead = 0;
  let measuredPath = '';
  const section = new Section({
    form: byId('projet'),
    command: 'yagi',
    prefix: '',
    fields: yagiNames.map(byId),
    state: byId('etat'),
    general: byId('refus-general'),
    pattern: byId('pattern'),
    solver: solverPart('solveur', 'solveur', '#solveur-resultats .cadre'),
    rank: 0,
    downloads: byId('telechargements'),
    formats: ['json', 'svg'],
    patternFormats: ['json', 'svg'],
    refusedElsewhere: refusedHere,
    skips: (box) => box.name === 'shoulder' && !mountingsWithShoulder.has(mounting.value),
    blocked: (values) =>
        (yagiRequired.every((name) => values.has(name)) ? null : _('Complétez les champs pour voir l\'antenne.')),
    fileName: (values) => downloadName('yagi', values, `${typedPart(values.get('elements'))}el`),
    changed: (event) => {
      if (event.target.name === 'units' && units.value !== unitsBefore) {
        convertLengths(yagiLengthNames.concat(arrayLengthNames).map(byId), units.value);
        unitsBefore = units.value;
      }
      section.showShoulderField();
    },
    solverArgs: () => (measuredPath ? ['--measured', measuredPath] : []),
    solverKey: () => (measuredPath ? `+measured${measuredRead}` : ''),
    solverFields: [measuredBox],
    solvedText: true,
    view: designView(designShown),
  });
  measuredBox.addEventListener('change', () => {
    const [file] = measuredBox.files;
    if (!file) {
      measuredPath = writeMeasuredFile('', null);
      section.compute();
      return;
    }
    const reader = new FileReader();
    reader.onload = () => {
      if (measuredBox.files[0] !== file) return;  // another file chosen meanwhile
      measuredPath = writeMeasuredFile(file.name, new Uint8Array(reader.result));
      measuredRead += 1;
      section.compute();
    };
    reader.readAsArrayBuffer(file);
  });
  section.showShoulderField = () => {
    shoulderRow.hidden = !mountingsWithShoulder.has(mounting.value);
  };
  section.filled = () => {
    unitsBefore = units.value || 'mm';
    section.showShoulderField();
  };
  return section;
}

// What a section on the Yagi's design waits for: its own asking option, then the Yagi's fields.
function onTheYagi(yagi, asked) {
  return (values, own) => {
    if (!own.has(asked)) return '';
    if (yagi.addressRefusals.size > 0)
      return _('Valeur refusée dans l\'antenne Yagi : corrigez le champ signalé plus haut.');
    if (!yagiRequired.every((name) => values.has(name))) return _('Complétez les champs de l\'antenne Yagi plus haut.');
    return null;
  };
}

// The comparison's solver runs each count's design as its own comparison (its figures, the
// worst SWR included, from the module), then the whole with their outputs.
function comparisonSection(yagi, open) {
  const form = byId('comparaison-champs');
  const view = comparisonView(open);
  return new Section({
    form,
    command: 'compare',
    prefix: 'compare.',
    fields: ownFields(form),
    state: byId('compare-etat'),
    general: byId('compare-refus-general'),
    pattern: byId('compare.pattern'),
    solver: solverPart('compare-solveur', 'compare', '#compare-resultats .tableau'),
    rank: 2,
    downloads: byId('compare-telechargements'),
    formats: ['json', 'svg'],
    patternFormats: ['text', 'json', 'csv', 'svg'],
    dependsOn: yagi,
    refusedElsewhere: () => '',
    blocked: onTheYagi(yagi, 'elements'),
    fileName: (values) => downloadName('compare', values, `${typedPart(values.get('elements'))}el`),
    partialRuns: (values) => {
      const counts = view.countsShown();
      const runs = Math.max(1, Math.floor(solverRuns / Math.max(1, counts.length)));
      return counts.map((count) => {
        const one =
            new Map([...values].map(([name, value]) => [name, name === 'elements' ? `${count}:${count}` : value]));
        return {
          args: patternCommandOf('compare', one, 'json', runs),
          show: (comparison) => view.showCountSolver(count, comparison.designs[0].solver)
        };
      });
    },
    partialUnit: () => _('antennes'),
    view,
  });
}

function arraySection(yagi, view) {
  const form = byId('groupement-champs');
  return new Section({
    form,
    command: 'stack',
    prefix: 'stack.',
    fields: ownFields(form),
    state: byId('stack-etat'),
    general: byId('stack-refus-general'),
    pattern: byId('stack.pattern'),
    solver: solverPart('stack-solveur', 'stack', '#stack-solveur-resultats .cadre'),
    rank: 1,
    downloads: byId('stack-telechargements'),
    formats: ['json', 'svg'],
    patternFormats: ['text', 'json', 'svg'],
    dependsOn: yagi,
    refusedElsewhere: () => '',
    blocked: onTheYagi(yagi, 'count'),
    fileName: (values) =>
        downloadName('stack', values, `${typedPart(values.get('elements'))}el`, `x${typedPart(values.get('count'))}`),
    view,
  });
}

// A calculator's empty field takes the value its placeholder shows: the Yagi's frequency, the
// usual cable's velocity factor.
function calculatorSection(form) {
  const command = form.dataset.command;
  const view = calculatorView(form);
  const fields = ownFields(form);
  const section = new Section({
    form,
    command,
    prefix: `${command}.`,
    fields,
    state: view.state,
    downloads: view.downloads,
    formats: ['text'],
    blocked: (values, own) =>
        (values.size === fields.length ? null :
             own.size === 0            ? '' :
                                         _('Complétez les champs pour voir le calcul.')),
    fileName: (values) => downloadName(form.dataset.name, values),
    view,
  });
  section.valuesOf = (own) => {
    const values = new Map();
    for (const box of fields) {
      const name = box.name.slice(section.prefix.length);
      const value = own.get(name) ?? decimalPoint(box.placeholder);
      if (value) values.set(name, value);
    }
    return values;
  };
  // Computed on the placeholders alone, it follows the Yagi without a word.
  const show = view.show;
  view.show = (...shown) => {
    const text = show(...shown);
    return section.ownValues().size > 0 ? text : '';
  };
  section.frequencyBox = form.querySelector(`[name="${command}.frequency"]`);
  return section;
}

// Every section, in the address's order; the Yagi's computation is followed by those on it.
export function makeSections(mountingsWithShoulder) {
  const array = arrayView();
  const yagi = yagiSection(mountingsWithShoulder, (design) => array.showDefaults(design));
  // A count of the comparison opened in the Yagi's section.
  const open = (count) => {
    const box = byId('elements');
    box.value = count;
    yagi.addressRefusals.delete('elements');
    yagi.compute();
    box.focus();
  };
  const onYagi = [comparisonSection(yagi, open), arraySection(yagi, array)];
  const calculators = [...document.querySelectorAll('form.calculateur')].map(calculatorSection);
  let timer = 0;
  yagi.afterCompute = () => {
    const frequency = (yagi.shown && yagi.shown.get('frequency')) ?? '';  // a frequency the Yagi took
    for (const calculator of calculators) calculator.frequencyBox.placeholder = frequency;
    clearTimeout(timer);
    timer = setTimeout(() => onYagi.concat(calculators).forEach((section) => section.compute()), 0);
  };
  return [yagi, ...onYagi, ...calculators];
}
