// The page's side of the game (app/web/WebPage.cpp calls it; emcc puts it before its own code).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The settings folder lives in the browser's lasting storage; it is read before main runs.
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('zelmo-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('zelmo: the stored settings could not be read: ' + error);
    removeRunDependency('zelmo-storage');
  });
});

Module.zelmoPage = (function () {
  var syncing = false;
  var syncAgain = false;
  var shown = false;

  // One copy at a time; a write during a copy is copied by one more pass.
  function syncStorage() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('zelmo: the settings could not be stored: ' + error);
      if (syncAgain) {
        syncAgain = false;
        syncStorage();
      } else if (Module.onStorageSynced) {
        Module.onStorageSynced();
      }
    });
  }

  function canvasSize() {
    var box = Module.canvas.getBoundingClientRect();
    return { width: box.width || window.innerWidth, height: box.height || window.innerHeight };
  }

  function hasNotch() {
    var probe = document.getElementById('safe-area-probe');
    return probe ? parseFloat(getComputedStyle(probe).paddingTop) > 0 : false;
  }

  function firstFrameShown() {
    if (shown) return;
    shown = true;
    if (Module.onFirstFrame) Module.onFirstFrame();
  }

  // Quitting leaves the page: back past the game's own history entries, or close the app's
  // window when the game opened it.
  function leave() {
    Module.zelmoLeaving = true;
    if (history.length > 2) {
      history.go(-2);
    } else {
      window.close();
      setTimeout(function () { location.replace('about:blank'); }, 200);
    }
  }

  // The back gesture and the browser's back button land on a guard entry instead of leaving,
  // and reach the game as its back key.
  function guardBackButton() {
    history.pushState({ zelmo: 'guard' }, '');
    window.addEventListener('popstate', function () {
      if (Module.zelmoLeaving) return;
      history.pushState({ zelmo: 'guard' }, '');
      if (typeof _zelmo_back === 'function') _zelmo_back();
    });
  }

  // A hidden tab, a locked phone or a page being closed is the background.
  function watchVisibility() {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') {
        if (typeof _zelmo_background === 'function') _zelmo_background();
      } else if (typeof _zelmo_foreground === 'function') {
        _zelmo_foreground();
      }
    });
    window.addEventListener('pagehide', function () {
      if (typeof _zelmo_background === 'function') _zelmo_background();
    });
  }

  // SDL places a mouse button where the mouse last moved, not where the button went down: a
  // click with no move before it (a stylus, a click from assistive or test software, the first
  // click after the page got focus) landed on the place of the click before. The fault seen
  // was a click on a hint hole that chose the selected piece again instead of moving it. Each
  // press and release that comes from elsewhere gets a move to its own place first.
  function clicksAtTheirOwnPlace() {
    var last = null;
    window.addEventListener('mousemove', function (e) { last = [e.clientX, e.clientY]; }, true);
    ['mousedown', 'mouseup'].forEach(function (type) {
      window.addEventListener(type, function (e) {
        if (e.target !== Module.canvas || (last && last[0] === e.clientX && last[1] === e.clientY)) return;
        Module.canvas.dispatchEvent(new MouseEvent('mousemove', {
          bubbles: true, cancelable: true, clientX: e.clientX, clientY: e.clientY,
          screenX: e.screenX, screenY: e.screenY, buttons: e.buttons,
        }));
      }, true);
    });
  }

  guardBackButton();
  watchVisibility();
  clicksAtTheirOwnPlace();
  return {
    syncStorage: syncStorage,
    canvasSize: canvasSize,
    hasNotch: hasNotch,
    firstFrameShown: firstFrameShown,
    leave: leave,
  };
})();
