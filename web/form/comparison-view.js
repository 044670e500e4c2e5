// The comparison's view: a range of counts in a table and on a chart of gain against boom length,
// each count's solver figures filled in as they come. A count, in the table or on the chart,
// opens its design in the Yagi's section.
import {_, currentLanguage} from './i18n.js';
import {cell, headRow, labelCells, showDrawing} from './render.js';
import {fixed, impedanceText, swrText} from './units.js';

// The columns' names and units, in the page's language.
const estimateColumns = () => [
  [_('Éléments'), ''], [_('Boom'), 'mm'], [_('Boom'), 'λ'], [_('Gain'), 'dBd'], [_('Faisceau H'), '°'],
  [_('Faisceau V'), '°'], [_('Couplage H'), 'mm'], [_('Couplage V'), 'mm']
];
const solverColumns = () => [
  [_('Gain nec2c'), 'dBi'], [_('Avant/arrière nec2c'), 'dB'], [_('Impédance'), 'Ω'], [_('ROS'), _('sur 50 Ω')],
  [_('ROS le pire'), _('sur la bande')], [_('G/T nec2c'), 'dB/K']
];
const estimateColumnCount = 8;
const solverColumnCount = 6;
const svgNamespace = 'http://www.w3.org/2000/svg';
const targetCssPixels = 44;  // the least a finger hits

function solverCells(solver) {
  return [
    fixed(solver.gainDbi, 2), fixed(solver.frontToBackDb, 2), impedanceText(solver.feedImpedanceOhm),
    swrText(solver.swr), swrText(solver.worstSwr), solver.noise ? fixed(solver.noise.gOverTDb, 2) : '—'
  ];
}

// The counts and the frequency compared, as their sentence gives them.
const comparedFigures = (comparison) =>
    [comparison.designs[0].elementCount, comparison.designs.at(-1).elementCount, fixed(comparison.frequencyMhz, 2)];

// A refused count in the page's language: the JSON's French sentence, or in another language
// what its code names.
function refusalText(design) {
  if (currentLanguage() === 'fr') return design.refusal;
  const reasons = {
    frequencyOutOfRange: _('fréquence hors des bandes du programme'),
    tooManyElements: _('trop d\'éléments'),
    elementCountNotWhole: _('nombre d\'éléments refusé'),
    notPositive: _('diamètre nul ou négatif'),
    elementTooThick: _('éléments trop épais pour la méthode'),
    directorNotPositive: _('éléments si épais qu\'un directeur n\'aurait plus de longueur'),
    boomDiameterTooLarge: _('boom trop gros'),
    boomWiderThanElements: _('boom plus large que le plus court des éléments n\'est long'),
    boomTooThickForCorrection: _('boom trop gros pour la correction de ce montage'),
    boomTooLong: _('boom trop long pour cette méthode'),
    negativeShoulder: _('épaulement négatif'),
    protrusionNotPositive: _('épaulement si long qu\'un élément ne dépasserait plus du manchon'),
  };
  return reasons[design.refusalCode] || design.refusal;
}

function countRow(design, columns, withSolver) {
  const row = document.createElement('tr');
  row.dataset.count = design.elementCount;
  const count = cell('th', '');
  count.scope = 'row';
  row.append(count);
  if ('refusal' in design) {
    count.textContent = design.elementCount;
    const refusal = cell('td', refusalText(design), 'refus-ligne');
    refusal.colSpan = columns.length - 1;
    row.append(refusal);
    return row;
  }
  const open = cell('button', String(design.elementCount), 'compte');
  open.type = 'button';
  open.dataset.count = design.elementCount;
  open.setAttribute('aria-describedby', 'compare-ouvrir');
  count.append(open);
  const figures = [
    fixed(design.boomLengthMm, 2), fixed(design.boomLengthWavelengths, 2), fixed(design.gainDbd, 2),
    String(design.beamWidthHorizontalDeg), String(design.beamWidthVerticalDeg), fixed(design.stackingHorizontalMm, 2),
    fixed(design.stackingVerticalMm, 2)
  ];
  if (withSolver) figures.push(...(design.solver ? solverCells(design.solver) : Array(solverColumnCount).fill('…')));
  for (const figure of figures) row.append(cell('td', figure, 'nombre'));
  return row;
}

// A target over a point of the chart, the size of its mark, that opens its count.
function pointTarget(point, label) {
  const circle = point.tagName === 'circle';
  const target = document.createElementNS(svgNamespace, 'circle');
  target.setAttribute(
      'cx',
      circle ? point.getAttribute('cx') : Number(point.getAttribute('x')) + Number(point.getAttribute('width')) / 2);
  target.setAttribute(
      'cy',
      circle ? point.getAttribute('cy') : Number(point.getAttribute('y')) + Number(point.getAttribute('height')) / 2);
  target.classList.add('cible');
  target.setAttribute('r', '2');
  target.setAttribute('fill', 'transparent');
  target.setAttribute('stroke', 'none');
  const title = document.createElementNS(svgNamespace, 'title');
  title.textContent = _('Ouvrir l\'antenne de {} éléments', label);
  target.append(title);
  return target;
}

