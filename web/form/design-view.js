// The Yagi's view: the summary, the table of elements and the workshop drawing of a design, and
// with the solver its figures beside the estimate and its band sweep.
import {_} from './i18n.js';
import {cell, fillList, fillRows, headRow, labelCells, say, showDrawing} from './render.js';
import {fixed, impedanceText, inchFigure, lengthText, mmFigure, swrText} from './units.js';
import {workshopView} from './workshop-view.js';

const dipoleGainDbi = 2.15;
const elementNames = {
  reflector: () => _('Réflecteur'),
  driven: () => _('Dipôle replié')
};
const byId = (id) => document.getElementById(id);

function elementName(key) {
  if (elementNames[key]) return elementNames[key]();
  const director = /^director(\d+)$/.exec(key);
  return director ? _('Directeur {}', director[1]) : key;
}

function drawingTitle(design) {
  return _('Plan d\'atelier de l\'antenne de {} éléments à {} MHz', design.elementCount, fixed(design.frequencyMhz, 2));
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
      [_('Bande'), design.band === null ? _('hors des bandes radioamateur') : design.band],
      [_('Longueur d\'onde'), lengthText(design.wavelengthMm, inches)],
      [_('Gain'), `${fixed(design.gainDbd, 2)} dBd`],
      [_('Faisceau horizontal à −3 dB'), `${design.beamWidthHorizontalDeg}°`],
      [_('Faisceau vertical à −3 dB'), `${design.beamWidthVerticalDeg}°`],
      [_('Distance de couplage horizontal'), lengthText(design.stackingHorizontalMm, inches)],
      [_('Distance de couplage vertical'), lengthText(design.stackingVerticalMm, inches)],
      [_('Largeur de bande typique'), `${fixed(design.bandwidthMhz, 2)} MHz`],
      [_('Tolérance dimensionnelle (±)'), lengthText(design.toleranceMm, inches)],
      [_('Longueur du boom'), `${lengthText(design.boomLengthMm, inches)} (${fixed(design.boomLengthWavelengths, 2)} λ)`],
      [_('Boom à couper'), lengthText(design.boomToCutMm, inches)],
    ]);
  }

  function showTable(design) {
    const inches = design.units === 'inch';
    const spacing = (format) => (e) => (e.spacingMm === null ? '—' : format(e.spacingMm));
    const columns = [[_('Élément'), '', (e) => elementName(e.name)], [_('Coupe'), 'mm', (e) => mmFigure(e.lengthMm)]];
    if (inches) columns.push([_('Coupe'), _('pouces'), (e) => inchFigure(e.lengthMm)]);
    columns.push(
        [_('Électrique'), 'mm', (e) => mmFigure(e.electricalLengthMm)], [_('Position'), 'mm', (e) => mmFigure(e.positionMm)]);
    if (inches) columns.push([_('Position'), _('pouces'), (e) => inchFigure(e.positionMm)]);
    columns.push([_('Espacement'), 'mm', spacing(mmFigure)]);
    if (inches) columns.push([_('Espacement'), _('pouces'), spacing(inchFigure)]);
    if (design.shoulderMm !== null) columns.push([_('Protubérance'), 'mm', (e) => mmFigure(e.protrusionMm)]);

    headRow(table, columns);
    fillRows(table.tBodies[0], design.elements.map((element) => columns.map(([, , value]) => value(element))));
  }

  // The antenna temperature and G/T at the elevation the command took, when it gave them.
  function noiseRows(noise, none) {
    if (!noise) return [];
    return [
      [
        _('Température d\'antenne, élévation {}°', fixed(noise.elevationDeg, 0)), none,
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
      [_('Gain sur le dipôle'), `${fixed(design.gainDbd, 2)} dBd`, `${fixed(solver.gainDbd, 2)} dBd`],
      [
        _('Gain isotrope'), `${fixed(Math.fround(design.gainDbd) + dipoleGainDbi, 2)} dBi`,
        `${fixed(solver.gainDbi, 2)} dBi`
      ],
      [
        _('Faisceau horizontal à −3 dB (plan E)'), `${design.beamWidthHorizontalDeg}°`,
        `${fixed(solver.beamWidthHorizontalDeg, 1)}°`
      ],
      [
        _('Faisceau vertical à −3 dB (plan H)'), `${design.beamWidthVerticalDeg}°`,
        `${fixed(solver.beamWidthVerticalDeg, 1)}°`
      ],
      [_('Avant/arrière à 180°'), none, `${fixed(solver.frontToBackDb, 2)} dB`],
      [_('Avant/arrière, pire lobe'), none, `${fixed(solver.frontToRearDb, 2)} dB`],
      [
        _('Distance de couplage horizontal'), lengthText(design.stackingHorizontalMm, inches),
        lengthText(solver.stackingHorizontalMm, inches)
      ],
      [
        _('Distance de couplage vertical'), lengthText(design.stackingVerticalMm, inches),
        lengthText(solver.stackingVerticalMm, inches)
      ],
      [_('Impédance au câble'), none, impedanceText(solver.feedImpedanceOhm)],
      [_('ROS sur 50 Ω'), none, swrText(solver.swr)],
      ...noiseRows(solver.noise, none),
    ]);
    figuresTable.caption.textContent = _('Estimation et calcul par nec2c à {} MHz', fixed(solver.frequencyMhz, 2));
    fillRows(
        sweepTable.tBodies[0],
        solver.sweep.map(
            (point) =>
                [fixed(point.frequencyMhz, 2), fixed(point.gainDbi, 2), fixed(point.frontToBackDb, 2),
                 fixed(point.frontToRearDb, 2), swrText(point.swr)]));
    labelCells(figuresTable);
    labelCells(sweepTable);
  }

  // The design's warnings in the page's language: the run's own, which come in the JSON's order
  // (the JSON keeps them in French).
  function warningTexts(design, warnings = []) {
    return design.warnings.map((warning, i) => (warnings.length === design.warnings.length ? warnings[i] : warning.message));
  }

  // The measurement's figures and advice as the command's text gives them (its last lines, from
  // the heading the command writes in the page's language), its warning, and the measured and
  // predicted SWR of each point.
  function showMeasurement(design, text, warnings) {
    const measured = design.measured;
    measuredPart.hidden = !measured;
    if (!measured) return;
    const heading = _('\nMesure : {} points de {} à {} MHz\n').split('{}')[0];
    const lines = text.slice(text.lastIndexOf(heading) + 1).trimEnd().split('\n');
    measuredFigures.replaceChildren(...lines.map((line) => cell('li', line)));
    const index = design.warnings.findIndex((w) => w.code === 'measurementUnexplained');
    say(measuredWarning, index >= 0 ? _('Attention : {}', warningTexts(design, warnings)[index]) : '');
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

    show({json: design, svg, warnings}, values, withPattern) {
      say(warningLine, warningTexts(design, warnings).map((warning) => _('Attention : {}', warning)).join(' '));
      showSummary(design);
      showTable(design);
      workshop.show(design);
      showDrawing(svg, drawingTitle(design), drawing);
      designShown(design);
      results.hidden = false;
      solverPart.hidden = !withPattern;
      solverResults.hidden = true;
      return _('Antenne de {} éléments à {} MHz calculée.', design.elementCount, fixed(design.frequencyMhz, 2));
    },

    // The solver's figures as the drawing's --pattern panel gives them, beside the estimate.
    showSolved(design, svg, text, warnings) {
      showSolverFigures(design);
      showMeasurement(design, text, warnings);
      solverResults.hidden = false;
      showDrawing(svg, _('{}, avec les diagrammes et le balayage de nec2c', drawingTitle(design)), drawing);
      const solver = design.solver;
      if (design.measured)
        return _('Calcul par nec2c et mesure faits : gain {} dBi, ROS {}.', fixed(solver.gainDbi, 2), swrText(solver.swr));
      return _('Calcul par nec2c fait : gain {} dBi, ROS {}.', fixed(solver.gainDbi, 2), swrText(solver.swr));
    },
  };
}
