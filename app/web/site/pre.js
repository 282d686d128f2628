// The page's side of the game (app/web/WebPage.cpp calls it; emcc puts it before its own code).

// The settings folder is kept twice: in IndexedDB (IDBFS), copied after each write but only
// when the browser lets the copy finish, and in localStorage, written at once, which survives
// a reload or a closed tab right after a move. At start the newer copy of each file wins.
Module.zelmoStore = (function () {
  var FOLDER = '/data';
  var PREFIX = 'zelmo:file:';
  var TIME = 'zelmo:time:';

  function localStore() {
    try {
      return window.localStorage || null;
    } catch (e) {
      return null;  // a sandboxed frame or a blocked site throws on the mere access
    }
  }

  function indexedDbUsable() {
    try {
      return typeof indexedDB !== 'undefined' && indexedDB !== null;
    } catch (e) {
      return false;
    }
  }

  function files() {
    var names = [];
    FS.readdir(FOLDER).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var stat = FS.stat(FOLDER + '/' + name);
      if (FS.isFile(stat.mode)) names.push({ name: name, time: stat.mtime.getTime() });
    });
    return names;
  }

  // Bytes as one character each, so any file survives the text store unchanged.
  function toText(bytes) {
    var parts = [];
    for (var i = 0; i < bytes.length; i += 8192) {
      parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 8192)));
    }
    return parts.join('');
  }

  function toBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // True when every file reached localStorage.
  function copyToLocal() {
    var store = localStore();
    if (!store) return false;
    try {
      files().forEach(function (file) {
        var key = PREFIX + file.name;
        store.setItem(key, toText(FS.readFile(FOLDER + '/' + file.name)));
        store.setItem(TIME + file.name, String(file.time));
      });
      return true;
    } catch (e) {
      console.warn('zelmo: the quick copy of the settings failed: ' + e);
      return false;
    }
  }

  // Files of localStorage newer than those read from IndexedDB (or absent there) replace them.
  // True when one did, so that IndexedDB gets the newer copy too.
  function restoreNewer() {
    var store = localStore();
    if (!store) return false;
    var onDisk = {};
    files().forEach(function (file) { onDisk[file.name] = file.time; });
    var restored = false;
    try {
      for (var i = 0; i < store.length; ++i) {
        var key = store.key(i);
        if (!key || key.indexOf(PREFIX) !== 0) continue;
        var name = key.slice(PREFIX.length);
        if (!/^[A-Za-z0-9._-]+$/.test(name)) continue;
        var time = Number(store.getItem(TIME + name)) || 0;
        if (name in onDisk && onDisk[name] >= time) continue;
        var path = FOLDER + '/' + name;
        FS.writeFile(path, toBytes(store.getItem(key)));
        FS.utime(path, time, time);
        restored = true;
      }
    } catch (e) {
      console.warn('zelmo: the quick copy of the settings could not be read: ' + e);
    }
    return restored;
  }

  return {
    folder: FOLDER,
    indexedDbUsable: indexedDbUsable,
    hasLocal: function () { return localStore() !== null; },
    copyToLocal: copyToLocal,
    restoreNewer: restoreNewer,
  };
})();

// The data packages that loader.js brings: each file written where the game reads it, without a
// copy. The start package and the player's face are there before main runs; the names of the
// later ones are told to the game as they arrive (app/web/main.cpp takes them each frame).
Module.zelmoArrived = [];
Module.zelmoMount = function (pkg, bytes) {
  var offset = 0;
  pkg.files.forEach(function (file) {
    var path = '/resources/' + file[0];
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes.subarray(offset, offset + file[1]), { canOwn: true });
    offset += file[1];
    Module.zelmoArrived.push(file[0]);
  });
};

// Where a start spends its time (scripts/web-figures.sh): marks zelmo:script, zelmo:wasm,
// zelmo:data, zelmo:mounted, zelmo:main and zelmo:frame.
Module.onRuntimeInitialized = function () { performance.mark('zelmo:main'); };

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (!Module.zelmoStartData) return;
  addRunDependency('zelmo-data');
  Module.zelmoStartData.then(function (packages) {
    performance.mark('zelmo:data');
    packages.forEach(function (each) { Module.zelmoMount(each.pkg, each.bytes); });
    Module.zelmoArrived = [];
    performance.mark('zelmo:mounted');
    removeRunDependency('zelmo-data');
  }, function (error) {
    abort('the game\'s data could not load: ' + error);
  });
});

// The page lets the game start once it owns the store (one page at a time) and the phone is
// upright; only then is the stored game read.
Module.preRun.push(function () {
  addRunDependency('zelmo-may-start');
  Promise.resolve(Module.zelmoMayStart).then(function () {
    readStore();
    removeRunDependency('zelmo-may-start');
  });
});

