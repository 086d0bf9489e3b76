// The page's side of the game: the data folder in the browser's storage.
// The folder is read in before the game starts; the game asks for it to be
// written back after every save (Module.hueloopPersist) and the page writes
// it back when it is hidden. A store that cannot be read starts afresh, as a
// damaged save does on the desktop.
var HUELOOP_DATA = '/data';
Module['arguments'] = Module['arguments'] || ['--data-dir', HUELOOP_DATA];
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir(HUELOOP_DATA);
  FS.mount(IDBFS, {}, HUELOOP_DATA);
  addRunDependency('hueloop-data');
  FS.syncfs(true, function (err) {
    if (!err) return removeRunDependency('hueloop-data');
    console.warn('hueloop: the stored data cannot be read (' + err + '), starting afresh');
    function afresh() {
      FS.unmount(HUELOOP_DATA);
      FS.mount(IDBFS, {}, HUELOOP_DATA);
      removeRunDependency('hueloop-data');
    }
    // IDBFS names its database after the folder.
    try {
      var wipe = indexedDB.deleteDatabase(HUELOOP_DATA);
      wipe.onsuccess = wipe.onerror = wipe.onblocked = afresh;
    } catch (e) {
      afresh();  // no storage at all: the game plays, its saves last the visit
    }
  });
});

(function () {
  var writing = false, again = false;
  // One write-back at a time; a save made meanwhile is written by the next.
  function persist() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('hueloop: the data could not be stored (' + err + ')');
      writing = false;
      if (again) { again = false; persist(); }
    });
  }
  Module['hueloopPersist'] = persist;
  Module['hueloopWriting'] = function () { return writing || again; };
  function hidden() { if (document.visibilityState === 'hidden' && Module['calledRun']) persist(); }
  document.addEventListener('visibilitychange', hidden);
  window.addEventListener('pagehide', function () { if (Module['calledRun']) persist(); });
})();
