// A feed calculator's view (folded dipole, balun, T-match): the command line's text under its
// fields, with its downloads.
export function calculatorView(calculator) {
  calculator.after(document.getElementById('resultats-calculateur').content.cloneNode(true));
  const state = calculator.nextElementSibling;
  const output = state.nextElementSibling;
  const text = output.querySelector('pre');
  text.setAttribute('aria-label', `Résultats : ${calculator.closest('section').querySelector('h2').textContent}`);
  return {
    state,
    downloads: output.querySelector('.telechargements'),

    clear() {
      output.hidden = true;
    },

    show({text: result}, values) {
      text.textContent = result;
      output.hidden = false;
      return `Calcul fait pour ${values.get('frequency')} MHz.`;
    },
  };
}
