"""The pages' own accessibility checks, run in the browser: language and title, one main
landmark, headings in order, unique ids, every field labelled, every control and focusable
region named, references that lead somewhere, the contrast of the text against what is behind
it, and a visible mark on whatever has the keyboard's focus.
"""

AUDIT = r"""
const problems = [];
const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const nameOf = (e) => {
  if (e.getAttribute('aria-label')) return e.getAttribute('aria-label').trim();
  const by = e.getAttribute('aria-labelledby');
  if (by) return by.split(/\s+/).map((id) => (document.getElementById(id) || {}).textContent || '').join(' ').trim();
  if (e.labels && e.labels.length) return [...e.labels].map((l) => l.textContent).join(' ').trim();
  return (e.textContent || '').trim();
};
const describe = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + (e.name ? `[name=${e.name}]` : '');
if (document.documentElement.lang !== 'fr') problems.push('lang is not fr');
if (!document.title.trim()) problems.push('no title');
if (document.querySelectorAll('main').length !== 1) problems.push('not exactly one main');
if (document.querySelectorAll('h1').length !== 1) problems.push('not exactly one h1');
let level = 0;
for (const h of document.querySelectorAll('h1, h2, h3, h4, h5, h6')) {
  const next = Number(h.tagName[1]);
  if (next > level + 1) problems.push(`heading ${h.tagName} after h${level}: ${h.textContent}`);
  level = next;
}
const ids = [...document.querySelectorAll('[id]')].map((e) => e.id);
for (const id of ids) if (ids.indexOf(id) !== ids.lastIndexOf(id)) problems.push(`id ${id} twice`);
for (const e of document.querySelectorAll('[aria-describedby], [aria-labelledby], label[for]')) {
  const refs = (e.getAttribute('aria-describedby') || '') + ' ' + (e.getAttribute('aria-labelledby') || '') + ' ' +
               (e.getAttribute('for') || '');
  for (const id of refs.split(/\s+/).filter(Boolean))
    if (!document.getElementById(id)) problems.push(`${describe(e)} refers to a missing ${id}`);
}
for (const e of document.querySelectorAll('input, select, textarea'))
  if (visible(e) && !nameOf(e)) problems.push(`${describe(e)} has no label`);
for (const e of document.querySelectorAll('button, a[href], [tabindex="0"], svg[role="img"]'))
  if (visible(e) && !nameOf(e)) problems.push(`${describe(e)} has no name`);
for (const e of document.querySelectorAll('[tabindex="0"]'))
  if (visible(e) && !e.getAttribute('role') && e.tagName !== 'PRE' && e.tagName !== 'CANVAS')
    problems.push(`${describe(e)} is focusable without a role`);

// Contrast, WCAG's: 4.5 for text, 3 for large text (24 px, or bold from 18.7 px).
const channels = (colour) => (colour.match(/[\d.]+/g) || []).map(Number);
const luminance = ([r, g, b]) => [r, g, b].map((c) => {
  c /= 255;
  return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
const backgroundOf = (e) => {
  for (let at = e; at; at = at.parentElement) {
    const c = channels(getComputedStyle(at).backgroundColor);
    if (c.length === 3 || (c.length === 4 && c[3] > 0)) return c.slice(0, 3);
  }
  return [255, 255, 255];
};
if (arguments[0]) {
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const checked = new Set();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const e = node.parentElement;
    if (!node.textContent.trim() || checked.has(e) || !visible(e) || e.closest('svg')) continue;
    checked.add(e);
    const style = getComputedStyle(e);
    const [a, b] = [luminance(channels(style.color).slice(0, 3)), luminance(backgroundOf(e))];
    const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    const size = parseFloat(style.fontSize);
    const large = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700);
    if (ratio < (large ? 3 : 4.5)) problems.push(`contrast ${ratio.toFixed(2)} of ${describe(e)}: ${node.textContent.trim().slice(0, 30)}`);
  }
}
return problems;
"""

# The focused element and whether it shows a mark (an outline or a ring of its own).
FOCUSED = r"""
const e = document.activeElement;
const style = getComputedStyle(e);
const marked = (style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0) || style.boxShadow !== 'none';
return [e.id || e.getAttribute('name') || e.getAttribute('href') || e.tagName.toLowerCase(), marked];
"""


def audit(driver, contrast=True):
    """The problems the checks find in the page as it stands (an empty list when none)."""
    return driver.execute_script(AUDIT, contrast)


def focus_order(driver, presses, key):
    """What has the focus after each of `presses` presses of `key` (Tab, or Shift+Tab as a
    selenium key sequence), with whether it shows a focus mark."""
    from selenium.webdriver.common.action_chains import ActionChains
    order = []
    for _ in range(presses):
        ActionChains(driver).send_keys(key).perform()
        order.append(tuple(driver.execute_script(FOCUSED)))
    return order
