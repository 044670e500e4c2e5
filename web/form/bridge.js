// The module bridge: the command line's own code (yagoplan-calcul.js and .wasm, compiled from the
// program's C++) run in memory on the arguments the page hands in. Emscripten's glue is a classic
// script that reads a global Module when it runs: calcul.html loads it after the form's modules,
// which run first (scripts run in the order of the page), so that startBridge() has set it.
// A command with --pattern ends first with its NEC-2 decks; runSolved() hands it nec2c's outputs.
// The analyser's file for --measured is written in the module's memory file system.
// Each run is in the page's language (i18n.js): its messages, texts and drawings.
import {currentLanguage} from './i18n.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const statusSolverPending = 3;  // the command's decks wait for their outputs

let module = null;  // Emscripten's Module, once its runtime is up
const languageNames = new Map();  // each language's code in the module's memory, NUL-ended

function useLanguage() {
  const code = currentLanguage();
  if (!languageNames.has(code)) {
    const bytes = encoder.encode(`${code}\0`);
    const name = module._malloc(bytes.length);
    module.HEAPU8.set(bytes, name);
    languageNames.set(code, name);
  }
  module._yagoplan_form_use_language(languageNames.get(code));
}

export const isReady = () => module !== null;
export const textOf = (bytes) => decoder.decode(bytes);
export const jsonOf = (bytes) => JSON.parse(decoder.decode(bytes));

// The glue's Module: `started(fields)` once the runtime is up, with the fields' ranges and
// choices (JSON); `failed()` when WebAssembly cannot start.
export function startBridge(started, failed) {
  const glue = {
    onRuntimeInitialized() {
      module = glue;
      started(formFields());
    },
    onAbort: failed,
  };
  globalThis.Module = glue;
}

// The ranges and choices of the fields, in the page's language.
export function formFields() {
  useLanguage();
  return JSON.parse(module.UTF8ToString(module._yagoplan_form_fields()));
}

// The command's status, output bytes, refusal message, the option a refusal is about, and its
// warnings in the page's language (the JSON keeps them in French beside their code).
export function runCommand(args) {
  const bytes = args.map((arg) => encoder.encode(`${arg}\0`));
  const size = bytes.reduce((total, b) => total + b.length, 0);
  const buffer = module._malloc(size);
  let at = buffer;
  for (const b of bytes) {
    module.HEAPU8.set(b, at);
    at += b.length;
  }
  useLanguage();
  const status = module._yagoplan_form_run(buffer, size);
  module._free(buffer);
  const start = module._yagoplan_form_output();
  const warnings = [];
  for (let i = 0; i < module._yagoplan_form_warning_count(); ++i)
    warnings.push(module.UTF8ToString(module._yagoplan_form_warning(i)));
  return {
    status,
    output: module.HEAPU8.slice(start, start + module._yagoplan_form_output_size()),
    message: module.UTF8ToString(module._yagoplan_form_message()),
    option: module.UTF8ToString(module._yagoplan_form_refused_option()),
    warnings,
  };
}

// ["yagi", "--frequency", "144", …, "--format", "json"]
export function commandOf(command, values, format) {
  const args = [command];
  for (const [name, value] of values) args.push(`--${name}`, value);
  return args.concat(['--format', format]);
}

export function patternCommandOf(command, values, format, jobs) {
  return commandOf(command, values, format).concat(['--pattern', '--jobs', String(jobs)]);
}

function pendingDecks() {
  const decks = [];
  for (let i = 0; i < module._yagoplan_form_deck_count(); ++i)
    decks.push(module.UTF8ToString(module._yagoplan_form_deck(i)));
  return decks;
}

// A command with --pattern, run on the outputs the page has (deck text → nec2c's output): while it
// asks for decks that all have theirs, they are handed to the module and the command run again
// (a command may ask for several sets in turn); otherwise the result carries the decks it lacks.
export function runSolved(args, outputs) {
  for (;;) {
    const result = runCommand(args);
    if (result.status !== statusSolverPending) return result;
    const decks = pendingDecks();
    if (!decks.every((deck) => outputs.has(deck))) return {...result, decks};
    for (const deck of decks) {
      const output = outputs.get(deck);
      const buffer = module._malloc(output.length);
      module.HEAPU8.set(output, buffer);
      module._yagoplan_form_add_solver_output(buffer, output.length);
      module._free(buffer);
    }
  }
}

export const isPending = (result) => result.status === statusSolverPending;

// The outputs the module holds, freed when a computation is given up.
export function forgetSolverOutputs() {
  if (module) module._yagoplan_form_forget_solver_outputs();
}

// The analyser's file, as read in the page, under its own name (its extension tells the ports and
// the refusals name it) in the module's working folder; the one before is removed. Returns the
// path the command is given, or '' when there is none.
let measuredName = '';
export function writeMeasuredFile(name, bytes) {
  if (!module) return '';
  if (measuredName) module.FS.unlink(measuredName);
  const plain = name.replace(/[/\\]/g, '_') || 'mesure.s1p';
  measuredName = !bytes ? '' : plain.startsWith('-') ? `./${plain}` : plain;  // never taken for an option
  if (measuredName) module.FS.writeFile(measuredName, bytes);
  return measuredName;
}
