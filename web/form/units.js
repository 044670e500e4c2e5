// Numbers as the program prints them, and the lengths typed in the design's unit.
import {_} from './i18n.js';

const millimetreDigits = 2;
const inchDigits = 3;
const mmPerInch = 25.4;
const inchPerMm = Math.fround(0.03937);  // as the program converts a length for showing

// A figure as the program prints it: the single-precision value rounded half away from zero.
export const fixed = (value, digits) => Math.fround(value).toFixed(digits);
export const inchesOf = (mm) => Math.fround(Math.fround(mm) * inchPerMm);
export const mmFigure = (mm) => fixed(mm, millimetreDigits);
export const inchFigure = (mm) => fixed(inchesOf(mm), inchDigits);

export function lengthText(mm, inches) {
  const text = `${mmFigure(mm)} mm`;
  return inches ? _('{} = {} pouces', text, inchFigure(mm)) : text;
}

// A length as it would be typed in the design's unit ("12", "0.472").
export const typedLength = (mm, inches) => (inches ? inchFigure(mm) : mmFigure(mm));

// An SWR, infinite when the JSON has none; an impedance as R ± jX.
export const swrText = (value) => (typeof value === 'number' ? fixed(value, 2) : _('infini'));
export const impedanceText = (z) =>
    `${fixed(z.real, 1)} ${z.imaginary < 0 ? '-' : '+'} j${fixed(Math.abs(z.imaginary), 1)} Ω`;

// The lengths already typed follow a change of unit.
export function convertLengths(boxes, units) {
  const toInches = units === 'inch';
  for (const box of boxes) {
    const value = Number(box.value.trim().replace(/,/g, '.'));
    if (box.value.trim() === '' || !Number.isFinite(value)) continue;
    const converted = toInches ? value / mmPerInch : value * mmPerInch;
    box.value = String(Number(converted.toFixed(toInches ? inchDigits : millimetreDigits)));
  }
}
