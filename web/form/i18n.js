// The page's language: French, its source, or one of the catalogs built from po/*.po
// (form/messages.js). Chosen by the link's lang=, else the one last switched to, else the first
// of the browser's languages the page speaks; French by default. The page's own texts carry
// data-i18n (their text is the French message; data-i18n="title aria-label" names attributes
// whose values are); texts built by the scripts pass through _().
import catalogs from './messages.js';

const sourceLanguage = 'fr';
const storageKey = 'yagoplan-language';
let language = sourceLanguage;

export const currentLanguage = () => language;
// The language as the link carries it: none for French.
export const linkedLanguage = () => (language === sourceLanguage ? '' : language);
export const knownLanguages = () => [sourceLanguage, ...Object.keys(catalogs)];

// "{}" filled by the values in order, "{0}", "{1}" by their number.
export function fill(pattern, values) {
  let next = 0;
  return pattern.replace(/\{(\d*)\}/g, (_, index) => String(values[index === '' ? next++ : Number(index)]));
}

// The message in the page's language, filled by the values.
export function _(message, ...values) {
  const translated = (language !== sourceLanguage && catalogs[language][message]) || message;
  return values.length > 0 ? fill(translated, values) : translated;
}

// A language's own name: its catalog's translation of the source's own name.
function ownName(code) {
  const before = language;
  language = code;
  const name = _('Français');
  language = before;
  return name;
}

function remembered() {
  try {
    return localStorage.getItem(storageKey);
  } catch {
    return null;  // storage refused (private browsing)
  }
}

function remember(code) {
  try {
    localStorage.setItem(storageKey, code);
  } catch {
    // the choice lasts as long as the page
  }
}

function fromBrowser() {
  for (const tag of navigator.languages || [navigator.language || '']) {
    const code = tag.toLowerCase().split('-')[0];
    if (knownLanguages().includes(code)) return code;
  }
  return sourceLanguage;
}

function firstLanguage() {
  const linked = new URLSearchParams(location.search).get('lang');
  for (const code of [linked, remembered()])
    if (knownLanguages().includes(code)) return code;
  return fromBrowser();
}

// The texts as written in the page (whitespace collapsed, as the catalog has them) and as last
// shown: a text the scripts have replaced since is theirs and left alone.
const sources = new Map();

function sourceOf(element) {
  if (!sources.has(element)) {
    const texts = {};
    for (const name of element.dataset.i18n.split(/\s+/).filter(Boolean))
      if (element.hasAttribute(name)) texts[name] = element.getAttribute(name);
    if (element.dataset.i18n === '') {
      const [, before, text, after] = /^(\s*)([\s\S]*?)(\s*)$/.exec(element.textContent);
      texts[''] = {before, text: text.replace(/\s+/g, ' '), after, shown: element.textContent};
    }
    sources.set(element, texts);
  }
  return sources.get(element);
}

function translatePage(root) {
  for (const element of root.querySelectorAll('[data-i18n]')) {
    for (const [name, value] of Object.entries(sourceOf(element))) {
      if (name !== '') {
        element.setAttribute(name, _(value));
      } else if (element.textContent === value.shown) {
        value.shown = value.before + _(value.text) + value.after;
        element.textContent = value.shown;
      }
    }
  }
}

let switched = () => {};
const switchBox = () => document.getElementById('langue');

function showSwitch() {
  for (const button of switchBox().querySelectorAll('button'))
    button.setAttribute('aria-pressed', String(button.dataset.language === language));
}

// The language in use from now on: the page's texts, <html lang>, the switch; `switched()` then
// renders what the scripts show.
export function useLanguage(code) {
  language = knownLanguages().includes(code) ? code : sourceLanguage;
  document.documentElement.lang = language;
  translatePage(document);
  for (const template of document.querySelectorAll('template')) translatePage(template.content);
  showSwitch();
  switched();
}

// The switch, each language named in its own; `onSwitch()` follows a change. Returns the
// language the page starts in.
export function startLanguage(onSwitch) {
  const box = switchBox();
  for (const code of knownLanguages()) {
    const button = document.createElement('button');
    button.type = 'button';
    button.lang = code;
    button.dataset.language = code;
    button.textContent = ownName(code);
    box.append(button);
  }
  box.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-language]');
    if (!button || button.dataset.language === language) return;
    remember(button.dataset.language);
    useLanguage(button.dataset.language);
  });
  useLanguage(firstLanguage());
  switched = onSwitch;
  return language;
}
