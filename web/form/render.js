// What every view draws with: live text, lists, table cells and the program's SVG.
import {offerFullView} from './full-view.js';

// A live region's text is set only when it changes, so that it is announced once.
export function say(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

export function cell(tag, text, className) {
  const c = document.createElement(tag);
  c.textContent = text;
  if (className) c.className = className;
  return c;
}

// A term and its value per row.
export function fillList(list, rows) {
  list.replaceChildren(...rows.flatMap(([term, value]) => [cell('dt', term), cell('dd', value)]));
}

// The column's name over its unit, on two lines, so that the columns stay narrow.
export function headCell(title, unit) {
  const th = cell('th', title);
  th.scope = 'col';
  if (unit) th.append(document.createElement('br'), cell('span', unit, 'unite'));
  return th;
}

export function headRow(table, columns) {
  const head = document.createElement('tr');
  for (const [title, unit] of columns) head.append(headCell(title, unit));
  table.tHead.replaceChildren(head);
}

// Rows whose first value names the row, the others figures.
export function fillRows(body, rows) {
  body.replaceChildren(...rows.map((values) => {
    const row = document.createElement('tr');
    values.forEach((value, i) => {
      const c = cell(i === 0 ? 'th' : 'td', value, i === 0 ? '' : 'nombre');
      if (i === 0) c.scope = 'row';
      row.append(c);
    });
    return row;
  }));
}

// The program's SVG, inline. Its <style> element stays out (the page's policy allows no inline
// style; calcul.css gives the same rule). The HTML parser of a template reads it three times
// faster than an XML parser, and nothing in a template runs.
export function showDrawing(svgText, title, box) {
  const template = document.createElement('template');
  template.innerHTML = svgText.replace(/<\?xml[^>]*>/, '').replace(/<style>[^<]*<\/style>/g, '');
  const svg = template.content.querySelector('svg');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', title);
  box.replaceChildren(svg);
  offerFullView(box, svg);
  return svg;
}

// A header cell's name and unit as one label ("Gain (dBi)").
function headLabel(th) {
  const unit = th.querySelector('.unite');
  const name = [...th.childNodes].filter((node) => node !== unit).map((node) => node.textContent).join('');
  return unit ? `${name.trim()} (${unit.textContent})` : name.trim();
}

// Each figure's column name beside it, for the stacked rows of a narrow screen (calcul.css).
export function labelCells(table) {
  const head = table.tHead && table.tHead.rows[0];
  if (!head) return;
  const labels = [...head.cells].map((c) => (c.tagName === 'TH' ? headLabel(c) : ''));
  for (const row of table.tBodies[0].rows)
    for (const c of row.cells)
      if (c.colSpan === 1 && labels[c.cellIndex]) c.dataset.label = labels[c.cellIndex];
}
