// The page around YAGOPLAN (yagoplan.js and yagoplan.wasm, compiled from the program's C++):
// the canvas and its scaling, the keys (the on-screen keyboard's too), the sound, the screen's text for screen readers, the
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
  const columns = 80;
  const cellWidth = 8;
  const cellHeight = 16;
  const longestTintList = 4096;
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

  // ---- The screen's size ----
  // In device pixels: a whole multiple of 640x400 where two or more fit in the window, the
  // canvas keeping its 640x400 picture enlarged pixel for pixel. Below that, the largest size
  // that fits whose 8x16 character cells are whole device pixels: the canvas has a pixel for
  // each device pixel, and each cell is drawn from its glyph resampled once to the cell's size,
  // smoothed (screenCells). Browser zoom enlarges it from there, as it enlarges a picture. On a
  // narrow or touch screen it takes the page's width, enlarged pixel for pixel.
  const firstPixelRatio = window.devicePixelRatio || 1;
  const narrowOrTouch = window.matchMedia('(max-width: 639.9px), (any-pointer: coarse)');
  const keyboardBar = document.getElementById('clavier');
  const formLink = document.getElementById('lien-calcul');
  const picture = new Uint8ClampedArray(pictureWidth * pictureHeight * 4);  // as last drawn
  let cells = null;  // the cells' drawing when the scale is not a whole number
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const page = document.documentElement;
    const reserved = Math.ceil(formLink.getBoundingClientRect().height +
                               (keyboardBar.hidden ? 0 : keyboardBar.getBoundingClientRect().height));
    let scale;  // device pixels per pixel of the picture
    if (narrowOrTouch.matches) {
      scale = page.clientWidth * ratio / pictureWidth;
    } else {
      const fits = Math.min(page.clientWidth * ratio / pictureWidth,
                            Math.max(0, page.clientHeight - reserved) * ratio / pictureHeight);
      scale = (fits >= 2 ? Math.floor(fits) : Math.max(1, fits)) * ratio / firstPixelRatio;
    }
    const whole = narrowOrTouch.matches || Math.abs(scale - Math.round(scale)) < 1e-6;
    const width = whole ? pictureWidth : columns * Math.floor(cellWidth * scale + 1e-6);
    const height = whole ? pictureHeight : screenRows * Math.floor(cellHeight * scale + 1e-6);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      cells = whole ? null : screenCells(width / columns, height / screenRows);
      if (context !== null) drawCells(0, 0, pictureWidth, pictureHeight);
    }
    canvas.style.width = `${(whole ? pictureWidth * scale : width) / ratio}px`;
    canvas.style.height = `${(whole ? pictureHeight * scale : height) / ratio}px`;
  }

  // For each pixel of a cell's side `to` pixels long, the pixels of the glyph's side (`from`
  // long) it covers, each with the share of it that falls in the pixel.
  function boxShares(from, to) {
    const shares = [];
    for (let t = 0; t < to; ++t) {
      const start = t * from / to, end = (t + 1) * from / to;
      const covered = [];
      for (let s = Math.floor(start); s < end; ++s) {
        const share = (Math.min(end, s + 1) - Math.max(start, s)) * to / from;
        if (share > 1e-9) covered.push([s, share]);
      }
      shares.push(covered);
    }
    return shares;
  }

  // The screen drawn cell by cell at `width` x `height` device pixels a cell. A cell of the
  // picture has its paper's colour and at most one ink; its glyph (which of its pixels are ink)
  // is resampled to the cell once, as the share of ink in each of the cell's pixels, and kept.
  function screenCells(width, height) {
    const across = boxShares(cellWidth, width);
    const down = boxShares(cellHeight, height);
    const glyphs = new Map();
    const tints = new Map();
    const output = new ImageData(canvas.width, canvas.height);
    const outputPixels = new Uint32Array(output.data.buffer);
    const pixels = new Uint32Array(picture.buffer);
    const ink = new Float32Array(cellWidth * cellHeight);
    const resampled = (values) => {
      const shares = new Float32Array(width * height);
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
          let sum = 0;
          for (const [sy, wy] of down[y])
            for (const [sx, wx] of across[x]) sum += wy * wx * values[sy * cellWidth + sx];
          shares[y * width + x] = sum;
        }
      return shares;
    };
    const channel = (colour, shift) => (colour >>> shift) & 255;
    const opaque = (red, green, blue) => 0xff000000 | Math.round(red) | Math.round(green) << 8 | Math.round(blue) << 16;
    function drawCell(column, row) {
      const first = row * cellHeight * pictureWidth + column * cellWidth;
      const paper = pixels[first];
      let inkColour = paper;
      let key = '';
      let colours = 1;
      for (let y = 0; y < cellHeight; ++y) {
        let bits = 0;
        for (let x = 0; x < cellWidth; ++x) {
          const colour = pixels[first + y * pictureWidth + x];
          if (colour !== paper && colour !== inkColour) {
            inkColour = colours === 1 ? colour : inkColour;
            colours += 1;
          }
          ink[y * cellWidth + x] = colour === paper ? 0 : 1;
          bits |= (colour === paper ? 0 : 1) << x;
        }
        key += String.fromCharCode(bits);
      }
      const origin = row * height * canvas.width + column * width;
      if (colours > 2) {  // more than two colours: each channel resampled on its own
        const shares = [0, 8, 16].map((shift) => {
          for (let i = 0; i < ink.length; ++i)
            ink[i] = channel(pixels[first + Math.floor(i / cellWidth) * pictureWidth + i % cellWidth], shift);
          return resampled(ink);
        });
        for (let y = 0; y < height; ++y)
          for (let x = 0; x < width; ++x) {
            const i = y * width + x;
            outputPixels[origin + y * canvas.width + x] = opaque(shares[0][i], shares[1][i], shares[2][i]);
          }
        return;
      }
      // Each glyph in each pair of colours is mixed once, then copied row by row.
      const tintKey = `${key}:${paper}:${inkColour}`;
      let tinted = tints.get(tintKey);
      if (!tinted) {
        let shares = glyphs.get(key);
        if (!shares) glyphs.set(key, shares = resampled(ink));
        const [red, green, blue] = [0, 8, 16].map((shift) => channel(paper, shift));
        const [toRed, toGreen, toBlue] = [0, 8, 16].map((shift) => channel(inkColour, shift) - channel(paper, shift));
        tinted = Uint32Array.from(shares, (share) => opaque(red + toRed * share, green + toGreen * share, blue + toBlue * share));
        if (tints.size >= longestTintList) tints.clear();
        tints.set(tintKey, tinted);
      }
      for (let y = 0; y < height; ++y)
        outputPixels.set(tinted.subarray(y * width, (y + 1) * width), origin + y * canvas.width);
    }
    // The cells under a rectangle of the picture.
    return (x, y, w, h) => {
      const left = Math.floor(x / cellWidth), right = Math.ceil((x + w) / cellWidth);
      const top = Math.floor(y / cellHeight), bottom = Math.ceil((y + h) / cellHeight);
      for (let row = top; row < bottom; ++row)
        for (let column = left; column < right; ++column) drawCell(column, row);
      context.putImageData(output, 0, 0, left * width, top * height, (right - left) * width, (bottom - top) * height);
    };
  }

  // A rectangle of the picture as last drawn, on the canvas.
  function drawCells(x, y, width, height) {
    if (cells) cells(x, y, width, height);
    else context.putImageData(new ImageData(picture, pictureWidth, pictureHeight), 0, 0, x, y, width, height);
  }
  function showKeyboardBar() {
    keyboardBar.hidden = !narrowOrTouch.matches;
    document.getElementById('vers-calcul').hidden = !narrowOrTouch.matches;
    fitCanvas();
  }
  window.addEventListener('resize', fitCanvas);
  narrowOrTouch.addEventListener('change', showKeyboardBar);
  window.requestAnimationFrame(showKeyboardBar);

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

  // The screen takes the keys while it has the focus. Tab and Shift+Tab move the focus on, as
  // on any page: the program has no use for them.
  canvas.addEventListener('keydown', (event) => {
    if (ended || event.isComposing) return;
    startSound();
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) return;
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
    if (ended || document.activeElement !== canvas) return;
    event.preventDefault();
    queueKeyEvent(event.clipboardData.getData('text/plain'), 1 | 32);
  });

  // ---- The on-screen keyboard: a text box whose characters go to the program as keys ----
  const typing = document.getElementById('saisie');
  typing.addEventListener('beforeinput', (event) => {
    if (ended) return;
    startSound();
    if (event.inputType === 'deleteContentBackward') {
      event.preventDefault();
      queueKeyEvent('Backspace', 1);
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      event.preventDefault();
      queueKeyEvent('Enter', 1);
    }
  });
  typing.addEventListener('input', () => {
    if (ended || typing.value === '') return;
    for (const character of typing.value) queueKeyEvent(character, 1);
    typing.value = '';
  });
  typing.addEventListener('keydown', (event) => {
    if (ended || event.isComposing) return;
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      startSound();
      queueKeyEvent(event.key, 1);
    }
  });
  for (const button of keyboardBar.querySelectorAll('button[data-key]')) {
    button.addEventListener('click', () => {
      if (ended) return;
      startSound();
      queueKeyEvent(button.dataset.key, 1);
    });
  }
  document.getElementById('ouvrir-clavier').addEventListener('click', () => typing.focus());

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
    keyboardBar.hidden = true;
    endLine.textContent = line;
    endSection.hidden = false;
    restartButton.focus();
  }
  restartButton.addEventListener('click', () => window.location.reload());

  // Once the page is loaded, the service worker keeps both pages for offline use (sw.js).
  if ('serviceWorker' in navigator)
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));

  return {
    page: {
      drawPicture(image, x, y, width, height) {
        if (context === null) context = canvas.getContext('2d', {alpha: false});
        for (let row = y; row < y + height; ++row) {
          const start = (row * pictureWidth + x) * 4;
          picture.set(image.data.subarray(start, start + width * 4), start);
        }
        drawCells(x, y, width, height);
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