function readStore() {
  var store = Module.zelmoStore;
  FS.mkdir(store.folder);
  Module.zelmoLasting = store.indexedDbUsable();
  if (!Module.zelmoLasting) {
    // Private modes and some embedded views: the settings live in localStorage alone, or
    // nowhere when it is missing too.
    console.warn('zelmo: no IndexedDB in this browser');
    store.restoreNewer();
    if (!store.hasLocal()) Module.zelmoPage.notice(Module.zelmoPage.NOTICE_NO_STORAGE);
    return;
  }
  FS.mount(IDBFS, {}, store.folder);
  addRunDependency('zelmo-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn('zelmo: the stored settings could not be read: ' + error);
      Module.zelmoLasting = false;
      if (!store.hasLocal()) Module.zelmoPage.notice(Module.zelmoPage.NOTICE_NO_STORAGE);
    }
    if (store.restoreNewer() && Module.zelmoLasting) Module.zelmoPage.syncStorage();
    removeRunDependency('zelmo-storage');
  });
}

// True once the game's runtime is up: the page loads the script before it may start the game
// (pre-run waits for Module.zelmoMayStart), and the game's exports answer only from then on.
function running() {
  return runtimeInitialized;
}
Module.zelmoRunning = running;

Module.zelmoPage = (function () {
  // The notices' numbers, as app/web/main.cpp knows them.
  var NOTICE_NO_STORAGE = 0;
  var NOTICE_SAVE_FAILED = 1;
  var NOTICE_UPDATE_READY = 2;

  var syncing = false;
  var syncAgain = false;
  var whenSynced = [];
  var shown = false;
  var handedOver = false;
  var pendingNotices = [];

  // Told once as a toast of the game, when the game shows its first screen.
  function notice(which) {
    if (!shown || !running()) {
      if (pendingNotices.indexOf(which) < 0) pendingNotices.push(which);
      return;
    }
    _zelmo_notice(which);
  }

  function finishSync(error, quickCopied) {
    syncing = false;
    if (error) {
      console.warn('zelmo: the settings could not be stored: ' + error);
      if (!quickCopied) notice(NOTICE_SAVE_FAILED);
    }
    if (syncAgain) {
      syncAgain = false;
      syncStorage();
      return;
    }
    var done = whenSynced;
    whenSynced = [];
    done.forEach(function (callback) { callback(); });
    if (Module.onStorageSynced) Module.onStorageSynced();
  }

  // The quick copy at once, then one IndexedDB copy at a time; a write during a copy is copied
  // by one more pass. A page that handed the game over to another writes nothing more.
  function syncStorage(callback) {
    if (callback) whenSynced.push(callback);
    if (handedOver) {
      finishSync(null, true);
      return;
    }
    var quickCopied = Module.zelmoStore.copyToLocal();
    if (!Module.zelmoLasting) {
      if (!quickCopied && Module.zelmoStore.hasLocal()) notice(NOTICE_SAVE_FAILED);
      finishSync(null, true);
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    try {
      FS.syncfs(false, function (error) { finishSync(error, quickCopied); });
    } catch (e) {
      finishSync(e, quickCopied);
    }
  }

  // Another page takes the game over: the match is stored and copied, the game stops here,
  // and `done` lets the other page start.
  function handOver(done) {
    if (handedOver) {
      done();
      return;
    }
    if (running()) _zelmo_background();
    syncStorage(function () {
      handedOver = true;
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      done();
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

  function announce(message) {
    var live = document.getElementById('live');
    if (live && message) live.textContent = message;
  }

  function setLanguage(code) {
    if (Module.onLanguage) Module.onLanguage(code);
  }

  function firstFrameShown() {
    if (shown) return;
    shown = true;
    performance.mark('zelmo:frame');
    if (Module.onFirstFrame) Module.onFirstFrame();
    var waiting = pendingNotices;
    pendingNotices = [];
    waiting.forEach(notice);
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
      if (running()) _zelmo_back();
    });
  }

  // A hidden tab, a locked phone or a page being closed is the background.
  function watchVisibility() {
    document.addEventListener('visibilitychange', function () {
      if (handedOver) return;
      if (document.visibilityState === 'hidden') {
        if (running()) _zelmo_background();
      } else if (running() && !(Module.zelmoSideways && Module.zelmoSideways())) {
        _zelmo_foreground();
      }
    });
    window.addEventListener('pagehide', function () {
      if (!handedOver && running()) _zelmo_background();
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
  // Notices the page had before the game's script came (index.html).
  (Module.zelmoEarlyNotices || []).forEach(notice);
  return {
    NOTICE_NO_STORAGE: NOTICE_NO_STORAGE,
    NOTICE_SAVE_FAILED: NOTICE_SAVE_FAILED,
    NOTICE_UPDATE_READY: NOTICE_UPDATE_READY,
    notice: notice,
    syncStorage: syncStorage,
    handOver: handOver,
    canvasSize: canvasSize,
    hasNotch: hasNotch,
    setLanguage: setLanguage,
    announce: announce,
    firstFrameShown: firstFrameShown,
    leave: leave,
  };
})();
