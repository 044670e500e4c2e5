// The design form (calcul.html): each design is computed by the command line's own code
// (yagoplan-calcul.js and .wasm, compiled from the program's C++), run in memory on the options
// the fields carry: the summary and the table from its JSON, the drawing from its SVG, the
// downloads from its outputs. The address carries the design.
'use strict';

var Module = (() => {
  // The fields, named as the command line's options, in the command line's order.
  const optionNames = ['frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting', 'units', 'shoulder'];
  const requiredNames = ['frequency', 'elements', 'element-diameter', 'boom-diameter', 'mounting'];
  // The mountings whose elements have a shoulder to measure from, as the program lists them.
  const mountingsWithShoulder = new Set();
  const millimetreDigits = 2;
  const inchDigits = 3;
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

  let ready = false;
  let shown = null;  // the options of the design on screen
  let lastQuery = null;  // the options last computed, shown or refused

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

  // ---- The design in the fields and in the address ----
  function typedValues() {
    const values = new Map();
    for (const name of optionNames) {
      const value = field(name).value.trim();
      if (value === '') continue;
      if (name === 'shoulder' && !mountingsWithShoulder.has(field('mounting').value)) continue;
      values.set(name, value);
    }
    return values;
  }

  function commandOf(values, format) {
    const args = ['yagi'];
    for (const [name, value] of values) args.push(`--${name}`, value);
    return args.concat(['--format', format]);
  }

  function showAddress(values) {
    const query = new URLSearchParams([...values]).toString();
    history.replaceState(null, '', query ? `?${query}` : location.pathname);
  }

  function fillFromAddress() {
    const query = new URLSearchParams(location.search);
    for (const name of optionNames)
      if (query.has(name)) field(name).value = query.get(name);
  }

  // ---- What is shown ----
  function clearRefusals() {
    for (const name of optionNames) {
      refusalOf(name).textContent = '';
      field(name).removeAttribute('aria-invalid');
    }
    generalRefusal.textContent = '';
  }

  function clearResults() {
    results.hidden = true;
    shown = null;
    summary.replaceChildren();
    table.tHead.replaceChildren();
    table.tBodies[0].replaceChildren();
    drawing.replaceChildren();
  }

  function showRefusal(result) {
    clearResults();
    const name = optionNames.includes(result.option) ? result.option : '';
    if (name) {
      refusalOf(name).textContent = result.message;
      field(name).setAttribute('aria-invalid', 'true');
    } else {
      generalRefusal.textContent = result.message;
    }
    stateLine.textContent = 'Valeur refusée : corrigez le champ signalé.';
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
    summary.replaceChildren(...rows.flatMap(([term, value]) => {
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

  function showTable(design) {
    const inches = design.units === 'inch';
    const protrusions = design.shoulderMm !== null;
    const columns = [['Élément', (e) => elementName(e.name)],
      ['Longueur à couper (mm)', (e) => fixed(e.lengthMm, millimetreDigits)]];
    if (inches) columns.push(['Longueur à couper (pouces)', (e) => fixed(inchesOf(e.lengthMm), inchDigits)]);
    columns.push(['Longueur électrique (mm)', (e) => fixed(e.electricalLengthMm, millimetreDigits)],
                 ['Position (mm)', (e) => fixed(e.positionMm, millimetreDigits)]);
    if (inches) columns.push(['Position (pouces)', (e) => fixed(inchesOf(e.positionMm), inchDigits)]);
    columns.push(['Espacement (mm)', (e) => e.spacingMm === null ? '—' : fixed(e.spacingMm, millimetreDigits)]);
    if (inches)
      columns.push(['Espacement (pouces)', (e) => e.spacingMm === null ? '—' : fixed(inchesOf(e.spacingMm), inchDigits)]);
    if (protrusions) columns.push(['Protubérance (mm)', (e) => fixed(e.protrusionMm, millimetreDigits)]);

    const head = document.createElement('tr');
    for (const [title] of columns) head.append(cell('th', title));
    for (const th of head.cells) th.scope = 'col';
    table.tHead.replaceChildren(head);
    table.tBodies[0].replaceChildren(...design.elements.map((element) => {
      const row = document.createElement('tr');
      columns.forEach(([, value], i) => {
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
  function showDrawing(svgBytes) {
    const template = document.createElement('template');
    template.innerHTML = decoder.decode(svgBytes).replace(/<\?xml[^>]*>/, '').replace(/<style>[^<]*<\/style>/g, '');
    const svg = template.content.querySelector('svg');
    svg.setAttribute('role', 'img');
    drawing.replaceChildren(svg);
  }

  function compute() {
    if (!ready) return;
    const values = typedValues();
    // A change event after the input event of the same text, Enter on a design already shown.
    const query = new URLSearchParams([...values]).toString();
    if (query === lastQuery) return;
    lastQuery = query;
    showAddress(values);
    clearRefusals();
    if (!requiredNames.every((name) => values.has(name))) {
      clearResults();
      stateLine.textContent = 'Complétez les champs pour voir l\'antenne.';
      return;
    }
    const json = runCommand(commandOf(values, 'json'));
    if (json.status !== 0) {
      showRefusal(json);
      return;
    }
    const svg = runCommand(commandOf(values, 'svg'));
    if (svg.status !== 0) {
      showRefusal(svg);
      return;
    }
    const design = JSON.parse(decoder.decode(json.output));
    showSummary(design);
    showTable(design);
    showDrawing(svg.output);
    shown = values;
    results.hidden = false;
    stateLine.textContent = `Antenne de ${design.elementCount} éléments à ${fixed(design.frequencyMhz, 2)} MHz calculée.`;
  }

  // ---- Downloads: the command line's outputs, byte for byte ----
  function download(format, name) {
    if (!shown) return;
    const result = runCommand(commandOf(shown, format));
    if (result.status !== 0) {
      showRefusal(result);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([result.output], {type: 'application/octet-stream'}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // ---- The fields ----
  function showShoulderField() {
    shoulderRow.hidden = !mountingsWithShoulder.has(field('mounting').value);
  }

  function fillFromProgram() {
    const fields = JSON.parse(Module.UTF8ToString(Module._yagoplan_form_fields()));
    for (const [name, range] of Object.entries(fields.ranges)) {
      const unit = name === 'frequency' || name === 'elements' ? '' : ' (dans l\'unité choisie)';
      field(`${name}`).nextElementSibling.textContent = `Valeurs acceptées : ${range}${unit}.`;
    }
    const mounting = field('mounting');
    for (const choice of fields.mountings) {
      mounting.append(new Option(`${choice.value} — ${choice.description}`, choice.value));
      if (choice.shoulder) mountingsWithShoulder.add(choice.value);
    }
  }

  // A choice in a list may come as a change alone.
  for (const event of ['input', 'change']) {
    form.addEventListener(event, () => {
      showShoulderField();
      compute();
    });
  }
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    compute();
  });
  document.getElementById('telechargements').addEventListener('click', (event) => {
    const button = event.target.closest('button[data-format]');
    if (button) download(button.dataset.format, button.dataset.name);
  });

  return {
    onRuntimeInitialized() {
      fillFromProgram();
      fillFromAddress();
      showShoulderField();
      ready = true;
      stateLine.textContent = 'Complétez les champs pour voir l\'antenne.';
      compute();
    },
    onAbort() {
      stateLine.textContent = 'Le calcul n\'a pas pu démarrer dans ce navigateur (WebAssembly est nécessaire).';
    },
  };
})();
