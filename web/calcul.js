// The design form (calcul.html): each design is computed by the command line's own code
// (yagoplan-calcul.js and .wasm, compiled from the program's C++), run in memory on the options
// the fields carry: the summary and the table from its JSON, the drawing from its SVG, the
// downloads from its outputs; the comparison of counts (compare), the array (stack) and the feed
// calculators likewise, each from its command. The address carries every field. A design is
// computed when the typing pauses, when a field is left or on Enter, and each is announced once.
// With a pattern box ticked (--pattern), the command's NEC-2 decks then go to the solver, nec2c,
// in Web Workers (solver-worker.js), and their outputs back to the command, whose figures and
// drawing join the design's.
'use strict';

var Module = (() => {
  // The Yagi's fields, named as the command line's options, in the command line's order.
  const yagiNames = ['frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting', 'units', 'shoulder'];
  const yagiRequired = ['frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting'];
  // The lengths typed in the unit of the diameters, converted when the unit changes.
  const lengthNames = ['element-diameter', 'boom-diameter', 'shoulder'];
  const choiceNames = ['units', 'mounting'];
  // The mountings whose elements have a shoulder to measure from, as the program lists them.
  const mountingsWithShoulder = new Set();
  const pauseMilliseconds = 300;
  const millimetreDigits = 2;
  const inchDigits = 3;
  const mmPerInch = 25.4;
  const inchPerMm = Math.fround(0.03937);  // as the program converts a length for showing

  const form = document.getElementById('projet');
  const field = (name) => document.getElementById(name);
  const refusalOf = (name) => document.getElementById(`${name}-refus`);
  const generalRefusal = document.getElementById('refus-general');
  const stateLine = document.getElementById('etat');
  const results = document.getElementById('resultats');
  const summary = document.getElementById('resume');
  const table = document.getElementById('elements-table');
  const drawing = document.getElementById('plan');
  const shoulderRow = document.getElementById('champ-shoulder');
  const warningLine = document.getElementById('element-diameter-avertissement');
  const calculators = [...document.querySelectorAll('form.calculateur')];
  const patternBox = document.getElementById('pattern');
  const solverSection = document.getElementById('solveur');
  const solverState = document.getElementById('solveur-etat');
  const solverProgress = document.getElementById('solveur-progression');
  const solverBar = document.getElementById('solveur-barre');
  const solverResults = document.getElementById('solveur-resultats');
  const figuresTable = document.getElementById('solveur-figures');
  const sweepTable = document.getElementById('solveur-balayage');

  let ready = false;
  let shown = null;  // the options of the design on screen
  let shownWithPattern = false;  // and whether the solver was asked for it
  let lastQuery = null;  // the options last computed, shown or refused
  let unitsBefore = 'mm';
  // Values of the address that no field can take (units=cm): refused beside their field until
  // the field is changed.
  const addressRefusals = new Map();

  // A live region's text is set only when it changes, so that it is announced once.
  function say(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  // ---- The command line in the module ----
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  function runCommand(args) {
    const bytes = args.map((arg) => encoder.encode(`${arg}\0`));
    const size = bytes.reduce((total, b) => total + b.length, 0);
    const buffer = Module._malloc(size);
    let at = buffer;
    for (const b of bytes) {
      Module.HEAPU8.set(b, at);
      at += b.length;
    }
    const status = Module._yagoplan_form_run(buffer, size);
    Module._free(buffer);
    const start = Module._yagoplan_form_output();
    return {
      status,
      output: Module.HEAPU8.slice(start, start + Module._yagoplan_form_output_size()),
      message: Module.UTF8ToString(Module._yagoplan_form_message()),
      option: Module.UTF8ToString(Module._yagoplan_form_refused_option()),
    };
  }

  function commandOf(command, values, format) {
    const args = [command];
    for (const [name, value] of values) args.push(`--${name}`, value);
    return args.concat(['--format', format]);
  }

  function offerDownload(bytes, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // Each form computes when the typing pauses, when a field is left and on Enter.
  function computeCalmly(target, compute) {
    let timer = 0;
    const now = () => {
      clearTimeout(timer);
      compute();
    };
    target.addEventListener('input', (event) => {
      clearTimeout(timer);
      if (event.target.tagName === 'SELECT') now();
      else timer = setTimeout(compute, pauseMilliseconds);
    });
    target.addEventListener('change', now);
    target.addEventListener('submit', (event) => {
      event.preventDefault();
      now();
    });
  }

  // ---- The Yagi's fields and the address ----
  function yagiValues() {
    const values = new Map();
    for (const name of yagiNames) {
      const value = field(name).value.trim();
      if (value === '') continue;
      if (name === 'shoulder' && !mountingsWithShoulder.has(field('mounting').value)) continue;
      values.set(name, value);
    }
    return values;
  }

  function calculatorValues(calculator) {
    const values = new Map();
    for (const input of calculator.querySelectorAll('input')) {
      const value = input.value.trim();
      if (value !== '') values.set(input.name.slice(calculator.dataset.command.length + 1), value);
    }
    return values;
  }

  function showAddress() {
    const query = new URLSearchParams([...yagiValues()]);
    if (patternBox.checked) query.append('pattern', '1');
    for (const section of sections) {
      for (const [name, value] of ownValues(section)) query.append(`${section.command}.${name}`, value);
      if (section.pattern.checked) query.append(section.pattern.name, '1');
    }
    for (const calculator of calculators)
      for (const [name, value] of calculatorValues(calculator)) query.append(`${calculator.dataset.command}.${name}`, value);
    const text = query.toString();
    history.replaceState(null, '', (text ? `?${text}` : location.pathname) + location.hash);
  }

  // The command line's refusal of a value no choice of the field holds (the other options
  // given valid values, so that the message is about this one).
  function choiceRefusal(name, value, command = 'yagi') {
    const args = [command, '--frequency', '144', '--elements', '2', '--element-diameter', '1', '--boom-diameter', '1',
                  '--mounting', '1', `--${name}`, value, '--format', 'json'];
    return runCommand(args).message;
  }

  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
    for (const name of yagiNames) {
      if (!query.has(name)) continue;
      const value = query.get(name);
      const box = field(name);
      if (choiceNames.includes(name) && ![...box.options].some((option) => option.value === value && value !== '')) {
        addressRefusals.set(name, choiceRefusal(name, value));
        box.selectedIndex = -1;  // shown blank, so that any choice is a change
        continue;
      }
      box.value = value;
    }
    patternBox.checked = query.has('pattern') && query.get('pattern') !== '0';
    for (const section of sections) {
      for (const box of section.fields) {
        if (!query.has(box.name)) continue;
        const value = query.get(box.name);
        if (box.tagName === 'SELECT' && ![...box.options].some((option) => option.value === value && value !== '')) {
          sectionRefusals.set(box.name, choiceRefusal(box.name.slice(section.command.length + 1), value, section.command));
          box.selectedIndex = -1;
          continue;
        }
        box.value = value;
      }
      const pattern = section.pattern.name;
      section.pattern.checked = query.has(pattern) && query.get(pattern) !== '0';
    }
    for (const input of document.querySelectorAll('form.calculateur input'))
      if (query.has(input.name)) input.value = query.get(input.name);
    unitsBefore = field('units').value || 'mm';
  }

  // ---- What is shown of a design ----
  function clearResults() {
    results.hidden = true;
    solverSection.hidden = true;
    shown = null;
    summary.replaceChildren();
    table.tHead.replaceChildren();
    table.tBodies[0].replaceChildren();
    drawing.replaceChildren();
    showArrayDefaults(null);
  }

  // Each field's refusal, the others emptied; the address's own refusals stay.
  function showRefusals(refusals, general) {
    for (const name of yagiNames) {
      const message = addressRefusals.get(name) || refusals.get(name) || '';
      say(refusalOf(name), message);
      if (message) field(name).setAttribute('aria-invalid', 'true');
      else field(name).removeAttribute('aria-invalid');
    }
    say(generalRefusal, general || '');
  }

  function showRefusal(result) {
    clearResults();
    const refusals = new Map();
    if (yagiNames.includes(result.option)) refusals.set(result.option, result.message);
    showRefusals(refusals, yagiNames.includes(result.option) ? '' : result.message);
    say(warningLine, '');
    say(stateLine, 'Valeur refusée : corrigez le champ signalé.');
  }

  // A length as the program prints it: the single-precision value rounded half away from zero.
  const fixed = (value, digits) => Math.fround(value).toFixed(digits);
  const mmText = (value) => `${fixed(value, millimetreDigits)} mm`;
  const inchesOf = (mm) => Math.fround(Math.fround(mm) * inchPerMm);

  function lengthText(mm, inches) {
    return inches ? `${mmText(mm)} = ${fixed(inchesOf(mm), inchDigits)} pouces` : mmText(mm);
  }

  const elementNames = {reflector: 'Réflecteur', driven: 'Dipôle replié'};
  function elementName(key) {
    if (elementNames[key]) return elementNames[key];
    const director = /^director(\d+)$/.exec(key);
    return director ? `Directeur ${director[1]}` : key;
  }

  function showSummary(design) {
    const inches = design.units === 'inch';
    const rows = [
      ['Bande', design.band === null ? 'hors des bandes radioamateur' : design.band],
      ['Longueur d\'onde', lengthText(design.wavelengthMm, inches)],
      ['Gain', `${fixed(design.gainDbd, 2)} dBd`],
      ['Faisceau horizontal à −3 dB', `${design.beamWidthHorizontalDeg}°`],
      ['Faisceau vertical à −3 dB', `${design.beamWidthVerticalDeg}°`],
      ['Distance de couplage horizontal', lengthText(design.stackingHorizontalMm, inches)],
      ['Distance de couplage vertical', lengthText(design.stackingVerticalMm, inches)],
      ['Largeur de bande typique', `${fixed(design.bandwidthMhz, 2)} MHz`],
      ['Tolérance dimensionnelle (±)', lengthText(design.toleranceMm, inches)],
      ['Longueur du boom', `${lengthText(design.boomLengthMm, inches)} (${fixed(design.boomLengthWavelengths, 2)} λ)`],
      ['Boom à couper', lengthText(design.boomToCutMm, inches)],
    ];
    fillList(summary, rows);
  }

  function fillList(list, rows) {
    list.replaceChildren(...rows.flatMap(([term, value]) => {
      const dt = document.createElement('dt');
      const dd = document.createElement('dd');
      dt.textContent = term;
      dd.textContent = value;
      return [dt, dd];
    }));
  }

  function cell(tag, text, className) {
    const c = document.createElement(tag);
    c.textContent = text;
    if (className) c.className = className;
    return c;
  }

  // The column's name over its unit, on two lines, so that the columns stay narrow.
  function headCell(title, unit) {
    const th = cell('th', title);
    th.scope = 'col';
    if (unit) {
      const line = document.createElement('span');
      line.className = 'unite';
      line.textContent = unit;
      th.append(document.createElement('br'), line);
    }
    return th;
  }

  function showTable(design) {
    const inches = design.units === 'inch';
    const protrusions = design.shoulderMm !== null;
    const mm = (value) => fixed(value, millimetreDigits);
    const inch = (value) => fixed(inchesOf(value), inchDigits);
    const spacing = (format) => (e) => e.spacingMm === null ? '—' : format(e.spacingMm);
    const columns = [['Élément', '', (e) => elementName(e.name)], ['Coupe', 'mm', (e) => mm(e.lengthMm)]];
    if (inches) columns.push(['Coupe', 'pouces', (e) => inch(e.lengthMm)]);
    columns.push(['Électrique', 'mm', (e) => mm(e.electricalLengthMm)], ['Position', 'mm', (e) => mm(e.positionMm)]);
    if (inches) columns.push(['Position', 'pouces', (e) => inch(e.positionMm)]);
    columns.push(['Espacement', 'mm', spacing(mm)]);
    if (inches) columns.push(['Espacement', 'pouces', spacing(inch)]);
    if (protrusions) columns.push(['Protubérance', 'mm', (e) => mm(e.protrusionMm)]);

    const head = document.createElement('tr');
    for (const [title, unit] of columns) head.append(headCell(title, unit));
    table.tHead.replaceChildren(head);
    table.tBodies[0].replaceChildren(...design.elements.map((element) => {
      const row = document.createElement('tr');
      columns.forEach(([, , value], i) => {
        const c = cell(i === 0 ? 'th' : 'td', value(element), i === 0 ? '' : 'nombre');
        if (i === 0) c.scope = 'row';
        row.append(c);
      });
      return row;
    }));
  }

  // The program's SVG, inline. Its <style> element stays out (the page's policy allows no inline
  // style; calcul.css gives the same rule). The HTML parser of a template reads it three times
  // faster than an XML parser, and nothing in a template runs.
  function showDrawing(svgBytes, title, box = drawing) {
    const template = document.createElement('template');
    template.innerHTML = decoder.decode(svgBytes).replace(/<\?xml[^>]*>/, '').replace(/<style>[^<]*<\/style>/g, '');
    const svg = template.content.querySelector('svg');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', title);
    box.replaceChildren(svg);
    return svg;
  }

  // ---- The solver: nec2c in Web Workers, its figures beside the estimate ----
  const statusSolverPending = 3;  // the command's decks wait for their outputs
  // As many solver runs at once as the machine has processors, up to a design's decks (its
  // centre frequency with its two cuts, and four more frequencies).
  const solverRuns = Math.min(5, Math.max(1, navigator.hardwareConcurrency || 1));
  const dipoleGainDbi = 2.15;
  let solverModule = null;  // nec2c.wasm compiled once; each deck runs in an instance of its own
  // The workers, solverRuns of them at most, shared by the sections: the decks wait in a queue,
  // the Yagi's before the array's, the array's before the comparison's.
  const idleWorkers = [];
  const runningDecks = new Map();  // worker → its deck's task
  const queuedDecks = [];
  let yagiSolver = null;  // the Yagi's computation in the workers: a newer one drops it
  const yagiOutputs = new Map();  // nec2c's output of each of the design's decks
  const afterSolver = [];  // the downloads asked for while nec2c runs

  function compiledSolver() {
    if (!solverModule) {
      solverModule = WebAssembly.compileStreaming(fetch('nec2c.wasm')).catch(
          () => fetch('nec2c.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
      solverModule.catch(() => {
        solverModule = null;  // tried again with the next design
      });
    }
    return solverModule;
  }

  function startDecks() {
    if (queuedDecks.length === 0) return;
    compiledSolver().then((module) => {
      while (queuedDecks.length > 0 && (idleWorkers.length > 0 || runningDecks.size < solverRuns)) {
        const worker = idleWorkers.pop() || newSolverWorker();
        const task = queuedDecks.shift();
        runningDecks.set(worker, task);
        worker.postMessage({deck: task.deck, module});
      }
    }, (error) => {
      for (const task of queuedDecks.splice(0)) task.reject(error);
    });
  }

  function newSolverWorker() {
    const worker = new Worker('solver-worker.js');
    const finish = (error, output) => {
      const task = runningDecks.get(worker);
      runningDecks.delete(worker);
      if (error) worker.terminate();
      else idleWorkers.push(worker);
      if (task && error) task.reject(error);
      else if (task) task.resolve(output);
      startDecks();
    };
    worker.onmessage = ({data}) => finish(data.error ? new Error(data.error) : null, data.output);
    worker.onerror = (event) => {
      event.preventDefault();
      finish(new Error(event.message || 'solver-worker.js'));
    };
    return worker;
  }

  // nec2c's output of a deck, for a computation (`owner`) of a section (its rank in the queue).
  function solveDeck(deck, owner, rank) {
    return new Promise((resolve, reject) => {
      const task = {deck, owner, rank, resolve, reject};
      const after = queuedDecks.findIndex((queued) => queued.rank > rank);
      queuedDecks.splice(after < 0 ? queuedDecks.length : after, 0, task);
      startDecks();
    });
  }

  // A computation given up: its decks leave the queue, its runs stop (their workers made anew).
  function dropDecks(owner) {
    if (!owner) return;
    for (let i = queuedDecks.length - 1; i >= 0; --i)
      if (queuedDecks[i].owner === owner) queuedDecks.splice(i, 1);
    for (const [worker, task] of runningDecks) {
      if (task.owner !== owner) continue;
      worker.terminate();
      runningDecks.delete(worker);
    }
    startDecks();
  }

  function pendingDecks() {
    const decks = [];
    for (let i = 0; i < Module._yagoplan_form_deck_count(); ++i) decks.push(Module.UTF8ToString(Module._yagoplan_form_deck(i)));
    return decks;
  }

  // A command with --pattern, run on the outputs the page has: when it asks for decks that all
  // have theirs, they are handed to the module and the command run again.
  function runSolved(args, outputs) {
    const first = runCommand(args);
    if (first.status !== statusSolverPending) return first;
    const decks = pendingDecks();
    if (!decks.every((deck) => outputs.has(deck))) return {...first, decks};
    for (const deck of decks) {
      const output = outputs.get(deck);
      const buffer = Module._malloc(output.length);
      Module.HEAPU8.set(output, buffer);
      Module._yagoplan_form_add_solver_output(buffer, output.length);
      Module._free(buffer);
    }
    return runCommand(args);
  }

  // The command's result once the decks it lacks have run in the workers; `told(done, total)`
  // counts them.
  function solveCommand(args, outputs, owner, rank, told) {
    const pending = runSolved(args, outputs);
    if (pending.status !== statusSolverPending) return Promise.resolve(pending);
    const decks = [...new Set(pending.decks.filter((deck) => !outputs.has(deck)))];
    let done = 0;
    told(0, decks.length);
    return Promise.all(decks.map((deck) => solveDeck(deck, owner, rank).then((output) => {
      outputs.set(deck, output);
      told(++done, decks.length);
    }))).then(() => runSolved(args, outputs));
  }

  // A change of the design stops its runs and drops their outputs.
  function stopSolver() {
    dropDecks(yagiSolver);
    yagiSolver = null;
    yagiOutputs.clear();
    afterSolver.length = 0;
    if (ready) Module._yagoplan_form_forget_solver_outputs();
    solverProgress.hidden = true;
    solverState.removeAttribute('aria-busy');
  }

  function patternCommandOf(values, format, command = 'yagi', jobs = solverRuns) {
    return commandOf(command, values, format).concat(['--pattern', '--jobs', String(jobs)]);
  }

  // The count is told on screen; while it runs the live region is busy, so that a screen
  // reader says the start and the end.
  function showProgress(done, total) {
    solverBar.max = total;
    solverBar.value = done;
    solverState.textContent = `Calcul par nec2c : ${done} sur ${total}`;
  }

  function solverFailed(message) {
    stopSolver();
    shownWithPattern = false;
    say(solverState, `Le calcul par nec2c n'a pas abouti : ${message}`);
  }

  function startSolver(values) {
    const owner = yagiSolver = {};
    solverSection.hidden = false;
    solverResults.hidden = true;
    solverState.setAttribute('aria-busy', 'true');
    solverProgress.hidden = false;
    const told = (done, total) => {
      if (owner === yagiSolver) showProgress(done, total);
    };
    solveCommand(patternCommandOf(values, 'json'), yagiOutputs, owner, 0, told).then((json) => {
      if (owner !== yagiSolver) return;
      solverProgress.hidden = true;
      const svg = json.status === 0 ? runSolved(patternCommandOf(values, 'svg'), yagiOutputs) : json;
      if (svg.status !== 0) {
        solverFailed(svg.message);
        return;
      }
      yagiSolver = null;
      showSolverResults(JSON.parse(decoder.decode(json.output)), svg.output);
      for (const download of afterSolver.splice(0)) download();
    }, (error) => {
      if (owner === yagiSolver) solverFailed(error.message);
    });
  }

  function fillRows(body, rows) {
    body.replaceChildren(...rows.map((values) => {
      const row = document.createElement('tr');
      values.forEach((value, i) => {
        const c = cell(i === 0 ? 'th' : 'td', value, i === 0 ? '' : 'nombre');
        if (i === 0) c.scope = 'row';
        row.append(c);
      });
      return row;
    }));
  }

  // An SWR, infinite when the JSON has none; an impedance as R ± jX.
  const swrText = (value) => (typeof value === 'number' ? fixed(value, 2) : 'infini');
  const impedanceText = (z) => `${fixed(z.real, 1)} ${z.imaginary < 0 ? '-' : '+'} j${fixed(Math.abs(z.imaginary), 1)} Ω`;

  // The solver's figures as the drawing's --pattern panel gives them, beside the estimate.
  function showSolverResults(design, svgBytes) {
    const solver = design.solver;
    const inches = design.units === 'inch';
    const swr = swrText;
    const impedance = impedanceText(solver.feedImpedanceOhm);
    const none = '—';
    fillRows(figuresTable.tBodies[0], [
      ['Gain sur le dipôle', `${fixed(design.gainDbd, 2)} dBd`, `${fixed(solver.gainDbd, 2)} dBd`],
      ['Gain isotrope', `${fixed(Math.fround(design.gainDbd) + dipoleGainDbi, 2)} dBi`, `${fixed(solver.gainDbi, 2)} dBi`],
      ['Faisceau horizontal à −3 dB (plan E)', `${design.beamWidthHorizontalDeg}°`,
       `${fixed(solver.beamWidthHorizontalDeg, 1)}°`],
      ['Faisceau vertical à −3 dB (plan H)', `${design.beamWidthVerticalDeg}°`, `${fixed(solver.beamWidthVerticalDeg, 1)}°`],
      ['Avant/arrière à 180°', none, `${fixed(solver.frontToBackDb, 2)} dB`],
      ['Avant/arrière, pire lobe', none, `${fixed(solver.frontToRearDb, 2)} dB`],
      ['Distance de couplage horizontal', lengthText(design.stackingHorizontalMm, inches),
       lengthText(solver.stackingHorizontalMm, inches)],
      ['Distance de couplage vertical', lengthText(design.stackingVerticalMm, inches),
       lengthText(solver.stackingVerticalMm, inches)],
      ['Impédance au câble', none, impedance],
      ['ROS sur 50 Ω', none, swr(solver.swr)],
    ]);
    figuresTable.caption.textContent = `Estimation et calcul par nec2c à ${fixed(solver.frequencyMhz, 2)} MHz`;
    fillRows(sweepTable.tBodies[0], solver.sweep.map((point) => [
      fixed(point.frequencyMhz, 2), fixed(point.gainDbi, 2), fixed(point.frontToBackDb, 2), fixed(point.frontToRearDb, 2),
      swr(point.swr)]));
    solverResults.hidden = false;
    showDrawing(svgBytes, `${drawingTitle(design)}, avec les diagrammes et le balayage de nec2c`);
    solverState.removeAttribute('aria-busy');
    say(solverState, `Calcul par nec2c fait : gain ${fixed(solver.gainDbi, 2)} dBi, ROS ${swr(solver.swr)}.`);
  }

  function drawingTitle(design) {
    return `Plan d'atelier de l'antenne de ${design.elementCount} éléments à ${fixed(design.frequencyMhz, 2)} MHz`;
  }

  // The Yagi's design, then the sections that stand on it once it is on screen.
  let sectionsTimer = 0;
  function computeYagi() {
    computeDesign();
    clearTimeout(sectionsTimer);
    sectionsTimer = setTimeout(computeSections, 0);
  }

  function computeDesign() {
    if (!ready) return;
    const values = yagiValues();
    const pattern = patternBox.checked;
    // A change event after the input event of the same text, Enter on a design already shown.
    const query = new URLSearchParams([...values]).toString() + [...addressRefusals.keys()].join() + (pattern ? '+pattern' : '');
    if (query === lastQuery) return;
    lastQuery = query;
    stopSolver();
    showAddress();
    if (addressRefusals.size > 0) {
      clearResults();
      showRefusals(new Map(), '');
      say(warningLine, '');
      say(stateLine, 'Valeur refusée : corrigez le champ signalé.');
      return;
    }
    if (!yagiRequired.every((name) => values.has(name))) {
      clearResults();
      showRefusals(new Map(), '');
      say(warningLine, '');
      say(stateLine, 'Complétez les champs pour voir l\'antenne.');
      return;
    }
    const json = runCommand(commandOf('yagi', values, 'json'));
    if (json.status !== 0) {
      showRefusal(json);
      return;
    }
    const svg = runCommand(commandOf('yagi', values, 'svg'));
    if (svg.status !== 0) {
      showRefusal(svg);
      return;
    }
    const design = JSON.parse(decoder.decode(json.output));
    showRefusals(new Map(), '');
    say(warningLine, design.warnings.map((warning) => `Attention : ${warning.message}`).join(' '));
    showSummary(design);
    showTable(design);
    showDrawing(svg.output, drawingTitle(design));
    showArrayDefaults(design);
    shown = values;
    shownWithPattern = pattern;
    results.hidden = false;
    say(stateLine, `Antenne de ${design.elementCount} éléments à ${fixed(design.frequencyMhz, 2)} MHz calculée.`);
    if (pattern) startSolver(values);
    else solverSection.hidden = true;
  }

  // "yagi-432.1MHz-17el": the design's frequency and count as typed.
  function yagiFileName(values, extension) {
    const typed = (name) => values.get(name).replace(/[^0-9A-Za-z.+-]/g, '');
    return `yagi-${typed('frequency')}MHz-${typed('elements')}el.${extension}`;
  }

  // ---- Downloads: the command line's outputs, byte for byte ----
  // With the pattern box ticked, JSON and SVG with the solver's figures: once nec2c has run.
  function downloadYagi(format, extension) {
    if (!shown) return;
    const withPattern = shownWithPattern && (format === 'json' || format === 'svg');
    if (withPattern && yagiSolver) {
      afterSolver.push(() => downloadYagi(format, extension));
      return;
    }
    const result = withPattern ? runSolved(patternCommandOf(shown, format), yagiOutputs)
                               : runCommand(commandOf('yagi', shown, format));
    if (result.status !== 0) {
      showRefusal(result);
      return;
    }
    offerDownload(result.output, yagiFileName(shown, extension));
  }

  function copyAddress() {
    const written = navigator.clipboard ? navigator.clipboard.writeText(location.href) : Promise.reject();
    written.then(() => say(stateLine, 'Adresse du calcul copiée.'),
                 () => say(stateLine, 'Copiez l\'adresse depuis la barre du navigateur.'));
  }

  // ---- The units: the lengths already typed follow the unit ----
  function convertLengths() {
    const units = field('units').value;
    if (units === unitsBefore) return;
    const toInches = units === 'inch';
    for (const name of lengthNames.concat(arrayLengthNames)) {
      const box = field(name);
      const value = Number(box.value.trim());
      if (box.value.trim() === '' || !Number.isFinite(value)) continue;
      const converted = toInches ? value / mmPerInch : value * mmPerInch;
      box.value = String(Number(converted.toFixed(toInches ? inchDigits : millimetreDigits)));
    }
    unitsBefore = units;
  }

  // ---- The feed calculators: the command's text, its refusals beside their fields ----
  function setUpCalculator(calculator) {
    const command = calculator.dataset.command;
    calculator.after(document.getElementById('resultats-calculateur').content.cloneNode(true));
    const state = calculator.nextElementSibling;
    const output = state.nextElementSibling;
    const text = output.querySelector('pre');
    const title = calculator.closest('section').querySelector('h2').textContent;
    text.setAttribute('aria-label', `Résultats : ${title}`);
    const required = [...calculator.querySelectorAll('input')].map((input) => input.name);
    let last = null;
    let values = null;

    function showRefusal(result) {
      for (const name of required) {
        const message = name === `${command}.${result.option}` ? result.message : '';
        say(refusalOf(name), message);
        if (message) field(name).setAttribute('aria-invalid', 'true');
        else field(name).removeAttribute('aria-invalid');
      }
    }

    function compute() {
      if (!ready) return;
      const typed = calculatorValues(calculator);
      const query = new URLSearchParams([...typed]).toString();
      if (query === last) return;
      last = query;
      showAddress();
      values = null;
      if (typed.size < required.length) {
        showRefusal({option: ''});
        output.hidden = true;
        say(state, typed.size === 0 ? '' : 'Complétez les champs pour voir le calcul.');
        return;
      }
      const result = runCommand(commandOf(command, typed, 'text'));
      showRefusal(result.status === 0 ? {option: ''} : result);
      if (result.status !== 0) {
        output.hidden = true;
        const besideItsField = required.includes(`${command}.${result.option}`);
        say(state, besideItsField ? 'Valeur refusée : corrigez le champ signalé.' : result.message);
        return;
      }
      values = typed;
      text.textContent = decoder.decode(result.output);
      output.hidden = false;
      say(state, `Calcul fait pour ${typed.get('frequency')} MHz.`);
    }

    computeCalmly(calculator, compute);
    output.querySelector('.telechargements').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-format]');
      if (!button || !values) return;
      const result = runCommand(commandOf(command, values, button.dataset.format));
      const frequency = values.get('frequency').replace(/[^0-9A-Za-z.+-]/g, '');
      if (result.status === 0)
        offerDownload(result.output, `${calculator.dataset.name}-${frequency}MHz.${button.dataset.extension}`);
    });
    return compute;
  }

  // ---- The comparison and the array: the Yagi's design with fields of their own ----
  // A section's own fields carry its command's options ("compare.elements", "stack.count"); the
  // design's other options are the Yagi's fields. It is computed once it is asked for (a range,
  // a count), its refusals beside its own fields or, for the design's, under them; its solver
  // runs in the shared workers, and its downloads with --pattern wait for it.
  const sectionRefusals = new Map();  // the address's values that no field of a section takes

  function sectionOf(id, rank, asked) {
    const sectionForm = document.getElementById(id);
    const command = sectionForm.dataset.command;
    const part = (name) => document.getElementById(`${command}-${name}`);
    return {
      form: sectionForm,
      command,
      rank,  // its decks' place in the workers' queue
      asked,  // the option without which it is not computed
      fields: [...sectionForm.querySelectorAll('input:not([type="checkbox"]), select')],
      pattern: field(`${command}.pattern`),
      state: part('etat'),
      general: part('refus-general'),
      results: part('resultats'),
      solverState: part('solveur-etat'),
      progress: part('progression'),
      bar: part('barre'),
      last: null,
      shown: null,  // the options on screen
      shownWithPattern: false,
      solver: null,  // its computation in the workers
      outputs: new Map(),  // nec2c's output of each of its decks
      afterSolver: [],
    };
  }

  const compareSection = sectionOf('comparaison-champs', 2, 'elements');
  const arraySection = sectionOf('groupement-champs', 1, 'count');
  const sections = [compareSection, arraySection];
  const compareTable = document.getElementById('compare-tableau');
  const compareChart = document.getElementById('compare-graphique');
  const compareWarning = document.getElementById('compare-avertissement');
  const arraySummary = document.getElementById('stack-resume');
  const arrayDrawing = document.getElementById('stack-plan');
  const arraySolver = document.getElementById('stack-solveur');
  const arraySolverResults = document.getElementById('stack-solveur-resultats');
  const arrayFigures = document.getElementById('stack-figures');
  const arrayScan = document.getElementById('stack-balayage');
  // The array's lengths, typed in the design's unit.
  const arrayLengthNames = ['stack.distance-horizontal', 'stack.distance-vertical', 'stack.divider-inner'];
  const defaultDividerInnerMm = 12;

  function ownValues(section) {
    const values = new Map();
    for (const box of section.fields) {
      const value = box.value.trim();
      if (value !== '' && value !== box.dataset.default) values.set(box.name.slice(section.command.length + 1), value);
    }
    return values;
  }

  // The command's options: the Yagi's design fields, the section's own in their place.
  function sectionValues(own) {
    const yagi = yagiValues();
    const values = new Map();
    for (const name of yagiNames) {
      const value = own.has(name) ? own.get(name) : yagi.get(name);
      if (value !== undefined) values.set(name, value);
    }
    for (const [name, value] of own) if (!values.has(name)) values.set(name, value);
    return values;
  }

  // A refusal beside the section's field it is about, else under the fields.
  function showSectionRefusals(section, result) {
    const about = result ? `${section.command}.${result.option}` : '';
    for (const box of section.fields) {
      const message = sectionRefusals.get(box.name) || (box.name === about ? result.message : '');
      say(refusalOf(box.name), message);
      if (message) box.setAttribute('aria-invalid', 'true');
      else box.removeAttribute('aria-invalid');
    }
    say(section.general, result && !section.fields.some((box) => box.name === about) ? result.message : '');
  }

  function computeSections() {
    computeComparison();
    computeArray();
  }

  // The section's design computed and shown by `show(json, svg)` (which returns its
  // announcement), or the reason there is none.
  function computeSection(section, show, solve) {
    if (!ready) return;
    const own = ownValues(section);
    const values = sectionValues(own);
    const pattern = section.pattern.checked;
    const query = new URLSearchParams([...values]).toString() + [...addressRefusals.keys(), ...sectionRefusals.keys()].join() +
        (pattern ? '+pattern' : '');
    if (query === section.last) return;
    section.last = query;
    stopSectionSolver(section);
    showAddress();
    const nothing = (text, result) => {
      section.results.hidden = true;
      section.shown = null;
      showSectionRefusals(section, result);
      say(section.state, text);
    };
    const prefix = `${section.command}.`;
    if ([...sectionRefusals.keys()].some((name) => name.startsWith(prefix))) {
      nothing('Valeur refusée : corrigez le champ signalé.');
      return;
    }
    if (!own.has(section.asked)) {
      nothing('');
      return;
    }
    if (addressRefusals.size > 0) {
      nothing('Valeur refusée dans l\'antenne Yagi : corrigez le champ signalé plus haut.');
      return;
    }
    if (!yagiRequired.every((name) => values.has(name))) {
      nothing('Complétez les champs de l\'antenne Yagi plus haut.');
      return;
    }
    const json = runCommand(commandOf(section.command, values, 'json'));
    const svg = json.status === 0 ? runCommand(commandOf(section.command, values, 'svg')) : json;
    if (svg.status !== 0) {
      const besideItsField = section.fields.some((box) => box.name === prefix + svg.option);
      nothing(besideItsField ? 'Valeur refusée : corrigez le champ signalé.' : '', svg);
      return;
    }
    showSectionRefusals(section, null);
    section.solverState.textContent = '';
    section.shown = values;
    section.shownWithPattern = pattern;
    const announcement = show(JSON.parse(decoder.decode(json.output)), svg.output);
    section.results.hidden = false;
    say(section.state, announcement);
    if (pattern) solve(values);
  }

  function stopSectionSolver(section) {
    dropDecks(section.solver);
    section.solver = null;
    section.outputs.clear();
    section.afterSolver.length = 0;
    section.progress.hidden = true;
    section.solverState.removeAttribute('aria-busy');
  }

  // As the Yagi's: the count on screen, the live region busy until the end.
  function startSectionSolver(section) {
    const owner = section.solver = {};
    section.solverState.setAttribute('aria-busy', 'true');
    section.progress.hidden = false;
    return owner;
  }

  function showSectionProgress(section, owner, done, total, unit) {
    if (owner !== section.solver) return;
    section.bar.max = total;
    section.bar.value = done;
    section.solverState.textContent = `Calcul par nec2c : ${done} sur ${total}${unit}`;
  }

  function endSectionSolver(section, text) {
    section.solver = null;
    section.progress.hidden = true;
    section.solverState.removeAttribute('aria-busy');
    say(section.solverState, text);
    for (const download of section.afterSolver.splice(0)) download();
  }

  function sectionSolverFailed(section, message) {
    stopSectionSolver(section);
    section.shownWithPattern = false;
    say(section.solverState, `Le calcul par nec2c n'a pas abouti : ${message}`);
  }

  // The section's outputs, byte for byte the command line's; with the solver's figures where
  // the command takes --pattern, once nec2c has run.
  function downloadSection(section, format, extension, patternFormats, name) {
    if (!section.shown) return;
    const withPattern = section.shownWithPattern && patternFormats.includes(format);
    if (withPattern && section.solver) {
      section.afterSolver.push(() => downloadSection(section, format, extension, patternFormats, name));
      return;
    }
    const result = withPattern ? runSolved(patternCommandOf(section.shown, format, section.command), section.outputs)
                               : runCommand(commandOf(section.command, section.shown, format));
    if (result.status === 0) offerDownload(result.output, `${name(section.shown)}.${extension}`);
    else say(section.general, result.message);
  }

  const typedName = (values, name) => values.get(name).replace(/[^0-9A-Za-z.+-]/g, '');

  // ---- The comparison: a range of counts, its chart and table ----
  // "compare-144MHz-2-20el".
  const comparisonName = (values) =>
    `compare-${typedName(values, 'frequency')}MHz-${values.get('elements').replace(':', '-').replace(/[^0-9-]/g, '')}el`;

  function computeComparison() {
    computeSection(compareSection, showComparison, solveComparison);
  }

  const estimateColumns = [['Éléments', ''], ['Boom', 'mm'], ['Boom', 'λ'], ['Gain', 'dBd'], ['Faisceau H', '°'],
                           ['Faisceau V', '°'], ['Couplage H', 'mm'], ['Couplage V', 'mm']];
  const solverColumns = [['Gain nec2c', 'dBi'], ['Avant/arrière nec2c', 'dB'], ['Impédance', 'Ω'], ['ROS', 'sur 50 Ω'],
                         ['ROS le pire', 'sur la bande']];

  function solverCells(solver) {
    return [fixed(solver.gainDbi, 2), fixed(solver.frontToBackDb, 2), impedanceText(solver.feedImpedanceOhm),
            swrText(solver.swr), swrText(solver.worstSwr)];
  }

  // The comparison's table: each count's button opens its design in the Yagi's section; with
  // the solver, its figures as they come.
  function showComparisonTable(comparison, withSolver) {
    const columns = withSolver ? estimateColumns.concat(solverColumns) : estimateColumns;
    const head = document.createElement('tr');
    for (const [title, unit] of columns) head.append(headCell(title, unit));
    compareTable.tHead.replaceChildren(head);
    compareTable.tBodies[0].replaceChildren(...comparison.designs.map((design) => {
      const row = document.createElement('tr');
      row.dataset.count = design.elementCount;
      const count = cell('th', '');
      count.scope = 'row';
      row.append(count);
      if ('refusal' in design) {
        count.textContent = design.elementCount;
        const refusal = cell('td', design.refusal, 'refus-ligne');
        refusal.colSpan = columns.length - 1;
        row.append(refusal);
        return row;
      }
      const open = cell('button', String(design.elementCount), 'compte');
      open.type = 'button';
      open.dataset.count = design.elementCount;
      open.setAttribute('aria-describedby', 'compare-ouvrir');
      count.append(open);
      const figures = [fixed(design.boomLengthMm, 2), fixed(design.boomLengthWavelengths, 2), fixed(design.gainDbd, 2),
                       String(design.beamWidthHorizontalDeg), String(design.beamWidthVerticalDeg),
                       fixed(design.stackingHorizontalMm, 2), fixed(design.stackingVerticalMm, 2)];
      if (withSolver) figures.push(...(design.solver ? solverCells(design.solver) : solverColumns.map(() => '…')));
      for (const figure of figures) row.append(cell('td', figure, 'nombre'));
      return row;
    }));
    const warnings = new Set(comparison.designs.flatMap((design) => (design.warnings || []).map((w) => w.message)));
    compareWarning.textContent = [...warnings].map((warning) => `Attention : ${warning}`).join(' ');
  }

  // A count's row filled with the solver's figures of its design.
  function showCountSolver(count, solver) {
    const row = compareTable.tBodies[0].querySelector(`tr[data-count="${count}"]`);
    if (!row) return;
    solverCells(solver).forEach((text, i) => {
      row.cells[estimateColumns.length + i].textContent = text;
    });
  }

  // The chart's counts (their labels and points, the rows of its table) open their design.
  function markChartCounts(svg) {
    const mark = (element, count) => {
      element.dataset.count = count;
      element.classList.add('ouvrable');
    };
    for (const series of ['estimate', 'solver']) {
      const labels = [...svg.querySelectorAll(`.${series}-label`)];
      labels.forEach((label) => mark(label, label.textContent.trim()));
      svg.querySelectorAll(`.${series}-point`).forEach((point, i) => {
        if (!labels[i]) return;
        const x = point.tagName === 'circle' ? point.getAttribute('cx')
                                             : Number(point.getAttribute('x')) + Number(point.getAttribute('width')) / 2;
        const y = point.tagName === 'circle' ? point.getAttribute('cy')
                                             : Number(point.getAttribute('y')) + Number(point.getAttribute('height')) / 2;
        const target = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
        target.setAttribute('cx', x);
        target.setAttribute('cy', y);
        target.setAttribute('r', '2');
        target.setAttribute('fill', 'transparent');
        target.setAttribute('stroke', 'none');
        const title = document.createElementNS('http://www.w3.org/2000/svg', 'title');
        title.textContent = `Ouvrir l'antenne de ${labels[i].textContent.trim()} éléments`;
        target.append(title);
        mark(target, labels[i].textContent.trim());
        point.after(target);
      });
    }
    for (const row of svg.querySelectorAll('.table-row')) {
      const first = row.querySelector('text');
      if (first) mark(row, first.textContent.trim());
    }
  }

  // "de 2 à 20 éléments à 144.00 MHz"
  const comparedText = (comparison) => `de ${comparison.designs[0].elementCount} à ${comparison.designs.at(-1).elementCount} ` +
                                       `éléments à ${fixed(comparison.frequencyMhz, 2)} MHz`;

  function showComparisonChart(comparison, svgBytes, withSolver) {
    const title = `Gain selon la longueur du boom ${comparedText(comparison)}` +
                  (withSolver ? ', estimé et calculé par nec2c' : ', estimé');
    markChartCounts(showDrawing(svgBytes, title, compareChart));
  }

  function showComparison(comparison, svgBytes) {
    showComparisonTable(comparison, compareSection.pattern.checked);
    showComparisonChart(comparison, svgBytes, false);
    return `Comparaison ${comparedText(comparison)} faite.`;
  }

  // The solver's figures of each count as its decks come back (the yagi command's, the same as
  // the comparison's for that count), then the comparison with all of them: its table, its
  // chart's second series, its downloads.
  function solveComparison(values) {
    const section = compareSection;
    const owner = startSectionSolver(section);
    const counts = [...compareTable.tBodies[0].querySelectorAll('button[data-count]')].map((b) => b.dataset.count);
    const runs = Math.max(1, Math.floor(solverRuns / Math.max(1, counts.length)));
    const unit = ' antennes';
    let done = 0;
    showSectionProgress(section, owner, 0, counts.length, unit);
    const eachCount = counts.map((count) => {
      const own = new Map([...values].map(([name, value]) => [name, name === 'elements' ? count : value]));
      const args = patternCommandOf(own, 'json', 'yagi', runs);
      return solveCommand(args, section.outputs, owner, section.rank, () => {}).then((result) => {
        if (owner !== section.solver) return;
        if (result.status !== 0) throw new Error(result.message);
        const solver = JSON.parse(decoder.decode(result.output)).solver;
        let worstSwr = 0;
        for (const point of solver.sweep)
          worstSwr = typeof point.swr === 'number' && worstSwr !== null ? Math.max(worstSwr, point.swr) : null;
        showCountSolver(count, {...solver, worstSwr});
        showSectionProgress(section, owner, ++done, counts.length, unit);
      });
    });
    Promise.all(eachCount)
        .then(() => owner === section.solver &&
                    solveCommand(patternCommandOf(values, 'json', 'compare'), section.outputs, owner, section.rank, () => {}))
        .then((json) => {
          if (owner !== section.solver) return;
          const svg = json.status === 0 ? runSolved(patternCommandOf(values, 'svg', 'compare'), section.outputs) : json;
          if (svg.status !== 0) {
            sectionSolverFailed(section, svg.message);
            return;
          }
          const comparison = JSON.parse(decoder.decode(json.output));
          for (const design of comparison.designs)
            if (design.solver) showCountSolver(design.elementCount, design.solver);
          showComparisonChart(comparison, svg.output, true);
          endSectionSolver(section, `Calcul par nec2c fait pour ${counts.length} antennes.`);
        })
        .catch((error) => {
          if (owner === section.solver) sectionSolverFailed(section, error.message);
        });
  }

  // A count of the comparison opened in the Yagi's section.
  function openCount(count) {
    const box = field('elements');
    box.value = count;
    addressRefusals.delete('elements');
    computeYagi();
    box.focus();
  }

  // ---- The array: two or four Yagis, their harness, the solver's gain ----
  // "stack-144MHz-10el-x2".
  const arrayName = (values) =>
    `stack-${typedName(values, 'frequency')}MHz-${typedName(values, 'elements')}el-x${typedName(values, 'count')}`;

  function computeArray() {
    computeSection(arraySection, showArray, solveArray);
  }

  // The default distances shown in their fields: the design's stacking distances, in its unit.
  function showArrayDefaults(design) {
    const inches = design && design.units === 'inch';
    const typed = (mm) => (inches ? fixed(inchesOf(mm), inchDigits) : fixed(mm, millimetreDigits));
    field('stack.distance-horizontal').placeholder = design ? typed(design.stackingHorizontalMm) : '';
    field('stack.distance-vertical').placeholder = design ? typed(design.stackingVerticalMm) : '';
    field('stack.divider-inner').placeholder = inches ? typed(defaultDividerInnerMm) : String(defaultDividerInnerMm);
  }

  const layoutNames = {horizontal: 'côte à côte, le long des éléments', vertical: 'l\'une au-dessus de l\'autre',
                       square: 'en carré'};

  function arrayTitle(array) {
    return `Plan du groupement de ${array.count} antennes de ${array.elementCount} éléments à ` +
           `${fixed(array.frequencyMhz, 2)} MHz`;
  }

  function showArray(array, svgBytes) {
    const inches = array.yagi.units === 'inch';
    const length = (mm) => lengthText(mm, inches);
    const harness = array.harness;
    const rows = [['Disposition', `${array.count} antennes de ${array.elementCount} éléments, ${layoutNames[array.layout]}`]];
    if (array.distanceHorizontalMm !== null) rows.push(['Distance horizontale entre booms', length(array.distanceHorizontalMm)]);
    if (array.distanceVerticalMm !== null) rows.push(['Distance verticale entre booms', length(array.distanceVerticalMm)]);
    rows.push(
        ['Impédance des câbles', `${array.lineImpedanceOhm} Ω`],
        ['Coefficient de vélocité', String(array.velocityFactor)],
        ['Longueur de chaque câble', `${length(harness.lineLengthMm)}, soit ${harness.lineQuarterWaves} quarts d'onde`],
        ['Impédance du coupleur quart d\'onde', `${fixed(harness.dividerImpedanceOhm, 2)} Ω`],
        ['Longueur du coupleur', length(harness.dividerLengthMm)],
        ['Conducteur central rond', length(harness.dividerInnerMm)],
        ['Tube extérieur rond, diamètre intérieur', length(harness.dividerRoundOuterMm)],
        ['ou tube carré, côté intérieur', length(harness.dividerSquareOuterMm)]);
    fillList(arraySummary, rows);
    showDrawing(svgBytes, arrayTitle(array), arrayDrawing);
    arraySolver.hidden = !arraySection.pattern.checked;
    arraySolverResults.hidden = true;
    return `Groupement de ${array.count} antennes de ${array.elementCount} éléments à ` +
           `${fixed(array.frequencyMhz, 2)} MHz calculé.`;
  }

  function showArraySolver(array, svgBytes) {
    const solver = array.solver;
    const inches = array.yagi.units === 'inch';
    fillRows(arrayFigures.tBodies[0], [
      ['Gain du groupement', `${fixed(solver.gainDbi, 2)} dBi`],
      ['Gain d\'une antenne seule', `${fixed(solver.singleGainDbi, 2)} dBi`],
      ['Gain de groupement', `${fixed(solver.stackingGainDb, 2)} dB`],
      ['Faisceau à −3 dB, plan E', `${fixed(solver.beamWidthEDeg, 1)}°`],
      ['Faisceau à −3 dB, plan H', `${fixed(solver.beamWidthHDeg, 1)}°`],
      ['Lobe secondaire le plus fort', `${fixed(solver.sideLobeDb, 2)} dB sous le lobe principal`],
    ]);
    fillRows(arrayScan.tBodies[0], solver.scan.map((point) => [
      lengthText(point.distanceMm, inches), point.plane === 'vertical' ? 'l\'un au-dessus de l\'autre' : 'le long des éléments',
      fixed(point.gainDbi, 2), fixed(point.sideLobeDb, 2)]));
    arraySolverResults.hidden = false;
    showDrawing(svgBytes, `${arrayTitle(array)}, avec les diagrammes et le balayage de nec2c`, arrayDrawing);
  }

  function solveArray(values) {
    const section = arraySection;
    const owner = startSectionSolver(section);
    const told = (done, total) => showSectionProgress(section, owner, done, total, '');
    solveCommand(patternCommandOf(values, 'json', 'stack'), section.outputs, owner, section.rank, told).then((json) => {
      if (owner !== section.solver) return;
      const svg = json.status === 0 ? runSolved(patternCommandOf(values, 'svg', 'stack'), section.outputs) : json;
      if (svg.status !== 0) {
        sectionSolverFailed(section, svg.message);
        return;
      }
      const array = JSON.parse(decoder.decode(json.output));
      showArraySolver(array, svg.output);
      endSectionSolver(section, `Calcul par nec2c fait : gain de groupement ${fixed(array.solver.stackingGainDb, 2)} dB.`);
    }, (error) => {
      if (owner === section.solver) sectionSolverFailed(section, error.message);
    });
  }

  function setUpSection(section, compute, patternFormats, name) {
    const forget = (event) => sectionRefusals.delete(event.target.name);
    section.form.addEventListener('input', forget);
    section.form.addEventListener('change', forget);
    computeCalmly(section.form, compute);
    document.getElementById(`${section.command}-telechargements`).addEventListener('click', (event) => {
      const button = event.target.closest('button[data-format]');
      if (button) downloadSection(section, button.dataset.format, button.dataset.extension, patternFormats, name);
    });
    document.getElementById(`${section.command}-annuler`).addEventListener('click', () => {
      section.pattern.checked = false;
      section.pattern.focus();
      compute();
    });
  }

  // ---- The fields ----
  function showShoulderField() {
    shoulderRow.hidden = !mountingsWithShoulder.has(field('mounting').value);
  }

  function fillFromProgram() {
    const fields = JSON.parse(Module.UTF8ToString(Module._yagoplan_form_fields()));
    for (const [name, range] of Object.entries(fields.ranges)) {
      const unit = lengthNames.includes(name) ? ' (dans l\'unité choisie)' : '';
      const yagiRange = document.getElementById(`${name}-plage`);
      if (yagiRange) yagiRange.textContent = `Valeurs acceptées : ${range}${unit}.`;
      for (const line of document.querySelectorAll(`.plage[data-range="${name}"]`))
        line.textContent = `Valeurs acceptées : ${range}.`;
    }
    document.getElementById('compare.elements-plage').textContent =
        `Valeurs acceptées : A:B, de A à B éléments, ${fields.ranges.elements}.`;
    const mounting = field('mounting');
    for (const choice of fields.mountings) {
      mounting.append(new Option(`${choice.value} — ${choice.description}`, choice.value));
      if (choice.shoulder) mountingsWithShoulder.add(choice.value);
    }
  }

  form.addEventListener('input', (event) => {
    addressRefusals.delete(event.target.name);
    if (event.target.name === 'units') convertLengths();
    showShoulderField();
  });
  form.addEventListener('change', (event) => {
    addressRefusals.delete(event.target.name);
    if (event.target.name === 'units') convertLengths();
  });
  computeCalmly(form, computeYagi);
  document.getElementById('telechargements').addEventListener('click', (event) => {
    const button = event.target.closest('button[data-format]');
    if (button) downloadYagi(button.dataset.format, button.dataset.extension);
  });
  document.getElementById('copier-adresse').addEventListener('click', copyAddress);
  document.getElementById('solveur-annuler').addEventListener('click', () => {
    patternBox.checked = false;
    patternBox.focus();
    computeYagi();
  });
  // Once the page is loaded, the service worker keeps both pages for offline use (sw.js).
  if ('serviceWorker' in navigator)
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  const calculatorComputes = calculators.map(setUpCalculator);
  setUpSection(compareSection, computeComparison, ['text', 'json', 'csv', 'svg'], comparisonName);
  setUpSection(arraySection, computeArray, ['text', 'json', 'svg'], arrayName);
  const openClicked = (event) => {
    const target = event.target.closest('[data-count]');
    if (target && target.closest('svg, button')) openCount(target.dataset.count);
  };
  compareTable.addEventListener('click', openClicked);
  compareChart.addEventListener('click', openClicked);

  return {
    onRuntimeInitialized() {
      fillFromProgram();
      fillFromAddress();
      showShoulderField();
      ready = true;
      say(stateLine, 'Complétez les champs pour voir l\'antenne.');
      computeYagi();
      for (const compute of calculatorComputes) compute();
    },
    onAbort() {
      stateLine.textContent = 'Le calcul n\'a pas pu démarrer dans ce navigateur (WebAssembly est nécessaire).';
    },
  };
})();
