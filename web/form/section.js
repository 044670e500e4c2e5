// The Section controller: one for each part of the form (the Yagi, the comparison, the array, each
// feed calculator). It owns the flow they share: computing at a pause of the typing, refusals
// beside their fields, the state line, the solver's runs with their progress, cancel and failure,
// and the downloads, byte for byte the command line's. What it shows is its view's.
//
// A view: clear(); show(outputs, values, withPattern) → its announcement, where outputs holds
// the command's output of each of the section's formats (json parsed, the others as text); and,
// with a pattern box, showSolved(json, svgText) → the solver's closing line.
import {commandOf, forgetSolverOutputs, isReady, jsonOf, patternCommandOf, runCommand, runSolved, textOf} from './bridge.js';
import {_} from './i18n.js';
import {say} from './render.js';
import {dropDecks, solveCommand, solverRuns} from './solver-pool.js';

const pauseMilliseconds = 300;
export const refusedHere = () => _('Valeur refusée : corrigez le champ signalé.');

// A field's refusal beside it, and its state for assistive technologies.
export function showFieldRefusal(box, message) {
  say(document.getElementById(`${box.name}-refus`), message);
  if (message) box.setAttribute('aria-invalid', 'true');
  else box.removeAttribute('aria-invalid');
}

// "yagi-432.1MHz-17el", "compare-144MHz-2-20el": the values as typed, in characters a file
// name takes.
export const typedPart = (value) => value.replace(':', '-').replace(/[^0-9A-Za-z.+-]/g, '');
export const downloadName =
    (kind, values, ...parts) => [kind, `${typedPart(values.get('frequency'))}MHz`, ...parts].join('-');

