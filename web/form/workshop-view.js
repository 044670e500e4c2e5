// The Yagi's workshop figures from its JSON: the cut plan from stock rods, the rods to buy, the
// elements to join, the masses, the balance point and the wind.
import {fillList, fillRows, labelCells} from './render.js';
import {fixed, lengthText} from './units.js';

const byId = (id) => document.getElementById(id);

// `elementName(key)` names an element of the JSON ("director1") as the table does.
export function workshopView(elementName) {
  const cuts = byId('atelier-coupe');
  const figures = byId('atelier-resume');

  return {
    clear() {
      cuts.tBodies[0].replaceChildren();
      figures.replaceChildren();
    },

    show(design) {
      const w = design.workshop;
      const inches = design.units === 'inch';
      const length = (mm) => lengthText(mm, inches);
      const names = (keys) => keys.map(elementName).join(', ');
      cuts.caption.textContent =
          `Plan de coupe, barres de ${length(w.stockLengthMm)}, trait de scie de ${length(w.kerfMm)} par coupe`;
      fillRows(cuts.tBodies[0], w.rods.map((rod, i) => [`Barre ${i + 1}`, names(rod.pieces), length(rod.offcutMm)]));
      labelCells(cuts);
      const rows = [['Barres à acheter', String(w.rodCount)]];
      if (w.joined.length) rows.push(['Plus longs que la barre, à abouter', names(w.joined)]);
      const wall = w.elementWallMm === null ? 'pleins' : `en tube de paroi ${length(w.elementWallMm)}`;
      const boom = `${w.boomShape === 'square' ? 'carré' : 'rond'} de paroi ${length(w.boomWallMm)}`;
      rows.push(
          ['Longueur totale des éléments', length(w.totalElementLengthMm)],
          [`Masse des éléments (${wall})`, `${fixed(w.elementsMassKg, 3)} kg`],
          [`Masse du boom (${boom})`, `${fixed(w.boomMassKg, 3)} kg`], ['Masse totale', `${fixed(w.massKg, 3)} kg`],
          ['Point d\'équilibre, fixation au mât', `${length(w.balanceFromBoomEndMm)} du bout du boom côté réflecteur`],
          ['Surface au vent des éléments', `${fixed(w.windAreaElementsM2, 4)} m²`],
          ['Surface au vent du boom', `${fixed(w.windAreaBoomM2, 4)} m²`],
          [`Charge au vent à ${w.windSpeedKmh} km/h`, `${fixed(w.windLoadN, 1)} N`]);
      fillList(figures, rows);
    },
  };
}
