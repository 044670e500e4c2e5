// The solver pool: nec2c in Web Workers (solver-worker.js), shared by every section. nec2c.wasm is
// compiled once; each deck runs in an instance of its own. The decks wait in one queue by rank
// (the Yagi's before the array's, the array's before the comparison's), and a computation given
// up leaves the queue and stops its runs.
import {isPending, runSolved} from './bridge.js';

// As many solver runs at once as the machine has processors, up to a design's decks (its centre
// frequency with its two cuts, and four more frequencies).
export const solverRuns = Math.min(5, Math.max(1, navigator.hardwareConcurrency || 1));

let compiled = null;
const idleWorkers = [];
const runningDecks = new Map();  // worker → its deck's task
const queuedDecks = [];

function compiledSolver() {
  if (!compiled) {
    compiled = WebAssembly.compileStreaming(fetch('nec2c.wasm'))
                   .catch(
                       () => fetch('nec2c.wasm')
                                 .then((response) => response.arrayBuffer())
                                 .then((bytes) => WebAssembly.compile(bytes)));
    compiled.catch(() => {
      compiled = null;  // tried again with the next design
    });
  }
  return compiled;
}

function startDecks() {
  if (queuedDecks.length === 0) return;
  compiledSolver().then(
      (module) => {
        while (queuedDecks.length > 0 && (idleWorkers.length > 0 || runningDecks.size < solverRuns)) {
          const worker = idleWorkers.pop() || newWorker();
          const task = queuedDecks.shift();
          runningDecks.set(worker, task);
          worker.postMessage({deck: task.deck, module});
        }
      },
      (error) => {
        for (const task of queuedDecks.splice(0)) task.reject(error);
      });
}

function newWorker() {
  const worker = new Worker('solver-worker.js');
  const finish = (error, output) => {
    const task = runningDecks.get(worker);
    runningDecks.delete(worker);
    if (error) worker.terminate();
    else idleWorkers.push(worker);
    if (task && error) task.reject(error);
    else if (task) task.resolve(output);
    startDecks();
  };
  worker.onmessage = ({data}) => finish(data.error ? new Error(data.error) : null, data.output);
  worker.onerror = (event) => {
    event.preventDefault();
    finish(new Error(event.message || 'solver-worker.js'));
  };
  return worker;
}

// nec2c's output of a deck, for a computation (`owner`) at its rank in the queue.
function solveDeck(deck, owner, rank) {
  return new Promise((resolve, reject) => {
    const task = {deck, owner, rank, resolve, reject};
    const after = queuedDecks.findIndex((queued) => queued.rank > rank);
    queuedDecks.splice(after < 0 ? queuedDecks.length : after, 0, task);
    startDecks();
  });
}

// A computation given up: its decks leave the queue, its runs stop (their workers made anew).
export function dropDecks(owner) {
  if (!owner) return;
  for (let i = queuedDecks.length - 1; i >= 0; --i)
    if (queuedDecks[i].owner === owner) queuedDecks.splice(i, 1);
  for (const [worker, task] of runningDecks) {
    if (task.owner !== owner) continue;
    worker.terminate();
    runningDecks.delete(worker);
  }
  startDecks();
}

// The command's result once the decks it lacks have run in the workers (their outputs kept in
// `outputs`), set after set; `told(done, total)` counts each set.
export function solveCommand(args, outputs, owner, rank, told) {
  const pending = runSolved(args, outputs);
  if (!isPending(pending)) return Promise.resolve(pending);
  const decks = [...new Set(pending.decks.filter((deck) => !outputs.has(deck)))];
  let done = 0;
  told(0, decks.length);
  return Promise
      .all(decks.map((deck) => solveDeck(deck, owner, rank).then((output) => {
        outputs.set(deck, output);
        told(++done, decks.length);
      })))
      .then(() => solveCommand(args, outputs, owner, rank, told));
}
