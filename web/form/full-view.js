// A drawing at its own size in a view of its own, over the page: panned by scrolling or dragging,
// pinched to zoom, closed by its button or Escape. On a phone the page's drawing is a fifth of
// that size, its text too small to read.
import {_} from './i18n.js';

const view = document.getElementById('vue-plan');
const frame = document.getElementById('vue-plan-cadre');
const heading = document.getElementById('vue-plan-titre');
let opener = null;

document.getElementById('vue-plan-fermer').addEventListener('click', () => view.close());
view.addEventListener('close', () => {
  frame.replaceChildren();
  if (opener) opener.focus();
});

function open(svg, button) {
  const copy = svg.cloneNode(true);
  copy.removeAttribute('aria-label');
  heading.textContent = svg.getAttribute('aria-label');
  frame.replaceChildren(copy);
  opener = button;
  view.showModal();
  frame.focus();
}

// A button before the drawing in its box, that opens it at its size.
export function offerFullView(box, svg) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'agrandir';
  button.textContent = _('Voir en grand');
  button.addEventListener('click', () => open(svg, button));
  box.prepend(button);
}
