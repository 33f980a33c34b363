// The page around the game: persistent storage, the first touch (full
// screen, sound), pausing while hidden or held upright, the offline cache.
'use strict';

var canvas = document.getElementById('canvas');
var shown = function (id, on) { document.getElementById(id).classList.toggle('shown', on); };

// Progress lives in /save, a folder kept in the browser's IndexedDB.
var saving = false, saveAgain = false;

var Module = {
  canvas: canvas,
  // The canvas's size in CSS pixels; SDL follows the window from then on.
  arguments: ['--data', '/save', '--size', Math.max(320, window.innerWidth) + 'x' + Math.max(240, window.innerHeight)],
  storageRefused: false,
  preRun: [function () {
    FS.mkdir('/save');
    try {
      FS.mount(IDBFS, {}, '/save');
    } catch (e) {
      Module.storageRefused = true;
      return;
    }
    addRunDependency('saved-progress');
    FS.syncfs(true, function (err) {
      if (err) Module.storageRefused = true;
      removeRunDependency('saved-progress');
    });
  }],
  onRuntimeInitialized: function () { shown('loading', false); updatePause(); },
  setStatus: function (text) {
    var m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (m) document.getElementById('progress').style.width = (100 * m[1] / m[2]) + '%';
  },
  // Called after each frame whose commit wrote progress. One copy runs at
  // a time; a request meanwhile runs once when it is done. The frame never
  // waits for it.
  saveProgress: function () {
    if (Module.storageRefused) return;
    if (saving) { saveAgain = true; return; }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err) {
        Module.storageRefused = true;
        Module._orbitrek_storage_refused();
        return;
      }
      if (saveAgain) { saveAgain = false; Module.saveProgress(); }
    });
  },
  gameEnded: function () { shown('ended', true); },
  printErr: function (text) { console.warn(text); },
  onAbort: function (what) {
    document.getElementById('failed-text').textContent = 'Orbitrek stopped: ' + what;
    shown('failed', true);
  }
};

document.getElementById('ended').addEventListener('click', function () { location.reload(); });

function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

// The game pauses while the page is hidden or a phone is held upright.
var portrait = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
var paused = false;
function updatePause() {
  if (!Module._orbitrek_set_paused) return;
  var pause = document.hidden || portrait.matches;
  if (pause === paused) return;
  paused = pause;
  Module._orbitrek_set_paused(pause ? 1 : 0);
  var ctx = audioContext();
  if (ctx) { if (pause) ctx.suspend(); else ctx.resume(); }
}
document.addEventListener('visibilitychange', updatePause);
portrait.addEventListener('change', updatePause);

// Browsers start sound and full screen only from a touch or a click.
function firstTouch(event) {
  var ctx = audioContext();
  if (ctx && ctx.state !== 'running' && !paused) ctx.resume();
  if (event.pointerType === 'touch' && !document.fullscreenElement && document.documentElement.requestFullscreen) {
    document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }
  if (ctx && ctx.state === 'running') {
    window.removeEventListener('pointerup', firstTouch, true);
  }
}
window.addEventListener('pointerup', firstTouch, true);

// After the first visit the game plays offline.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(function () {});
}