function offerDownload(bytes, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Whether the user is at a field of the form; the pattern box, a button or the page is not.
function isTyping(element) {
  return Boolean(element) && (element.tagName === 'INPUT' && element.type !== 'checkbox') ||
      ['SELECT', 'TEXTAREA'].includes(element.tagName);
}

export const decimalPoint = (text) => text.replace(/,/g, '.');

export class Section {
  // command: the command line's command; prefix: the fields' names before the option's
  // ("compare."); fields: the boxes in the command line's order; state, general: the lines of
  // the state and of a refusal about no field; pattern, solver ({state, progress, bar, cancel}):
  // the solver's box and part, if any; rank: its decks' place in the solver's queue; formats:
  // what is computed to be shown; patternFormats: the downloads with the solver's figures;
  // dependsOn: the section whose values it takes where it has none; blocked(values, own): why
  // it is not computed, or null; refusedElsewhere(): the state line for a refusal about another
  // field (null: the refusal itself); skips(box): a value left out; fileName(values);
  // partialRuns(values): solver runs whose figures are shown as they come, before the whole's
  // ({args, show(json)}, counted in partialUnit()); changed(event): before a change is computed;
  // afterCompute(): after each computation asked for; solverArgs(): more options of the solver's
  // run, which ask for it with or without the pattern box (a file read in the page), with
  // solverKey() telling them apart; solverFields: their boxes, beside which the solver's run shows
  // its refusal of them; solvedText: the solver's text output handed to the view too.
  constructor(options) {
    Object.assign(
        this, {
          general: null,
          pattern: null,
          solver: null,
          rank: 0,
          patternFormats: [],
          dependsOn: null,
          refusedElsewhere: null,
          skips: () => false,
          partialRuns: () => [],
          partialUnit: '',
          changed: () => {},
          afterCompute: () => {},
          solverArgs: () => [],
          solverKey: () => '',
          solverFields: [],
          solvedText: false,
          showAddress: () => {}
        },
        options);
    this.addressRefusals = new Map();  // the address's values that no field takes, by field name
    this.last = null;                  // the values last computed, shown or refused
    this.shown = null;                 // the values of what is on screen
    this.shownWithPattern = false;
    this.solverOwner = null;   // the computation in the solver's workers: a newer one drops it
    this.outputs = new Map();  // nec2c's output of each deck
    this.afterSolver = [];     // the downloads asked for while nec2c runs
    this.listen();
  }

  listen() {
    let timer = 0;
    const now = () => {
      clearTimeout(timer);
      this.compute();
    };
    const changed = (event) => {
      this.addressRefusals.delete(event.target.name);
      this.changed(event);
    };
    this.form.addEventListener('input', (event) => {
      changed(event);
      clearTimeout(timer);
      if (event.target.tagName === 'SELECT') now();
      else timer = setTimeout(() => this.compute(), pauseMilliseconds);
    });
    this.form.addEventListener('change', (event) => {
      changed(event);
      now();
    });
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      now();
    });
    this.downloads.addEventListener('click', (event) => {
      const button = event.target.closest('button[data-format]');
      if (button) this.download(button.dataset.format, button.dataset.extension);
    });
    if (this.solver) {
      this.solver.cancel.addEventListener('click', () => {
        this.pattern.checked = false;
        this.pattern.focus();
        this.compute();
      });
    }
  }

  // The values typed in the section's own fields, by option name; a decimal comma, which a French
  // keyboard may offer alone, as the point that links and files keep.
  ownValues() {
    const values = new Map();
    for (const box of this.fields) {
      const value = box.inputMode === 'decimal' ? decimalPoint(box.value.trim()) : box.value.trim();
      if (value !== '' && value !== box.dataset.default && !this.skips(box))
        values.set(box.name.slice(this.prefix.length), value);
    }
    return values;
  }

  // The command's options: those of the section it depends on, its own in their place.
  valuesOf(own) {
    if (!this.dependsOn) return own;
    const base = this.dependsOn.ownValues();
    const values = new Map();
    for (const box of this.dependsOn.fields) {
      const name = box.name.slice(this.dependsOn.prefix.length);
      const value = own.has(name) ? own.get(name) : base.get(name);
      if (value !== undefined) values.set(name, value);
    }
    for (const [name, value] of own)
      if (!values.has(name)) values.set(name, value);
    return values;
  }

  // What is shown, rendered anew in the page's language.
  renderAgain() {
    this.last = null;
    this.compute();
  }

  compute() {
    this.computeNow();
    this.afterCompute();
  }

  computeNow() {
    if (!isReady()) return;
    const own = this.ownValues();
    const values = this.valuesOf(own);
    const withPattern = Boolean(this.pattern && this.pattern.checked) || this.solverArgs().length > 0;
    // A change event after the input event of the same text, Enter on what is already shown.
    const refusals = [...(this.dependsOn ? this.dependsOn.addressRefusals.keys() : []), ...this.addressRefusals.keys()];
    const key = new URLSearchParams([...values]).toString() + refusals.join() + (withPattern ? '+pattern' : '') +
        this.solverKey();
    if (key === this.last) return;
    this.last = key;
    this.stopSolver();
    this.showAddress();
    if (this.addressRefusals.size > 0) {
      this.showNothing(refusedHere());
      return;
    }
    const blocked = this.blocked(values, own);
    if (blocked !== null) {
      this.showNothing(blocked);
      return;
    }
    const outputs = {};
    for (const format of this.formats) {
      const result = runCommand(commandOf(this.command, values, format));
      if (result.status !== 0) {
        this.showRefused(result);
        return;
      }
      outputs[format] = format === 'json' ? jsonOf(result.output) : textOf(result.output);
      if (format === 'json') outputs.warnings = result.warnings;
    }
    this.showRefusals(null);
    if (this.solver) this.solver.state.textContent = '';
    this.shown = values;
    this.shownWithPattern = withPattern;
    say(this.state, this.view.show(outputs, values, withPattern));
    if (withPattern) this.solve(values);
  }

  showNothing(text, result = null) {
    this.view.clear();
    this.shown = null;
    this.showRefusals(result);
    say(this.state, text);
  }

  isAbout(result) {
    return this.fields.some((box) => box.name === this.prefix + result.option);
  }

  showRefused(result) {
    const elsewhere = this.refusedElsewhere === null ? result.message : this.refusedElsewhere();
    this.showNothing(this.isAbout(result) ? refusedHere() : elsewhere, result);
  }

  // Each field's refusal (the address's first), the others emptied; one about no field of the
  // section under them.
  showRefusals(result) {
    const about = result ? this.prefix + result.option : null;
    for (const box of this.fields)
      showFieldRefusal(box, this.addressRefusals.get(box.name) || (box.name === about ? result.message : ''));
    for (const box of this.solverFields) showFieldRefusal(box, '');
    if (this.general) say(this.general, result && !this.isAbout(result) ? result.message : '');
  }

  // ---- The solver ----
  wholeCommand(values, format) {
    return patternCommandOf(this.command, values, format, solverRuns).concat(this.solverArgs());
  }

  // The count is told on screen; while it runs the live region is busy, so that a screen reader
  // says the start and the end.
  solve(values) {
    const owner = this.solverOwner = {};
    const {state, progress, bar} = this.solver;
    state.setAttribute('aria-busy', 'true');
    progress.hidden = false;
    bar.removeAttribute('value');
    const current = () => owner === this.solverOwner;
    // The bar moves on its own until a first run is back, and throughout when there are only two.
    const told = (done, total, unit = '') => {
      if (!current()) return;
      bar.max = total;
      if (done === 0 || total <= 2) bar.removeAttribute('value');
      else bar.value = done;
      state.textContent = unit ? _('Calcul par nec2c : {} sur {} {}', done, total, unit()) :
                                 _('Calcul par nec2c : {} sur {}', done, total);
    };
    const partials = this.partialRuns(values);
    let done = 0;
    if (partials.length > 0) told(0, partials.length, this.partialUnit);
    const eachPartial =
        partials.map(({args, show}) => solveCommand(args, this.outputs, owner, this.rank, () => {}).then((result) => {
          if (!current()) return;
          if (result.status !== 0) throw new Error(result.message);
          show(jsonOf(result.output));
          told(++done, partials.length, this.partialUnit);
        }));
    const toldWhole = partials.length > 0 ? () => {} : told;
    Promise.all(eachPartial)
        .then(
            () => (
                current() ? solveCommand(this.wholeCommand(values, 'json'), this.outputs, owner, this.rank, toldWhole) :
                            null))
        .then((json) => {
          if (!current()) return;
          const refused = this.solverFields.find((box) => box.name === this.prefix + json.option);
          if (json.status !== 0 && refused) {
            showFieldRefusal(refused, json.message);
            this.stopSolver();
            this.shownWithPattern = false;
            say(this.solver.state, refusedHere());
            return;
          }
          const svg = json.status === 0 ? runSolved(this.wholeCommand(values, 'svg'), this.outputs) : json;
          const text =
              svg.status === 0 && this.solvedText ? runSolved(this.wholeCommand(values, 'text'), this.outputs) : svg;
          if (text.status !== 0) {
            this.solverFailed(text.message);
            return;
          }
          this.endSolver(this.view.showSolved(
              jsonOf(json.output), textOf(svg.output), this.solvedText ? textOf(text.output) : '', json.warnings));
        })
        .catch((error) => {
          if (current()) this.solverFailed(error.message);
        });
  }

  // A change stops the runs and drops their outputs.
  stopSolver() {
    if (!this.solver) return;
    dropDecks(this.solverOwner);
    this.solverOwner = null;
    this.outputs.clear();
    this.afterSolver.length = 0;
    forgetSolverOutputs();
    this.solver.progress.hidden = true;
    this.solver.state.removeAttribute('aria-busy');
  }

  endSolver(text) {
    this.solverOwner = null;
    this.solver.progress.hidden = true;
    this.solver.state.removeAttribute('aria-busy');
    say(this.solver.state, text);
    if (this.solver.results && !isTyping(document.activeElement)) this.solver.results.focus();
    for (const download of this.afterSolver.splice(0)) download();
  }

  solverFailed(message) {
    this.stopSolver();
    this.shownWithPattern = false;
    say(this.solver.state, _('Le calcul par nec2c n\'a pas abouti : {}', message));
  }

  // ---- Downloads: the command line's outputs, byte for byte ----
  // With the pattern box ticked, those with the solver's figures: once nec2c has run.
  download(format, extension) {
    if (!this.shown) return;
    const withPattern = this.shownWithPattern && this.patternFormats.includes(format);
    if (withPattern && this.solverOwner) {
      this.afterSolver.push(() => this.download(format, extension));
      return;
    }
    const result = withPattern ? runSolved(this.wholeCommand(this.shown, format), this.outputs) :
                                 runCommand(commandOf(this.command, this.shown, format));
    if (result.status === 0) offerDownload(result.output, `${this.fileName(this.shown)}.${extension}`);
    else say(this.general || this.state, result.message);
  }
}
