// A Web Worker of the design form (form/solver-pool.js): runs the NEC-2 solver nec2c (nec2c.js and
// nec2c.wasm, built from Debian's source package) on the decks the page posts, one at a time,
// on Emscripten's memory file system, and posts each output back.
'use strict';

importScripts('nec2c.js');

// nec2c keeps its state in globals and ends by exit(): each deck has an instance of its own, made
// from the module the page compiled once and posts with each deck.
async function solve(module, deck) {
  const said = [];
  const nec2c = await createNec2c({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance));
      return {};
    },
    noInitialRun: true,
    quit(status, thrown) {
      throw thrown;
    },
    print: (line) => said.push(line),
    printErr: (line) => said.push(line),
  });
  nec2c.FS.writeFile('deck.nec', deck);
  const status = nec2c.callMain(['-i', 'deck.nec', '-o', 'deck.out']);
  if (status !== 0) throw new Error(`nec2c a fini en erreur (${status}) : ${said.join(' ')}`.trim());
  return nec2c.FS.readFile('deck.out');
}

onmessage = ({data}) => {
  solve(data.module, data.deck).then(
      (output) => postMessage({run: data.run, output}, [output.buffer]),
      (error) => postMessage({run: data.run, error: String(error && error.message || error)}));
};
