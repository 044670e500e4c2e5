// The Yagi's view: the summary, the table of elements and the workshop drawing of a design, and
// with the solver its figures beside the estimate and its band sweep.
import {cell, fillList, fillRows, headRow, labelCells, say, showDrawing} from './render.js';
import {fixed, impedanceText, inchFigure, lengthText, mmFigure, swrText} from './units.js';
import {workshopView} from './workshop-view.js';

const dipoleGainDbi = 2.15;
const elementNames = {
  reflector: 'Réflecteur',
  driven: 'Dipôle replié'
};
const byId = (id) => document.getElementById(id);

function elementName(key) {
  if (elementNames[key]) return elementNames[key];
  const director = /^director(\d+)$/.exec(key);
  return director ? `Directeur ${director[1]}` : key;
}

function drawingTitle(design) {
  return `Plan d'atelier de l'antenne de ${design.elementCount} éléments à ${fixed(design.frequencyMhz, 2)} MHz`;
}

// `designShown(design)` follows each design shown, null when none is.
export function designView(designShown) {
  const results = byId('resultats');
  const summary = byId('resume');
  const table = byId('elements-table');
  const drawing = byId('plan');
  const warningLine = byId('element-diameter-avertissement');
  const solverPart = byId('solveur');
  const solverResults = byId('solveur-resultats');
  const figuresTable = byId('solveur-figures');
  const sweepTable = byId('solveur-balayage');
  const measuredPart = byId('mesure');
  const measuredFigures = byId('mesure-figures');
  const measuredWarning = byId('mesure-avertissement');
  const measuredTable = byId('mesure-balayage');
  const workshop = workshopView(elementName);

  function showSummary(design) {
    const inches = design.units === 'inch';
    fillList(summary, [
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
    ]);
  }

  function showTable(design) {
    const inches = design.units === 'inch';
    const spacing = (format) => (e) => (e.spacingMm === null ? '—' : format(e.spacingMm));
    const columns = [['Élément', '', (e) => elementName(e.name)], ['Coupe', 'mm', (e) => mmFigure(e.lengthMm)]];
    if (inches) columns.push(['Coupe', 'pouces', (e) => inchFigure(e.lengthMm)]);
    columns.push(
        ['Électrique', 'mm', (e) => mmFigure(e.electricalLengthMm)], ['Position', 'mm', (e) => mmFigure(e.positionMm)]);
    if (inches) columns.push(['Position', 'pouces', (e) => inchFigure(e.positionMm)]);
    columns.push(['Espacement', 'mm', spacing(mmFigure)]);
    if (inches) columns.push(['Espacement', 'pouces', spacing(inchFigure)]);
    if (design.shoulderMm !== null) columns.push(['Protubérance', 'mm', (e) => mmFigure(e.protrusionMm)]);

    headRow(table, columns);
    fillRows(table.tBodies[0], design.elements.map((element) => columns.map(([, , value]) => value(element))));
  }

  // The antenna temperature and G/T at the elevation the command took, when it gave them.
  function noiseRows(noise, none) {
    if (!noise) return [];
    return [
      [
        `Température d'antenne, élévation ${fixed(noise.elevationDeg, 0)}°`, none,
        `${fixed(noise.antennaTemperatureK, 1)} K`
      ],
      ['G/T', none, `${fixed(noise.gOverTDb, 2)} dB/K`],
    ];
  }

  function showSolverFigures(design) {
    const solver = design.solver;
    const inches = design.units === 'inch';
    const none = '—';
    fillRows(figuresTable.tBodies[0], [
      ['Gain sur le dipôle', `${fixed(design.gainDbd, 2)} dBd`, `${fixed(solver.gainDbd, 2)} dBd`],
      [
        'Gain isotrope', `${fixed(Math.fround(design.gainDbd) + dipoleGainDbi, 2)} dBi`,
        `${fixed(solver.gainDbi, 2)} dBi`
      ],
      [
        'Faisceau horizontal à −3 dB (plan E)', `${design.beamWidthHorizontalDeg}°`,
        `${fixed(solver.beamWidthHorizontalDeg, 1)}°`
      ],
      [
        'Faisceau vertical à −3 dB (plan H)', `${design.beamWidthVerticalDeg}°`,
        `${fixed(solver.beamWidthVerticalDeg, 1)}°`
      ],
      ['Avant/arrière à 180°', none, `${fixed(solver.frontToBackDb, 2)} dB`],
      ['Avant/arrière, pire lobe', none, `${fixed(solver.frontToRearDb, 2)} dB`],
      [
        'Distance de couplage horizontal', lengthText(design.stackingHorizontalMm, inches),
        lengthText(solver.stackingHorizontalMm, inches)
      ],
      [
        'Distance de couplage vertical', lengthText(design.stackingVerticalMm, inches),
        lengthText(solver.stackingVerticalMm, inches)
      ],
      ['Impédance au câble', none, impedanceText(solver.feedImpedanceOhm)],
      ['ROS sur 50 Ω', none, swrText(solver.swr)],
      ...noiseRows(solver.noise, none),
    ]);
    figuresTable.caption.textContent = `Estimation et calcul par nec2c à ${fixed(solver.frequencyMhz, 2)} MHz`;
    fillRows(
        sweepTable.tBodies[0],
        solver.sweep.map(
            (point) =>
                [fixed(point.frequencyMhz, 2), fixed(point.gainDbi, 2), fixed(point.frontToBackDb, 2),
                 fixed(point.frontToRearDb, 2), swrText(point.swr)]));
    labelCells(figuresTable);
    labelCells(sweepTable);
  }

  // The measurement's figures and advice as the command's text gives them (its last lines, from
  // "Mesure :"), its warning, and the measured and predicted SWR of each point.
  function showMeasurement(design, text) {
    const measured = design.measured;
    measuredPart.hidden = !measured;
    if (!measured) return;
    const lines = text.slice(text.lastIndexOf('\nMesure : ') + 1).trimEnd().split('\n');
    measuredFigures.replaceChildren(...lines.map((line) => cell('li', line)));
    const warning = design.warnings.find((w) => w.code === 'measurementUnexplained');
    say(measuredWarning, warning ? `Attention : ${warning.message}` : '');
    const swr = (value) => (typeof value === 'number' ? value.toFixed(2) : '—');
    fillRows(
        measuredTable.tBodies[0],
        measured.sweep.map((point) => [point.frequencyMhz.toFixed(3), swr(point.swr), swr(point.predictedSwr)]));
    labelCells(measuredTable);
  }

  return {
    clear() {
      results.hidden = true;
      solverPart.hidden = true;
      summary.replaceChildren();
      table.tHead.replaceChildren();
      table.tBodies[0].replaceChildren();
      workshop.clear();
      drawing.replaceChildren();
      say(warningLine, '');
      designShown(null);
    },

    show({json: design, svg}, values, withPattern) {
      say(warningLine, design.warnings.map((warning) => `Attention : ${warning.message}`).join(' '));
      showSummary(design);
      showTable(design);
      workshop.show(design);
      showDrawing(svg, drawingTitle(design), drawing);
      designShown(design);
      results.hidden = false;
      solverPart.hidden = !withPattern;
      solverResults.hidden = true;
      return `Antenne de ${design.elementCount} éléments à ${fixed(design.frequencyMhz, 2)} MHz calculée.`;
    },

    // The solver's figures as the drawing's --pattern panel gives them, beside the estimate.
    showSolved(design, svg, text) {
      showSolverFigures(design);
      showMeasurement(design, text);
      solverResults.hidden = false;
      showDrawing(svg, `${drawingTitle(design)}, avec les diagrammes et le balayage de nec2c`, drawing);
      const solver = design.solver;
      if (design.measured)
        return `Calcul par nec2c et mesure faits : gain ${fixed(solver.gainDbi, 2)} dBi, ROS ${swrText(solver.swr)}.`;
      return `Calcul par nec2c fait : gain ${fixed(solver.gainDbi, 2)} dBi, ROS ${swrText(solver.swr)}.`;
    },
  };
}