// A zone under the points, as far as a finger reaches around them, that opens the nearest; and
// each row of the chart's table a target as wide as the row. Once the drawing is laid out.
function addTargetAreas(svg) {
  const targets = [...svg.querySelectorAll('.cible')];
  if (svg.getBoundingClientRect().width === 0 || targets.length === 0 || svg.querySelector('.cible-zone')) return;
  const boxes = targets.map((target) => target.getBBox());
  const left = Math.min(...boxes.map((b) => b.x));
  const top = Math.min(...boxes.map((b) => b.y));
  const reach = (targetCssPixels / 2) * (svg.viewBox.baseVal.width / svg.getBoundingClientRect().width);
  const zone = document.createElementNS(svgNamespace, 'rect');
  zone.classList.add('cible-zone', 'ouvrable');
  zone.setAttribute('x', String(left - reach));
  zone.setAttribute('y', String(top - reach));
  zone.setAttribute('width', String(Math.max(...boxes.map((b) => b.x + b.width)) - left + 2 * reach));
  zone.setAttribute('height', String(Math.max(...boxes.map((b) => b.y + b.height)) - top + 2 * reach));
  zone.setAttribute('fill', 'transparent');
  const firstPoint = svg.querySelector('.estimate-point');
  firstPoint.parentNode.insertBefore(zone, firstPoint);
  for (const row of svg.querySelectorAll('.table-row.ouvrable')) {
    if (row.querySelector('.cible-ligne')) continue;
    const box = row.getBBox();
    const area = document.createElementNS(svgNamespace, 'rect');
    area.classList.add('cible-ligne');
    for (const [name, value] of [['x', box.x], ['y', box.y], ['width', box.width], ['height', box.height]])
      area.setAttribute(name, String(value));
    area.setAttribute('fill', 'transparent');
    row.prepend(area);
  }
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
      const count = labels[i].textContent.trim();
      const target = pointTarget(point, count);
      mark(target, count);
      point.after(target);
    });
  }
  for (const row of svg.querySelectorAll('.table-row')) {
    const first = row.querySelector('text');
    if (first) mark(row, first.textContent.trim());
  }
  new ResizeObserver(() => addTargetAreas(svg)).observe(svg);
}

// The count of the point whose centre is nearest the click, within a finger's reach; null if none.
function nearestCount(chart, event) {
  let nearest = null;
  let nearestDistance = targetCssPixels / 2;
  for (const target of chart.querySelectorAll('.cible')) {
    const box = target.getBoundingClientRect();
    const distance = Math.hypot(box.x + box.width / 2 - event.clientX, box.y + box.height / 2 - event.clientY);
    if (distance < nearestDistance) {
      nearest = target;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest.dataset.count : null;
}

// `open(count)` opens a count's design.
export function comparisonView(open) {
  const results = document.getElementById('compare-resultats');
  const table = document.getElementById('compare-tableau');
  const chart = document.getElementById('compare-graphique');
  const warningLine = document.getElementById('compare-avertissement');

  // The points' targets overlap where the points are close: a touch opens the nearest point.
  chart.addEventListener('click', (event) => {
    const target = event.target.closest('[data-count], .cible-zone');
    if (!target || !target.closest('svg')) return;
    const count = target.classList.contains('cible-zone') ? nearestCount(chart, event) : target.dataset.count;
    if (count) open(count);
  });
  // The whole row of a count with a design opens it.
  table.addEventListener('click', (event) => {
    const row = event.target.closest('tr[data-count]');
    if (row && row.querySelector('button.compte')) open(row.dataset.count);
  });

  function showChart(comparison, svg, withSolver) {
    const title = withSolver ?
        _('Gain selon la longueur du boom de {} à {} éléments à {} MHz, estimé et calculé par nec2c',
          ...comparedFigures(comparison)) :
        _('Gain selon la longueur du boom de {} à {} éléments à {} MHz, estimé', ...comparedFigures(comparison));
    markChartCounts(showDrawing(svg, title, chart));
  }

  // A count's row filled with the solver's figures of its design.
  function showCountSolver(count, solver) {
    const row = table.tBodies[0].querySelector(`tr[data-count="${count}"]`);
    if (!row) return;
    solverCells(solver).forEach((text, i) => {
      row.cells[estimateColumnCount + i].textContent = text;
    });
  }

  return {
    showCountSolver,

    // The counts shown with a design (those the command did not refuse).
    countsShown:
        () => [...table.tBodies[0].querySelectorAll('button[data-count]')].map((button) => button.dataset.count),

    clear() {
      results.hidden = true;
    },

    show({json: comparison, svg}, values, withSolver) {
      const columns = withSolver ? estimateColumns().concat(solverColumns()) : estimateColumns();
      headRow(table, columns);
      table.tBodies[0].replaceChildren(...comparison.designs.map((design) => countRow(design, columns, withSolver)));
      labelCells(table);
      const warnings = new Set(comparison.designs.flatMap((design) => (design.warnings || []).map((w) => w.message)));
      warningLine.textContent = [...warnings].map((warning) => _('Attention : {}', warning)).join(' ');
      showChart(comparison, svg, false);
      results.hidden = false;
      return _('Comparaison de {} à {} éléments à {} MHz faite.', ...comparedFigures(comparison));
    },

    showSolved(comparison, svg) {
      const solved = comparison.designs.filter((design) => design.solver);
      for (const design of solved) showCountSolver(design.elementCount, design.solver);
      showChart(comparison, svg, true);
      return _('Calcul par nec2c fait pour {} antennes.', solved.length);
    },
  };
}
