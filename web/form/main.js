// The design form (calcul.html): each design is computed by the command line's own code, compiled
// to WebAssembly (bridge.js), on the options its fields carry; the figures, drawings and files are
// the command's. Each section (sections.js) is a Section controller (section.js) with a view that
// renders it; the solver, nec2c, runs in Web Workers (solver-pool.js); the address carries every
// field (address.js). The texts are in the page's language (i18n.js), which a switch changes.
import {fillFromAddress, showAddress} from './address.js';
import {formFields, isReady, startBridge} from './bridge.js';
import {_, linkedLanguage, startLanguage} from './i18n.js';
import {say} from './render.js';
import {makeSections, yagiLengthNames} from './sections.js';

const stateLine = document.getElementById('etat');
const mountingsWithShoulder = new Set();  // the mountings whose elements have a shoulder to measure from
const sections = makeSections(mountingsWithShoulder);
const [yagi] = sections;
for (const section of sections) section.showAddress = () => showAddress(sections);

// The ranges beside the fields and the mountings, as the program gives them.
function fillFromProgram(fields) {
  for (const [name, range] of Object.entries(fields.ranges)) {
    const yagiRange = document.getElementById(`${name}-plage`);
    if (yagiRange) {
      yagiRange.textContent = yagiLengthNames.includes(name) ?
          _('Valeurs acceptées : {} (dans l\'unité choisie).', range) :
          _('Valeurs acceptées : {}.', range);
    }
    for (const line of document.querySelectorAll(`.plage[data-range="${name}"]`))
      line.textContent = _('Valeurs acceptées : {}.', range);
  }
  document.getElementById('compare.elements-plage').textContent =
      _('Valeurs acceptées : A:B, de A à B éléments, {}.', fields.ranges.elements);
  const mounting = document.getElementById('mounting');
  mounting.replaceChildren(mounting.options[0]);
  for (const choice of fields.mountings) {
    mounting.append(new Option(`${choice.value} — ${choice.description}`, choice.value));
    if (choice.shoulder) mountingsWithShoulder.add(choice.value);
  }
}

// A switch of language: the program's texts again, and each section's results rendered anew.
function switched() {
  if (!isReady()) {
    // The address's values are not in their fields yet: only its language changes.
    const query = new URLSearchParams(location.search);
    query.delete('lang');
    if (linkedLanguage()) query.append('lang', linkedLanguage());
    const text = query.toString();
    history.replaceState(null, '', (text ? `?${text}` : location.pathname) + location.hash);
    return;
  }
  showAddress(sections);
  const mounting = document.getElementById('mounting');
  const chosen = mounting.selectedIndex;
  fillFromProgram(formFields());
  mounting.selectedIndex = chosen;
  for (const section of sections) section.renderAgain();
}

document.getElementById('copier-adresse').addEventListener('click', () => {
  const written = navigator.clipboard ? navigator.clipboard.writeText(location.href) : Promise.reject();
  written.then(
      () => say(stateLine, _('Adresse du calcul copiée.')),
      () => say(stateLine, _('Copiez l\'adresse depuis la barre du navigateur.')));
});

// Once the page is loaded, the service worker keeps both pages for offline use (sw.js).
if ('serviceWorker' in navigator)
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));

startLanguage(switched);
startBridge(
    (fields) => {
      fillFromProgram(fields);
      fillFromAddress(sections);
      yagi.filled();
      say(stateLine, _('Complétez les champs pour voir l\'antenne.'));
      for (const section of sections)
        if (!section.dependsOn) section.compute();
    },
    () => {
      stateLine.textContent = _('Le calcul n\'a pas pu démarrer dans ce navigateur (WebAssembly est nécessaire).');
    });
