// The page around YAGOPLAN (yagoplan.js and yagoplan.wasm, compiled from the program's C++):
// the canvas and its scaling, the keys, the sound, the screen's text for screen readers, the
// results files offered as downloads, and the end. The program calls Module.page.
'use strict';

var Module = (() => {
  // The program's module compiles while its script loads (both fetched from the start).
  const moduleFile = 'yagoplan.wasm';
  const compiling = WebAssembly.compileStreaming(fetch(moduleFile)).catch(
      () => fetch(moduleFile).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

  const pictureWidth = 640;
  const pictureHeight = 400;
  const screenRows = 25;
  const longestKeyQueue = 256;

  // What the program's first frame does not need waits until it is drawn (the 2D context, the
  // rows of text) or until the browser lays the page out (the scale), so that the page starts as
  // fast as it can.
  const canvas = document.getElementById('ecran');
  let context = null;
  const screenText = document.getElementById('texte-ecran');
  const endSection = document.getElementById('fin');
  const endLine = document.getElementById('fin-texte');
  const restartButton = document.getElementById('recommencer');
  const rows = [];

  // ---- The screen: whole multiples of 640x400 device pixels, centred by the style sheet ----
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const page = document.documentElement;
    const scale = Math.max(1, Math.floor(Math.min(page.clientWidth * ratio / pictureWidth,
                                                  page.clientHeight * ratio / pictureHeight)));
    canvas.style.width = `${pictureWidth * scale / ratio}px`;
    canvas.style.height = `${pictureHeight * scale / ratio}px`;
  }
  window.addEventListener('resize', fitCanvas);
  window.requestAnimationFrame(fitCanvas);

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }

  // ---- Sound: Web Audio, started by the first key as browsers require ----
  const sound = {context: null, queueEnd: 0};
  function startSound() {
    if (sound.context) {
      if (sound.context.state === 'suspended') sound.context.resume();
      return;
    }
    if (window.AudioContext) sound.context = new AudioContext();
  }
  function soundRunning() { return sound.context !== null && sound.context.state === 'running'; }

  // ---- Keys: every keydown and paste goes to the program, which maps it as the window does ----
  const keyEvents = [];
  let wakeProgram = null;
  let ended = false;

  // Shortcuts the browser keeps: Command (Windows key) combinations, Ctrl with a digit or a
  // sign (tabs, zoom), full screen and the developer tools; and the paste keys (Ctrl+V with or
  // without Shift, Shift+Insert, as key_table.h's isPasteChord), whose paste event brings the
  // clipboard's text.
  function browserKeeps(event) {
    if (event.metaKey || event.key === 'F11' || event.key === 'F12') return true;
    if (event.ctrlKey && !event.altKey && event.key.length === 1 && !/[a-z]/i.test(event.key)) return true;
    return !event.altKey && ((event.ctrlKey && /^[vV]$/.test(event.key)) ||
                             (event.shiftKey && !event.ctrlKey && event.key === 'Insert'));
  }

  function queueKeyEvent(key, bits) {
    if (keyEvents.length < longestKeyQueue) keyEvents.push({key, bits});
    if (wakeProgram) wakeProgram();
  }

  window.addEventListener('keydown', (event) => {
    if (ended || event.isComposing) return;
    startSound();
    if (event.altKey && !event.ctrlKey && event.key === 'Enter') {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    if (!browserKeeps(event)) event.preventDefault();
    queueKeyEvent(event.key, 1 | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0) |
                             (event.shiftKey ? 16 : 0));
  });
  window.addEventListener('paste', (event) => {
    if (ended) return;
    event.preventDefault();
    queueKeyEvent(event.clipboardData.getData('text/plain'), 1 | 32);
  });

  // ---- Results files: each closed file is offered as a download ----
  let downloadUrl = null;
  function offerDownload(name, bytes) {
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
    const link = document.createElement('a');
    link.href = downloadUrl;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
  }

  // ---- The end: a French line and a button to start again ----
  function end(line) {
    ended = true;
    wakeProgram = null;
    canvas.hidden = true;
    screenText.hidden = true;
    endLine.textContent = line;
    endSection.hidden = false;
    restartButton.focus();
  }
  restartButton.addEventListener('click', () => window.location.reload());

  return {
    page: {
      drawPicture(image, x, y, width, height) {
        if (context === null) context = canvas.getContext('2d', {alpha: false});
        context.putImageData(image, 0, 0, x, y, width, height);
      },
      setScreenRow(row, text) {
        while (rows.length < screenRows) rows.push(screenText.appendChild(document.createElement('div')));
        rows[row - 1].textContent = text;
      },
      takeKeyEvent() { return keyEvents.shift() || null; },
      // Resolves at the next keydown or after `milliseconds` (none when negative).
      waitForEvent(milliseconds) {
        if (keyEvents.length > 0 || ended) return Promise.resolve();
        return new Promise((resolve) => {
          let timer = 0;
          const wake = () => {
            clearTimeout(timer);
            wakeProgram = null;
            resolve();
          };
          if (milliseconds >= 0) timer = setTimeout(wake, milliseconds);
          wakeProgram = wake;
        });
      },
      soundSampleRate() { return soundRunning() ? sound.context.sampleRate : 0; },
      playSamples(samples) {
        const audio = sound.context;
        const buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
        const channel = buffer.getChannelData(0);
        for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        const start = Math.max(audio.currentTime, sound.queueEnd);
        source.start(start);
        sound.queueEnd = start + buffer.duration;
      },
      queuedSoundSeconds() { return soundRunning() ? Math.max(0, sound.queueEnd - sound.context.currentTime) : 0; },
      end,
    },
    instantiateWasm(imports, receiveInstance) {
      compiling.then((module) => WebAssembly.instantiate(module, imports).then((instance) => [instance, module]))
          .then(([instance, module]) => receiveInstance(instance, module),
                () => end('YAGOPLAN n\'a pas pu démarrer dans ce navigateur.'));
      return {};
    },
    onResultsFileClosed: offerDownload,
    onAbort() { end('YAGOPLAN s\'est arrêté sur une erreur interne.'); },
  };
})();
