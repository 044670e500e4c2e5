// The array's view: two or four Yagis, their harness of cables and quarter-wave divider, the
// drawing, and with the solver the array's gain and its scan of the distance.
import {_} from './i18n.js';
import {fillList, fillRows, labelCells, showDrawing} from './render.js';
import {fixed, lengthText, typedLength} from './units.js';

const defaultDividerInnerMm = 12;
const layoutNames = {
  horizontal: () => _('côte à côte, le long des éléments'),
  vertical: () => _('l\'une au-dessus de l\'autre'),
  square: () => _('en carré')
};
const byId = (id) => document.getElementById(id);

const quarterWaves = (count) => (count === 1 ? _('{} quart d\'onde', count) : _('{} quarts d\'onde', count));

function arrayTitle(array) {
  return _('Plan du groupement de {} antennes de {} éléments à {} MHz', array.count, array.elementCount,
           fixed(array.frequencyMhz, 2));
}

export function arrayView() {
  const results = byId('stack-resultats');
  const summary = byId('stack-resume');
  const drawing = byId('stack-plan');
  const solverPart = byId('stack-solveur');
  const solverResults = byId('stack-solveur-resultats');
  const figures = byId('stack-figures');
  const scan = byId('stack-balayage');

  return {
    clear() {
      results.hidden = true;
    },

    // The default distances shown in their fields: the design's stacking distances, in its unit.
    showDefaults(design) {
      const inches = Boolean(design) && design.units === 'inch';
      byId('stack.distance-horizontal').placeholder = design ? typedLength(design.stackingHorizontalMm, inches) : '';
      byId('stack.distance-vertical').placeholder = design ? typedLength(design.stackingVerticalMm, inches) : '';
      byId('stack.divider-inner').placeholder =
          inches ? typedLength(defaultDividerInnerMm, true) : String(defaultDividerInnerMm);
    },

    show({json: array, svg}, values, withSolver) {
      const length = (mm) => lengthText(mm, array.yagi.units === 'inch');
      const harness = array.harness;
      const rows =
          [[_('Disposition'), _('{} antennes de {} éléments, {}', array.count, array.elementCount, layoutNames[array.layout]())]];
      if (array.distanceHorizontalMm !== null)
        rows.push([_('Distance horizontale entre booms'), length(array.distanceHorizontalMm)]);
      if (array.distanceVerticalMm !== null)
        rows.push([_('Distance verticale entre booms'), length(array.distanceVerticalMm)]);
      rows.push(
          [_('Impédance des câbles'), `${array.lineImpedanceOhm} Ω`],
          [_('Coefficient de vélocité'), String(array.velocityFactor)],
          [
            _('Longueur de chaque câble'),
            `${length(harness.lineLengthMm)}, ${_('soit {} dans le câble', quarterWaves(harness.lineQuarterWaves))} ` +
                _('(il faut {} jusqu\'au coupleur)', length(harness.reachMm))
          ],
          [_('Impédance du coupleur quart d\'onde'), `${fixed(harness.dividerImpedanceOhm, 2)} Ω`],
          [_('Longueur du coupleur'), length(harness.dividerLengthMm)],
          [_('Conducteur central rond'), length(harness.dividerInnerMm)],
          [_('Tube extérieur rond, diamètre intérieur'), length(harness.dividerRoundOuterMm)],
          [_('ou tube carré, côté intérieur'), length(harness.dividerSquareOuterMm)],
          [
            _('Câble de descente de 50 Ω'),
            _('à un bout du coupleur ; les {} câbles des antennes, réunis, à l\'autre bout', array.count)
          ]);
      fillList(summary, rows);
      showDrawing(svg, arrayTitle(array), drawing);
      solverPart.hidden = !withSolver;
      solverResults.hidden = true;
      results.hidden = false;
      return _('Groupement de {} antennes de {} éléments à {} MHz calculé.', array.count, array.elementCount,
               fixed(array.frequencyMhz, 2));
    },

    showSolved(array, svg) {
      const solver = array.solver;
      const inches = array.yagi.units === 'inch';
      fillRows(figures.tBodies[0], [
        [_('Gain du groupement'), `${fixed(solver.gainDbi, 2)} dBi`],
        [_('Gain d\'une antenne seule'), `${fixed(solver.singleGainDbi, 2)} dBi`],
        [_('Gain de groupement'), `${fixed(solver.stackingGainDb, 2)} dB`],
        [_('Faisceau à −3 dB, plan E'), `${fixed(solver.beamWidthEDeg, 1)}°`],
        [_('Faisceau à −3 dB, plan H'), `${fixed(solver.beamWidthHDeg, 1)}°`],
        [_('Lobe secondaire le plus fort'), _('{} dB sous le lobe principal', fixed(solver.sideLobeDb, 2))],
        ...(solver.noise && solver.singleNoise ? [
          [_('Température du groupement'), `${fixed(solver.noise.antennaTemperatureK, 1)} K`],
          [_('G/T du groupement'), `${fixed(solver.noise.gOverTDb, 2)} dB/K`],
          [_('Température d\'une antenne seule'), `${fixed(solver.singleNoise.antennaTemperatureK, 1)} K`],
          [_('G/T d\'une antenne seule'), `${fixed(solver.singleNoise.gOverTDb, 2)} dB/K`],
        ] : []),
      ]);
      fillRows(
          scan.tBodies[0],
          solver.scan.map(
              (point) =>
                  [lengthText(point.distanceMm, inches),
                   point.plane === 'vertical' ? _('l\'un au-dessus de l\'autre') : _('le long des éléments'),
                   fixed(point.gainDbi, 2), fixed(point.sideLobeDb, 2)]));
      labelCells(scan);
      solverResults.hidden = false;
      showDrawing(svg, _('{}, avec les diagrammes et le balayage de nec2c', arrayTitle(array)), drawing);
      return _('Calcul par nec2c fait : gain de groupement {} dB.', fixed(solver.stackingGainDb, 2));
    },
  };
}
