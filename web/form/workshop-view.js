// The Yagi's workshop figures from its JSON: the cut plan from stock rods, the rods to buy, the
// elements to join, the masses, the balance point and the wind.
import {_} from './i18n.js';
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
      cuts.caption.textContent = _('Plan de coupe, barres de {}, trait de scie de {} par coupe', length(w.stockLengthMm),
                                   length(w.kerfMm));
      fillRows(cuts.tBodies[0], w.rods.map((rod, i) => [_('Barre {}', i + 1), names(rod.pieces), length(rod.offcutMm)]));
      labelCells(cuts);
      const rows = [[_('Barres à acheter'), String(w.rodCount)]];
      if (w.joined.length) rows.push([_('Plus longs que la barre, à abouter'), names(w.joined)]);
      const wall = w.elementWallMm === null ? _('pleins') : _('en tube de paroi {}', length(w.elementWallMm));
      const boomWall = length(w.boomWallMm);
      const boom = w.boomShape === 'square' ? _('carré de paroi {}', boomWall) : _('rond de paroi {}', boomWall);
      rows.push(
          [_('Longueur totale des éléments'), length(w.totalElementLengthMm)],
          [_('Masse des éléments ({})', wall), `${fixed(w.elementsMassKg, 3)} kg`],
          [_('Masse du boom ({})', boom), `${fixed(w.boomMassKg, 3)} kg`], [_('Masse totale'), `${fixed(w.massKg, 3)} kg`],
          [_('Point d\'équilibre, fixation au mât'),
           _('{} du bout du boom côté réflecteur', length(w.balanceFromBoomEndMm))],
          [_('Surface au vent des éléments'), `${fixed(w.windAreaElementsM2, 4)} m²`],
          [_('Surface au vent du boom'), `${fixed(w.windAreaBoomM2, 4)} m²`],
          [_('Charge au vent à {} km/h', w.windSpeedKmh), `${fixed(w.windLoadN, 1)} N`]);
      fillList(figures, rows);
    },
  };
}
