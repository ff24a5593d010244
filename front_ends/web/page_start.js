// The page's start, before the card window is built: one plain sentence where the browser
// cannot run WebAssembly; the shipped fonts loaded before the card is first painted, so that
// the captions are measured and drawn in them; the card fitted to the viewport from then on.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  // A start that fails says so in one sentence where the card would be, and why in a word:
  // the page never stays blank.
  function cannotStart(why) {
    // The script may run before the page's elements are parsed.
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', function () { cannotStart(why); });
      return;
    }
    var sentence = document.getElementById('no-wasm');
    // The first reason is the one told.
    if (!sentence || !sentence.hidden || document.documentElement.classList.contains('ready')) return;
    if (why) sentence.textContent = 'This bingo card could not start: ' + why + '.';
    sentence.hidden = false;
  }
  if (typeof WebAssembly !== 'object') cannotStart('');
  // The runtime's own reasons: the WebAssembly not served (a 404, no network), or served but
  // no WebAssembly (cut short, or another file in its place); anything else before the card shows.
  Module['onAbort'] = function (what) {
    if (document.documentElement.classList.contains('ready')) {
      if (Module['cardAborted']) Module['cardAborted'](what);
      return;
    }
    var text = String(what);
    if (/failed to load|fetch/i.test(text)) cannotStart('its program did not download');
    else if (/CompileError|LinkError|WebAssembly/.test(text)) cannotStart('its program is damaged');
    else cannotStart('an error stopped it');
  };
  // The runtime reports its abort again as a rejected promise: it is told above, once.
  window.addEventListener('unhandledrejection', function (event) {
    if (!document.documentElement.classList.contains('ready') && !document.getElementById('no-wasm').hidden) {
      event.preventDefault();
    }
  });

  // The faces the style sheet declares, at the weights the card asks for.
  // (filled in at build time, fill_page.py)
  var faces = [@FACES@];
  // A face that cannot load leaves its stand-ins, and the caption fit, to do without it.
  var kFontPatience = 3000;

  Module['preRun'] = [function () {
    // Without the browser's font loading the captions could not be measured in the card's
    // faces.
    if (!document.fonts || typeof document.fonts.load !== 'function') {
      cannotStart('this browser cannot load its fonts');
      addRunDependency('fonts');
      return;
    }
    addRunDependency('fonts');
    // The canvas the captions are measured on, made and used once while the page still waits:
    // its first measurement costs about a millisecond, which the card's building would wait for.
    var context = document.createElement('canvas').getContext('2d');
    context.measureText('0');
    Module['measureContext'] = context;
    var done = false;
    var go = function () {
      if (done) return;
      done = true;
      removeRunDependency('fonts');
    };
    whenStyled(function () {
      var loads = faces.map(function (face) {
        return document.fonts.load(face).catch(function () { return []; });
      });
      Promise.all(loads).then(go);
      setTimeout(go, kFontPatience);
    });
  }];

  // The script runs as soon as it arrives, beside the style sheet and the fonts rather than
  // after them: the card is built once the page's elements are parsed and its style sheets,
  // which declare the faces, have loaded (or failed).
  function whenStyled(then) {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', function () { whenStyled(then); });
      return;
    }
    var waiting = 1;
    var one = function () {
      if (--waiting === 0) then();
    };
    Array.prototype.forEach.call(document.querySelectorAll('link[rel=stylesheet]'), function (link) {
      if (link.sheet) return;
      ++waiting;
      link.addEventListener('load', one);
      link.addEventListener('error', one);
    });
    one();
  }

  // A viewport narrower or shorter than the card shows the whole card, scaled down to fit; a
  // larger one shows it at its design size, centred on whole pixels.
  function fit() {
    var form = document.getElementById('form');
    var size = Module['cardSize'];
    if (!size) return;
    var width = size[0];
    var height = size[1];
    var viewWidth = document.documentElement.clientWidth;
    var viewHeight = document.documentElement.clientHeight;
    var scale = Math.min(1, viewWidth / width, viewHeight / height);
    var left = Math.max(0, Math.floor((viewWidth - width * scale) / 2));
    var top = Math.max(0, Math.floor((viewHeight - height * scale) / 2));
    form.style.transform = 'translate(' + left + 'px,' + top + 'px)' + (scale < 1 ? ' scale(' + scale + ')' : '');
  }
  Module['fitCard'] = fit;
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);

  // A new colour scheme (forced colours) gives new system colours.
  if (window.matchMedia) {
    window.matchMedia('(forced-colors: active)').addEventListener('change', function () {
      if (Module['schemeChanged']) Module['schemeChanged']();
    });
  }

  // Installed as an app and played offline, where the page is served (not from a file).
  var worker = document.documentElement.getAttribute('data-service-worker');
  if (worker && 'serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      // Each visit asks at once whether a new release is out, rather than when the browser
      // gets round to it, so that the next visit starts it even offline.
      navigator.serviceWorker.register(worker, { updateViaCache: 'none' }).then(function (registration) {
        return registration.update();
      }).catch(function () {});
    });
  }
})();
