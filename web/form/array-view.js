// The array's view: two or four Yagis, their harness of cables and quarter-wave divider, the
// drawing, and with the solver the array's gain and its scan of the distance.
import {fillList, fillRows, labelCells, showDrawing} from './render.js';
import {fixed, lengthText, typedLength} from './units.js';

const defaultDividerInnerMm = 12;
const layoutNames = {
  horizontal: 'côte à côte, le long des éléments',
  vertical: 'l\'une au-dessus de l\'autre',
  square: 'en carré'
};
const byId = (id) => document.getElementById(id);

function arrayTitle(array) {
  return `Plan du groupement de ${array.count} antennes de ${array.elementCount} éléments à ` +
      `${fixed(array.frequencyMhz, 2)} MHz`;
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
          [['Disposition', `${array.count} antennes de ${array.elementCount} éléments, ${layoutNames[array.layout]}`]];
      if (array.distanceHorizontalMm !== null)
        rows.push(['Distance horizontale entre booms', length(array.distanceHorizontalMm)]);
      if (array.distanceVerticalMm !== null)
        rows.push(['Distance verticale entre booms', length(array.distanceVerticalMm)]);
      rows.push(
          ['Impédance des câbles', `${array.lineImpedanceOhm} Ω`],
          ['Coefficient de vélocité', String(array.velocityFactor)],
          [
            'Longueur de chaque câble',
            `${length(harness.lineLengthMm)}, soit ${harness.lineQuarterWaves} quarts d'onde`
          ],
          ['Impédance du coupleur quart d\'onde', `${fixed(harness.dividerImpedanceOhm, 2)} Ω`],
          ['Longueur du coupleur', length(harness.dividerLengthMm)],
          ['Conducteur central rond', length(harness.dividerInnerMm)],
          ['Tube extérieur rond, diamètre intérieur', length(harness.dividerRoundOuterMm)],
          ['ou tube carré, côté intérieur', length(harness.dividerSquareOuterMm)]);
      fillList(summary, rows);
      showDrawing(svg, arrayTitle(array), drawing);
      solverPart.hidden = !withSolver;
      solverResults.hidden = true;
      results.hidden = false;
      return `Groupement de ${array.count} antennes de ${array.elementCount} éléments à ` +
          `${fixed(array.frequencyMhz, 2)} MHz calculé.`;
    },

    showSolved(array, svg) {
      const solver = array.solver;
      const inches = array.yagi.units === 'inch';
      fillRows(figures.tBodies[0], [
        ['Gain du groupement', `${fixed(solver.gainDbi, 2)} dBi`],
        ['Gain d\'une antenne seule', `${fixed(solver.singleGainDbi, 2)} dBi`],
        ['Gain de groupement', `${fixed(solver.stackingGainDb, 2)} dB`],
        ['Faisceau à −3 dB, plan E', `${fixed(solver.beamWidthEDeg, 1)}°`],
        ['Faisceau à −3 dB, plan H', `${fixed(solver.beamWidthHDeg, 1)}°`],
        ['Lobe secondaire le plus fort', `${fixed(solver.sideLobeDb, 2)} dB sous le lobe principal`],
        ...(solver.noise && solver.singleNoise ? [
          ['Température du groupement', `${fixed(solver.noise.antennaTemperatureK, 1)} K`],
          ['G/T du groupement', `${fixed(solver.noise.gOverTDb, 2)} dB/K`],
          ['Température d\'une antenne seule', `${fixed(solver.singleNoise.antennaTemperatureK, 1)} K`],
          ['G/T d\'une antenne seule', `${fixed(solver.singleNoise.gOverTDb, 2)} dB/K`],
        ] : []),
      ]);
      fillRows(
          scan.tBodies[0],
          solver.scan.map(
              (point) =>
                  [lengthText(point.distanceMm, inches),
                   point.plane === 'vertical' ? 'l\'un au-dessus de l\'autre' : 'le long des éléments',
                   fixed(point.gainDbi, 2), fixed(point.sideLobeDb, 2)]));
      labelCells(scan);
      solverResults.hidden = false;
      showDrawing(svg, `${arrayTitle(array)}, avec les diagrammes et le balayage de nec2c`, drawing);
      return `Calcul par nec2c fait : gain de groupement ${fixed(solver.stackingGainDb, 2)} dB.`;
    },
  };
}
