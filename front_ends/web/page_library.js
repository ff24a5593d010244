// The page's elements as the web front end uses them: each function here is one small DOM
// operation, called from C++ (page.h). Controls are addressed by a number the front end gives
// them; colours are 0xRRGGBB; strings are UTF-8 in WebAssembly memory, with their length.

// The stack's save and restore are functions of emscripten's JS library in its newer releases
// (named as dependencies) and exports of the module in older ones (always there).
var quorvelStackDeps = Object.prototype.hasOwnProperty.call(LibraryManager.library, '$stackSave') ?
  ['$stackSave', '$stackRestore'] : [];

mergeInto(LibraryManager.library, {
  $quorvelPage__deps: quorvelStackDeps,
  $quorvelPage: {
    form: null,
    controls: [],
    placed: [],  // the controls in the page's order, with their reading ranks
    news: [],
    newsTurn: 0,
    lastNews: '',  // the text last written into a live region
    ended: false,
    canvas: null,
    systemColours: null,
    focusAtShow: -1,
    // A new colour scheme: the system colours are read anew.
    // A new colour scheme: the system colours are read anew, and the labels that keep the
    // desktop's colours take the new ones, through the page's one guarded way into the card.
    schemeChanged: function () {
      quorvelPage.systemColours = null;
      quorvelPage.call('_quorvel_desktop_colours_changed');
    },
    // Every call of the page into the card window goes through here: none once the card has
    // ended. Returns the entry's answer (0 when it made none).
    call: function (entry, a, b, c) {
      if (quorvelPage.ended) return 0;
      var top = stackSave();
      try {
        return Module[entry](a, b, c);
      } catch (error) {
        // A handler stopped by an error that has been reported (quorvelFail), or by the
        // runtime's abort: the card has ended, and the error is told in its box.
        stackRestore(top);
        if (!quorvelPage.ended) throw error;
        return 0;
      }
    },
    // A click with no pointer of a control, and RESET's every click.
    deliver: function (control) { quorvelPage.call('_quorvel_input', control); },
    // The left button at the event's point, in CSS pixels of the card's box whatever its scale:
    // a press (0), release (1) or cancelled press (2). True when the card window took a press.
    point: function (input, event) {
      var form = quorvelPage.form;
      var box = form.getBoundingClientRect();
      var scale = form.offsetWidth > 0 ? box.width / form.offsetWidth : 1;
      var x = Math.floor((event.clientX - box.left) / scale);
      var y = Math.floor((event.clientY - box.top) / scale);
      return quorvelPage.call('_quorvel_pointer', input, x, y) !== 0;
    },
    // What stops a handler after its error has been reported.
    stop: new Error('the card stopped after an error'),
    // The runtime aborted (short of memory, say) while the card was playing: its error box, as
    // for any error in a handler.
    aborted: function (what) {
      if (quorvelPage.ended) return;
      quorvelPage.ended = true;
      try { quorvelReport(what); } catch (error) {}
      if (quorvelPage.form) quorvelPage.form.inert = true;
    },
    // The card window's keys (midend/keys.h numbers them); Tab is the page's own.
    keys: {ArrowLeft: 2, ArrowRight: 3, ArrowUp: 4, ArrowDown: 5, Home: 6, End: 7, ' ': 8, Enter: 9},
    controlOf: function (element) { return quorvelPage.controls.indexOf(element); },
  },

  quorvel_page_form__deps: ['$quorvelPage', '$quorvelColour'],
  quorvel_page_form: function (width, height, back, title, titleLength) {
    document.title = UTF8ToString(title, titleLength);
    var form = document.getElementById('form');
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    Module['cardSize'] = [width, height];
    form.style.backgroundColor = quorvelColour(back);
    quorvelPage.form = form;
    Module['schemeChanged'] = quorvelPage.schemeChanged;
    Module['cardAborted'] = quorvelPage.aborted;
    // Two live regions taken in turn, so that the same news twice running is spoken twice.
    quorvelPage.news = [document.getElementById('news-a'), document.getElementById('news-b')];
    // A press anywhere but on a button (RESET, the error box's) leaves the focus where it is;
    // nothing on the card is selected, dragged or given a menu.
    document.addEventListener('mousedown', function (event) {
      if (event.target.tagName !== 'BUTTON') event.preventDefault();
    });
    // A screen reader's browse mode activates a number with Return by letting the key through,
    // its caret on the number as a caret in the page's text. Nothing else puts a caret on the
    // card (a press there is cancelled above and nothing on it can be selected), so Return with
    // the caret in a number is that number's activation, a click with no pointer, and not the
    // keyboard's Return, which does nothing on a number.
    document.addEventListener('keydown', function (event) {
      if (quorvelPage.ended || event.key !== 'Enter' || event.repeat) return;
      if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
      var caret = document.getSelection();
      if (!caret || caret.type !== 'Caret' || !caret.anchorNode) return;
      var at = caret.anchorNode.nodeType === 1 ? caret.anchorNode : caret.anchorNode.parentElement;
      var number = at && at.closest('#form [role=checkbox]');
      var control = number ? quorvelPage.controlOf(number) : -1;
      if (control < 0) return;
      event.preventDefault();
      event.stopPropagation();
      quorvelPage.deliver(control);
    }, true);
    // The keys of the focused control go to the card window first; what it takes goes no further
    // (no scrolling, and no click of the browser's own for Return on RESET, held or not).
    form.addEventListener('keydown', function (event) {
      if (quorvelPage.ended || event.ctrlKey || event.altKey || event.metaKey) return;
      var key = quorvelPage.keys[event.key];
      if (key === undefined || quorvelPage.controlOf(event.target) < 0) return;
      if (key === 9 && event.code === 'NumpadEnter') key = 10;
      if (quorvelPage.call('_quorvel_key', key, event.repeat ? 1 : 0)) event.preventDefault();
    });
    // The page moved the focus to a control by itself: Tab, or a screen reader's browse mode.
    form.addEventListener('focusin', function (event) {
      var control = quorvelPage.controlOf(event.target);
      if (control >= 0) quorvelPage.call('_quorvel_focus', control);
    });
    // The left button goes to the card window as points, which decides what it lands on; a
    // press it takes keeps the pointer until its release, wherever that is. RESET's are its own.
    form.addEventListener('pointerdown', function (event) {
      if (!event.isPrimary || event.button !== 0 || event.target.closest('button')) return;
      event.preventDefault();
      if (quorvelPage.point(0, event)) form.setPointerCapture(event.pointerId);
    });
    form.addEventListener('pointerup', function (event) {
      if (!event.isPrimary || event.button !== 0 || !form.hasPointerCapture(event.pointerId)) return;
      quorvelPage.point(1, event);
    });
    form.addEventListener('pointercancel', function (event) {
      if (form.hasPointerCapture(event.pointerId)) quorvelPage.point(2, event);
    });
    form.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    form.addEventListener('dragstart', function (event) { event.preventDefault(); });
  },

  quorvel_page_label__deps: ['$quorvelPage', '$quorvelPlace'],
  quorvel_page_label: function (id, left, top, width, height, alignLeft, visible, font, fontLength, reading) {
    var label = document.createElement('div');
    label.className = 'label';
    var caption = document.createElement('div');
    caption.className = 'caption';
    label.appendChild(caption);
    var style = label.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    style.font = UTF8ToString(font, fontLength);
    style.textAlign = alignLeft ? 'left' : 'center';
    if (!visible) style.display = 'none';
    // A click with no press before it: a screen reader's or the keyboard's, never the mouse's.
    label.addEventListener('click', function (event) {
      if (event.detail === 0) quorvelPage.deliver(id);
    });
    quorvelPage.controls[id] = label;
    quorvelPlace(label, id, reading);
  },

  quorvel_page_paint__deps: ['$quorvelFail', '$quorvelPage', '$quorvelColour'],
  quorvel_page_paint: function (id, back, fore, edge) {
    try {
      var label = quorvelPage.controls[id];
      label.style.backgroundColor = quorvelColour(back);
      label.style.color = quorvelColour(fore);
      label.classList.toggle('edge', edge !== 0);
    } catch (error) { quorvelFail(error); }
  },

  quorvel_page_edge_lines__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_edge_lines: function (id, css, length) {
    try {
      quorvelPage.controls[id].style.setProperty('--edge-lines', UTF8ToString(css, length));
    } catch (error) { quorvelFail(error); }
  },

  quorvel_page_caption__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_caption: function (id, text, length) {
    try {
      quorvelPage.controls[id].firstChild.textContent = UTF8ToString(text, length);
    } catch (error) { quorvelFail(error); }
  },

  quorvel_page_line_height__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_line_height: function (id, pixels) {
    try {
      quorvelPage.controls[id].style.lineHeight = pixels + 'px';
    } catch (error) { quorvelFail(error); }
  },

  // A fitted stretch: the caption laid out as wide as its box allows at the font's own width,
  // then scaled across to fit it (page.css), as a toolkit narrows a face.
  quorvel_page_stretch__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_stretch: function (id, ratio) {
    try {
      var caption = quorvelPage.controls[id].firstChild;
      caption.classList.add('stretched');
      caption.style.setProperty('--stretch', String(ratio));
    } catch (error) { quorvelFail(error); }
  },

  // role: 0 a check box, 1 static text.
  quorvel_page_accessible__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_accessible: function (id, role, name, nameLength, checked) {
    try {
      var label = quorvelPage.controls[id];
      if (role !== 0) return;
      label.setAttribute('role', 'checkbox');
      label.setAttribute('aria-label', UTF8ToString(name, nameLength));
      label.setAttribute('aria-checked', checked ? 'true' : 'false');
    } catch (error) { quorvelFail(error); }
  },

  quorvel_page_button__deps: ['$quorvelPage', '$quorvelPlace'],
  quorvel_page_button: function (id, left, top, width, height, caption, captionLength, font, fontLength, reading) {
    var button = document.createElement('button');
    button.type = 'button';
    button.id = 'reset';
    button.textContent = UTF8ToString(caption, captionLength);
    var style = button.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    style.font = UTF8ToString(font, fontLength);
    // Mouse, touch, Space, Return and a screen reader's press all arrive as a click.
    button.addEventListener('click', function () { quorvelPage.deliver(id); });
    quorvelPage.controls[id] = button;
    quorvelPlace(button, id, reading);
  },

  quorvel_page_focus__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_focus: function (id) {
    // Before the card shows, the focus waits for it: a hidden control cannot take it.
    if (!document.documentElement.classList.contains('ready')) {
      quorvelPage.focusAtShow = id;
      return;
    }
    try { quorvelPage.controls[id].focus(); } catch (error) { quorvelFail(error); }
  },

  // The card's one stop in the page's Tab order: the number that takes the card's focus. The
  // others take no focus at all: a screen reader's browse mode then keeps its own keys on them
  // (its Return a click) instead of focusing them and handing the keys to the page.
  quorvel_page_tab_stop__deps: ['$quorvelFail', '$quorvelPage'],
  quorvel_page_tab_stop: function (id) {
    try {
      quorvelPage.controls.forEach(function (control, each) {
        if (control.getAttribute('role') !== 'checkbox') return;
        if (each === id) {
          control.tabIndex = 0;
        } else {
          control.removeAttribute('tabindex');
        }
      });
    } catch (error) { quorvelFail(error); }
  },

  // The focus mark on a number, which then holds the page's focus and its Tab stop.
  quorvel_page_focus_mark__deps: ['$quorvelFail', '$quorvelPage', 'quorvel_page_tab_stop'],
  quorvel_page_focus_mark: function (id, shown) {
    try {
      var label = quorvelPage.controls[id];
      label.classList.toggle('focus', shown !== 0);
      if (!shown) return;
      _quorvel_page_tab_stop(id);
      if (document.activeElement !== label) label.focus();
    } catch (error) { quorvelFail(error); }
  },

  quorvel_page_show__deps: ['$quorvelPage', '$quorvelKeepDesignSizes'],
  quorvel_page_show: function () {
    quorvelKeepDesignSizes();
    if (Module['fitCard']) Module['fitCard']();
    document.documentElement.classList.add('ready');
    var focused = quorvelPage.controls[quorvelPage.focusAtShow];
    if (focused) focused.focus();
  },

  // One of the browser's system colours, as the page's colour scheme shows it now. Read once
  // for each scheme: reading a computed style amid the card's building would lay the page out
  // anew each time.
  quorvel_page_system_colour__deps: ['$quorvelPage'],
  quorvel_page_system_colour: function (kind) {
    if (!quorvelPage.systemColours) {
      var style = getComputedStyle(document.getElementById('system-colours'));
      quorvelPage.systemColours = [style.backgroundColor, style.color].map(function (value) {
        var parts = value.match(/[0-9.]+/g).map(Number);
        return ((parts[0] & 255) << 16) | ((parts[1] & 255) << 8) | (parts[2] & 255);
      });
    }
    return quorvelPage.systemColours[kind === 0 ? 0 : 1];
  },

  // The extents of `count` captions (`texts`, each ended by a newline) in `font`, each on one
  // line from the pen's origin: its advance, its ink's left and right from the origin, its ink's
  // top and bottom below the line's top, and the line's height; six numbers each into `out`.
  quorvel_page_measure__deps: ['$quorvelPage'],
  quorvel_page_measure: function (font, fontLength, texts, textsLength, count, out) {
    if (!quorvelPage.canvas) quorvelPage.canvas = Module['measureContext'] || document.createElement('canvas').getContext('2d');
    var context = quorvelPage.canvas;
    context.font = UTF8ToString(font, fontLength);
    context.textAlign = 'left';
    context.textBaseline = 'alphabetic';
    var lines = UTF8ToString(texts, textsLength).split('\n');
    for (var i = 0; i < count; ++i) {
      var m = context.measureText(lines[i]);
      var ascent = m.fontBoundingBoxAscent;
      var at = (out >> 3) + 6 * i;
      HEAPF64[at] = m.width;
      HEAPF64[at + 1] = -m.actualBoundingBoxLeft;
      HEAPF64[at + 2] = m.actualBoundingBoxRight;
      HEAPF64[at + 3] = ascent - m.actualBoundingBoxAscent;
      HEAPF64[at + 4] = ascent + m.actualBoundingBoxDescent;
      HEAPF64[at + 5] = ascent + m.fontBoundingBoxDescent;
    }
  },

  // The news is written into the live region a moment after the event that made it: a screen
  // reader drops the live news it has not yet spoken when it hears a mouse button or a key go
  // down, and it may hear that press after the page's news. Each news keeps its turn.
  $quorvelNewsDelay: 150,
  quorvel_page_announce__deps: ['$quorvelFail', '$quorvelPage', '$quorvelNewsDelay'],
  quorvel_page_announce: function (text, length) {
    // Once the card has ended after an error, it tells nothing more.
    if (quorvelPage.ended) return;
    var news;
    try {
      news = UTF8ToString(text, length);
    } catch (error) { quorvelFail(error); }
    setTimeout(function () {
      if (quorvelPage.ended) return;
      var regions = quorvelPage.news;
      var turn = quorvelPage.newsTurn;
      quorvelPage.newsTurn = 1 - turn;
      // Orca drops a live text identical to the last one it heard, whichever region it came
      // from: the same news twice running ends the second time in a no-break space, which
      // no reader speaks.
      var written = news === quorvelPage.lastNews ? news + '\u00a0' : news;
      quorvelPage.lastNews = written;
      regions[1 - turn].textContent = '';
      regions[turn].textContent = written;
    }, quorvelNewsDelay);
  },

  quorvel_page_error_box__deps: [],
  quorvel_page_error_box: function (title, titleLength, message, messageLength) {
    var box = document.getElementById('error-box');
    box.querySelector('h1').textContent = UTF8ToString(title, titleLength);
    box.querySelector('p').textContent = UTF8ToString(message, messageLength);
    box.querySelector('button').onclick = function () { box.close(); };
    if (!box.open) box.showModal();
  },

  // The card takes no more input: its controls are inert from now on.
  quorvel_page_end__deps: ['$quorvelPage'],
  quorvel_page_end: function () {
    quorvelPage.ended = true;
    if (quorvelPage.form) quorvelPage.form.inert = true;
  },

  // A failure of the page's elements is the toolkit's error, reported as the card window reports
  // an error in a handler; the handler then stops (deliver).
  $quorvelFail: function (error) {
    var text = String((error && error.message) || error);
    quorvelReport(text);
    throw quorvelPage.stop;
  },
  $quorvelFail__deps: ['$quorvelReport', '$quorvelPage'],

  // A failure's text written into the program's own room for it (none of the runtime's string
  // helpers, whose names differ between emscripten releases), then reported.
  $quorvelReport: function (text) {
    var room = _quorvel_toolkit_error_room();
    var into = HEAPU8.subarray(room, room + _quorvel_toolkit_error_room_size());
    _quorvel_toolkit_error(new TextEncoder().encodeInto(String(text), into).written);
  },
  $quorvelReport__deps: ['quorvel_toolkit_error', 'quorvel_toolkit_error_room', 'quorvel_toolkit_error_room_size'],

  // A control stacks by the order it was added in (later in front), and stands in the page in
  // the card window's reading order (`reading`, -1 for a control no reader sees, which goes
  // last). A screen reader's lines, and the order of the tab key, follow the page's order, not
  // its stacking.
  $quorvelPlace: function (element, order, reading) {
    element.style.zIndex = String(order + 1);
    var placed = quorvelPage.placed;
    var rank = reading < 0 ? Infinity : reading;
    var at = 0;
    while (at < placed.length && placed[at].rank <= rank) ++at;
    quorvelPage.form.insertBefore(element, at < placed.length ? placed[at].element : null);
    placed.splice(at, 0, {element: element, rank: rank});
  },
  $quorvelPlace__deps: ['$quorvelPage'],

  // The browser's minimum font size draws a small caption larger than the card was laid out
  // for: it would wrap and be cut off. Such a caption is drawn at the size the browser insists
  // on and scaled down to its design size, so that it stands as the card measured it; the player
  // who wants it larger zooms the page.
  $quorvelKeepDesignSizes__deps: ['$quorvelPage'],
  $quorvelKeepDesignSizes: function () {
    quorvelPage.controls.forEach(function (control) {
      var text = control.tagName === 'BUTTON' ? null : control.firstChild;
      var design = parseFloat(control.style.fontSize);
      var shown = parseFloat(getComputedStyle(text || control).fontSize);
      if (!(shown > design)) return;
      var k = design / shown;
      if (!text) {
        text = document.createElement('span');
        text.textContent = control.textContent;
        control.textContent = '';
        control.appendChild(text);
        text.style.position = 'absolute';
        text.style.left = '50%';
        text.style.top = '50%';
        text.style.whiteSpace = 'nowrap';
        text.style.transform = 'translate(-50%, -50%) scale(' + k + ')';
        return;
      }
      var width = text.clientWidth;
      var height = text.clientHeight;
      var line = parseFloat(control.style.lineHeight);
      text.style.right = 'auto';
      text.style.bottom = 'auto';
      text.style.width = width / k + 'px';
      text.style.height = height / k + 'px';
      if (line) text.style.lineHeight = line / k + 'px';
      var across = parseFloat(text.style.getPropertyValue('--stretch')) || 1;
      text.style.transformOrigin = '0 0';
      text.style.transform = 'scale(' + k * across + ', ' + k + ')';
    });
  },

  $quorvelColour: function (rgb) {
    return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
  },
});
