// Vandrosk's page: the game's windows as framed boxes on a small desktop. The web host in the
// WebAssembly module (ui/web/web_host.cpp) sends what changed; this script builds and updates the
// page's elements from it and hands every input back to the module, which applies the game's
// input rules. Nothing here decides anything about the game.
'use strict';

(function () {
  const desktop = document.getElementById('desktop');
  const windows = new Map(); // screen index -> window record
  const boxes = []; // open message boxes, innermost last
  let zTop = 10;
  let active = null; // the screen whose window takes the keys
  let timer = null;
  let timerAt = 0;
  let ended = false;
  let firstPaint = false;

  // ---- Timing ----------------------------------------------------------------------------------

  // One timeout at a time drives the module's pump: every 15 ms while the game changes something,
  // at the next timer due after a pump that changed nothing, none while it only idles.
  function schedule(ms) {
    if (ms < 0) {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      return;
    }
    const at = performance.now() + ms;
    if (timer !== null && timerAt <= at) return;
    if (timer !== null) clearTimeout(timer);
    timerAt = at;
    timer = setTimeout(() => {
      timer = null;
      if (!ended && boxes.length === 0) Module._webPump();
    }, ms);
  }

  // Calls into the module only while no box holds the game's call stack (the box's own loop
  // pumps then, and every window but the box refuses input anyway).
  function call(name, ...args) {
    if (ended || boxes.length > 0 || !window.vandroskReady) return;
    Module['_' + name](...args);
  }

  // ---- Texts -----------------------------------------------------------------------------------

  // A caption with its access key underlined: "&New Game" shows N underlined; "&&" is an "&".
  function setCaption(el, caption) {
    if (el._caption === caption) return;
    el._caption = caption;
    el.textContent = '';
    for (let i = 0; i < caption.length; ++i) {
      const ch = caption[i];
      if (ch === '&' && i + 1 < caption.length) {
        const next = caption[++i];
        if (next === '&') {
          el.append('&');
        } else {
          const u = document.createElement('u');
          u.textContent = next;
          el.append(u);
        }
      } else {
        el.append(ch);
      }
    }
  }

  function plainCaption(caption) {
    return caption.replace(/&(.)/g, '$1');
  }

  // ---- Windows ---------------------------------------------------------------------------------

  function keepOnDesktop(w) {
    // As the desktop keeps a window on the screen (loader.js: vandroskFitting.place). The desktop
    // is the stage, in the windows' own pixels (see Fitting the screen). A desktop with no size
    // has no layout (the site's build draws the title there): the window stays where the game
    // puts it.
    if (!desktop.clientWidth) {
      w.el.style.left = w.left + 'px';
      w.el.style.top = w.top + 'px';
      snapLines(w);
      return;
    }
    const [x, y] = window.vandroskFitting.place(w.left, w.top, w.el.offsetWidth,
                                                w.el.offsetHeight, stageWidth(), stageHeight());
    w.el.style.left = x + 'px';
    w.el.style.top = y + 'px';
    snapLines(w);
  }

  // ---- Fitting the screen ----------------------------------------------------------------------

  // At the scale that lets the largest window the game has shown fit the screen (loader.js:
  // vandroskFitting).
  // (The page comes with the stage, the title's copy on it: see The title before the module.)
  let stage = document.getElementById('stage');
  if (!stage) {
    stage = document.createElement('div');
    stage.id = 'stage';
    desktop.append(stage);
  }
  let scale = 1;
  const largest = {width: 0, height: 0};

  function stageWidth() {
    return desktop.clientWidth / scale;
  }

  function stageHeight() {
    return desktop.clientHeight / scale;
  }

  function fitScreen(w) {
    if (!desktop.clientWidth) return; // no layout: see keepOnDesktop
    if (w && w.visible) {
      largest.width = Math.max(largest.width, w.el.offsetWidth);
      largest.height = Math.max(largest.height, w.el.offsetHeight);
    }
    const fitting = window.vandroskFitting;
    const fit = fitting.scale(desktop.clientWidth, desktop.clientHeight, largest.width,
                              largest.height);
    const changed = fit !== scale;
    scale = fit;
    fitting.setScale(stage, scale, desktop.clientWidth, desktop.clientHeight);
    if (changed) for (const other of windows.values()) if (other.visible) keepOnDesktop(other);
  }

  // The game's lines as the desktop draws them: a line of odd width covers the pixels right of
  // and below its coordinates, not half of the ones on either side, and the lines are drawn
  // without smoothing, so a 1-pixel line is a crisp line of whole device pixels at any scale.
  function placeLine(el, c) {
    const width = Math.max(1, c.lineWidth);
    const half = (width % 2) / 2;
    el.setAttribute('x1', c.x1 + half);
    el.setAttribute('y1', c.y1 + half);
    el.setAttribute('x2', c.x2 + half);
    el.setAttribute('y2', c.y2 + half);
    el.setAttribute('stroke-width', width);
  }

  // At a scale that puts the game's pixels on whole device pixels the lines are exact as they
  // are; at any other, they are drawn unsmoothed onto the nearest device pixels.
  function snapLines(w) {
    if (!w.lines) return;
    const ratio = (window.devicePixelRatio || 1) * scale;
    w.lines.setAttribute('shape-rendering', ratio === Math.round(ratio) ? 'auto' : 'crispEdges');
  }

  function activate(w) {
    if (!w || !w.visible) return;
    if (active !== null && windows.get(active)) windows.get(active).el.classList.remove('active');
    active = w.s;
    w.el.classList.add('active');
    w.el.style.zIndex = String(++zTop);
    if (!drawingPreview) focusPage(w); // the title's copy takes no focus: it takes no input
  }

  // ---- Focus -----------------------------------------------------------------------------------

  // The runtime decides which control has the keyboard focus; the page shows it with a focus
  // mark and gives that element the browser's focus while its window is the active one, so a
  // screen reader follows it. The keys still go to the runtime (see Keys), never to the
  // browser's own focus movement.
  function focusElement(rec) {
    if (!rec || !rec.el) return null;
    return rec.kind === 'option' ? rec.el.firstChild : rec.el;
  }

  function setFocus(w, i) {
    const before = w.controls.get(w.focus);
    if (before && before.el) before.el.classList.remove('focused');
    w.focus = i;
    const rec = w.controls.get(i);
    if (rec && rec.el) rec.el.classList.add('focused');
    if (active === w.s) focusPage(w);
  }

  function focusPage(w) {
    if (boxes.length) return; // the box holds the focus until it closes
    const el = focusElement(w.controls.get(w.focus)) || w.el;
    if (document.activeElement !== el) el.focus({preventScroll: true});
  }

  // When the window with the keys goes, the one in front takes them, as on a desktop.
  function activateTopmost() {
    let top = null;
    for (const w of windows.values())
      if (w.visible && (!top || Number(w.el.style.zIndex) > Number(top.el.style.zIndex))) top = w;
    if (top) activate(top);
  }

  function createWindow(op) {
    const el = document.createElement('div');
    el.className = 'window border-' + op.border;
    el.setAttribute('role', 'dialog');
    el.dataset.screen = op.name;
    el.tabIndex = -1; // takes the page's focus when none of its controls has the runtime's
    const w = {s: op.s, open: op.open, el, controls: new Map(), left: 0, top: 0, visible: false,
               focus: -1};
    w.el.style.zIndex = String(++zTop);
    if (op.border !== 'none') {
      const bar = document.createElement('div');
      bar.className = 'caption';
      const title = document.createElement('span');
      title.className = 'title';
      bar.append(title);
      w.title = title;
      if (op.closeButton) {
        const close = document.createElement('button');
        close.className = 'close';
        close.type = 'button';
        close.tabIndex = -1;
        close.setAttribute('aria-label', 'Close');
        close.textContent = '\u00d7';
        close.addEventListener('mousedown', (e) => e.preventDefault());
        close.addEventListener('click', (e) => {
          e.stopPropagation();
          call('webClose', w.s);
        });
        bar.append(close);
      }
      dragByCaption(w, bar);
      // A click on the caption bar brings its window to the front; listening for it also makes
      // the bar a target of its own for the browser's adjustment of a finger's touch, which
      // would otherwise hand a touch on the bar to the menu bar below it.
      bar.addEventListener('click', () => activate(w));
      el.append(bar);
    }
    if (op.menuHeight > 0) {
      w.menubar = document.createElement('div');
      w.menubar.className = 'menubar';
      w.menubar.setAttribute('role', 'menubar');
      w.menubar.style.height = op.menuHeight + 'px';
      el.append(w.menubar);
    }
    const client = document.createElement('div');
    client.className = 'client';
    client.style.background = op.back;
    w.client = client;
    const lines = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    lines.setAttribute('class', 'lines');
    lines.setAttribute('aria-hidden', 'true');
    client.append(lines);
    w.lines = lines;
    el.append(client);

    if (op.border === 'sizable') resizeByGrip(w);
    client.addEventListener('mousemove', (e) => hover(w, e));
    el.addEventListener('mousedown', () => activate(w));

    for (const c of op.controls) createControl(w, c);
    buildMenus(w);
    stage.append(el);
    windows.set(op.s, w);
    touchWindow(w);
    applyWindow(w, op);
    for (const c of op.controls) applyControl(w, c);
    activate(w);
  }

  function applyWindow(w, op) {
    if (w.title) w.title.textContent = op.caption;
    w.el.setAttribute('aria-label', op.caption);
    w.client.style.width = op.width + 'px';
    w.client.style.height = op.height + 'px';
    w.lines.setAttribute('width', op.width);
    w.lines.setAttribute('height', op.height);
    w.left = op.left;
    w.top = op.top;
    w.visible = op.visible;
    w.enabled = op.enabled;
    w.el.style.display = op.visible ? '' : 'none';
    w.el.classList.toggle('disabled', !op.enabled);
    if (op.visible) fitScreen(w);
    if (op.visible) keepOnDesktop(w);
    if (!op.visible && active === w.s) {
      active = null;
      activateTopmost();
    }
  }

  function dragByCaption(w, bar) {
    let from = null;
    bar.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || e.target.closest('.close') || boxes.length) return;
      from = {x: e.clientX, y: e.clientY, left: w.el.offsetLeft, top: w.el.offsetTop};
      bar.setPointerCapture(e.pointerId);
    });
    bar.addEventListener('pointermove', (e) => {
      if (!from) return;
      // The pointer moves in the screen's pixels, the window in the stage's.
      w.el.style.left = from.left + (e.clientX - from.x) / scale + 'px';
      w.el.style.top = from.top + (e.clientY - from.y) / scale + 'px';
    });
    bar.addEventListener('pointerup', () => {
      if (!from) return;
      const moved = w.el.offsetLeft !== from.left || w.el.offsetTop !== from.top;
      from = null;
      if (!moved) return;
      w.left = w.el.offsetLeft;
      w.top = w.el.offsetTop;
      keepOnDesktop(w);
      w.left = w.el.offsetLeft;
      w.top = w.el.offsetTop;
      call('webMoved', w.s, w.left, w.top);
    });
  }

  // A sizable window's bottom-right corner resizes its client area.
  function resizeByGrip(w) {
    const grip = document.createElement('div');
    grip.className = 'grip';
    grip.setAttribute('aria-hidden', 'true');
    w.el.append(grip);
    let from = null;
    grip.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || boxes.length) return;
      from = {x: e.clientX, y: e.clientY, width: w.client.offsetWidth,
              height: w.client.offsetHeight};
      grip.setPointerCapture(e.pointerId);
      e.preventDefault();
    });
    grip.addEventListener('pointermove', (e) => {
      if (!from) return;
      w.client.style.width = Math.max(0, Math.round(from.width + (e.clientX - from.x) / scale)) +
        'px';
      w.client.style.height =
        Math.max(0, Math.round(from.height + (e.clientY - from.y) / scale)) + 'px';
    });
    grip.addEventListener('pointerup', () => {
      if (!from) return;
      const width = w.client.offsetWidth;
      const height = w.client.offsetHeight;
      const changed = width !== from.width || height !== from.height;
      from = null;
      if (changed) call('webResized', w.s, width, height);
    });
  }

  function disposeWindow(s) {
    const w = windows.get(s);
    if (!w) return;
    w.el.remove();
    windows.delete(s);
    if (active === s) {
      active = null;
      activateTopmost();
    }
  }

  // ---- Controls --------------------------------------------------------------------------------

  function createControl(w, c) {
    let el = null;
    switch (c.kind) {
      case 'label':
        el = document.createElement('div');
        el.className = 'label';
        el.append(document.createElement('span'));
        el.addEventListener('click', (e) => clickSurfaceControl(w, c.i, e));
        break;
      case 'image':
        el = document.createElement('div');
        el.className = 'image';
        el.append(document.createElement('img'));
        el.firstChild.alt = '';
        el.firstChild.draggable = false;
        el.addEventListener('click', (e) => clickSurfaceControl(w, c.i, e));
        break;
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'button';
        el.tabIndex = -1;
        // Keys go to the window, not to a focused button.
        el.addEventListener('mousedown', (e) => e.preventDefault());
        el.addEventListener('click', () => call('webClick', w.s, w.open, c.i));
        break;
      case 'option': {
        el = document.createElement('label');
        el.className = 'option';
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = 'options-' + w.s;
        input.tabIndex = -1;
        el.append(input, document.createElement('span'));
        input.addEventListener('mousedown', (e) => e.preventDefault());
        input.addEventListener('click', () => {
          call('webClick', w.s, w.open, c.i);
          // The game decides which option is selected: the page shows the game's choice.
          for (const other of w.controls.values())
            if (other.kind === 'option') other.el.firstChild.checked = other.props.value;
        });
        break;
      }
      case 'line':
        el = document.createElementNS('http://www.w3.org/2000/svg', 'line');
        w.lines.append(el);
        w.controls.set(c.i, {kind: c.kind, el, props: c});
        return;
      case 'menu':
        w.controls.set(c.i, {kind: c.kind, el: null, props: c});
        return;
      default:
        return;
    }
    el.dataset.control = c.name;
    el.dataset.i = c.i;
    w.client.append(el);
    w.controls.set(c.i, {kind: c.kind, el, props: c});
  }

  function clickSurfaceControl(w, i, e) {
    // The second press of a double click raises no second click on a label or a picture.
    if (e.detail > 1 && e.detail % 2 === 0) return;
    call('webClick', w.s, w.open, i);
  }

  function place(el, c) {
    el.style.left = c.left + 'px';
    el.style.top = c.top + 'px';
    el.style.width = c.width + 'px';
    el.style.height = c.height + 'px';
  }

  function font(el, c) {
    el.style.fontSize = c.font + 'px';
    el.style.fontWeight = c.bold ? 'bold' : 'normal';
  }

  function applyControl(w, c) {
    const rec = w.controls.get(c.i);
    if (!rec) return;
    rec.props = c;
    const el = rec.el;
    switch (c.kind) {
      case 'label':
        place(el, c);
        font(el, c);
        setCaption(el.firstChild, c.caption);
        el.style.color = c.fore;
        el.style.background = c.transparent ? 'transparent' : c.back;
        el.style.textAlign = c.align;
        el.classList.toggle('disabled', !c.enabled);
        break;
      case 'image': {
        place(el, c);
        const img = el.firstChild;
        if (c.picture) {
          // The pictures come packed, each with an address of its own (loader.js).
          const src = window.vandroskPicture(c.picture);
          if (img.getAttribute('src') !== src) img.setAttribute('src', src);
          img.width = c.stretch ? c.width : c.pw;
          img.height = c.stretch ? c.height : c.ph;
          img.style.display = '';
        } else {
          img.removeAttribute('src');
          img.style.display = 'none';
        }
        break;
      }
      case 'button':
        place(el, c);
        font(el, c);
        setCaption(el, c.caption);
        el.disabled = !c.enabled;
        el.classList.toggle('default', c.default);
        break;
      case 'option':
        place(el, c);
        font(el, c);
        setCaption(el.lastChild, c.caption);
        el.firstChild.disabled = !c.enabled;
        el.firstChild.checked = c.value;
        el.classList.toggle('disabled', !c.enabled);
        el.style.color = c.fore;
        el.style.background = c.transparent ? 'transparent' : c.back;
        break;
      case 'line':
        placeLine(el, c);
        el.setAttribute('stroke', c.fore);
        el.setAttribute('stroke-linecap', 'square');
        el.style.display = c.visible ? '' : 'none';
        return;
      case 'menu':
        applyMenu(w, rec);
        return;
    }
    if (el) el.style.display = c.visible ? '' : 'none';
    if (el) applyAccess(rec, c);
  }

  // What assistive technology is told of a control, from the runtime's accessible design: the
  // role comes from the element, the name as aria-label where the element's own text does not
  // say enough, live text as a live region; hidden hot spots and controls out of the window are
  // not there at all.
  function applyAccess(rec, c) {
    const a = c.access;
    const el = rec.el;
    const own = plainCaption(c.caption);
    if (a.exposed) el.removeAttribute('aria-hidden');
    else el.setAttribute('aria-hidden', 'true');
    const named = (target, name) => {
      if (name && name !== own) target.setAttribute('aria-label', name);
      else target.removeAttribute('aria-label');
    };
    switch (c.kind) {
      case 'button':
        named(el, a.aname);
        break;
      case 'option':
        named(el.firstChild, a.aname);
        break;
      case 'image':
        if (a.aname) {
          el.setAttribute('role', 'img');
          el.setAttribute('aria-label', a.aname);
        } else {
          el.removeAttribute('role');
          el.removeAttribute('aria-label');
        }
        break;
      case 'label': {
        // A generic element takes no aria-label: a label whose name says more than its text
        // shows its text to the eye only and its name to assistive technology only.
        let said = el.querySelector('.said');
        const differs = a.aname !== own;
        if (differs && !said) {
          said = document.createElement('span');
          said.className = 'said';
          el.append(said);
        }
        if (said) said.textContent = differs ? a.aname : '';
        if (differs) el.firstChild.setAttribute('aria-hidden', 'true');
        else el.firstChild.removeAttribute('aria-hidden');
        break;
      }
    }
    if (a.live) {
      el.setAttribute('aria-live', 'polite');
      el.setAttribute('aria-atomic', 'true');
    } else {
      el.removeAttribute('aria-live');
      el.removeAttribute('aria-atomic');
    }
  }

  function hover(w, e) {
    const target = e.target.closest('[data-i]');
    if (target && w.client.contains(target)) {
      const rec = w.controls.get(Number(target.dataset.i));
      // Over a disabled control the mouse moves over the window's surface.
      if (rec && rec.props.enabled) {
        call('webHover', w.s, w.open, rec.props.i);
        return;
      }
    }
    call('webHoverScreen', w.s);
  }

  // ---- Menus -----------------------------------------------------------------------------------

  // A menu that other menu items name as their menu holds them; the others are commands. Menus
  // without a menu of their own sit in the bar.
  function buildMenus(w) {
    if (!w.menubar) return;
    const menus = [...w.controls.values()].filter((r) => r.kind === 'menu');
    const holds = (r) => menus.some((o) => o.props.menu === r.props.name);
    const byName = new Map();
    for (const r of menus) {
      const parent = r.props.menu ? byName.get(r.props.menu) : null;
      const list = parent ? parent.list : w.menubar;
      const item = document.createElement('div');
      item.className = parent ? 'menuitem' : 'menutitle';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1; // the keyboard's mark in an open menu takes the page's focus
      r.el = item;
      if (r.props.caption === '-') {
        item.className = 'separator';
        item.setAttribute('role', 'separator');
      } else if (holds(r) || !r.props.menu) {
        const label = document.createElement('span');
        item.append(label);
        r.label = label;
        r.list = document.createElement('div');
        r.list.className = 'menulist';
        r.list.setAttribute('role', 'menu');
        item.append(r.list);
        item.setAttribute('aria-haspopup', 'menu');
        item.setAttribute('aria-expanded', 'false');
        item.addEventListener('click', (e) => {
          if (e.target.closest('.menulist')) return; // an item of the list
          if (!r.props.enabled || boxes.length) return;
          const open = !item.classList.contains('open');
          closeMenus();
          if (open && holds(r)) {
            item.classList.add('open');
            item.setAttribute('aria-expanded', 'true');
          }
          if (!holds(r)) call('webClick', w.s, w.open, r.props.i);
        });
        byName.set(r.props.name, r);
      } else {
        r.label = item;
        item.addEventListener('click', (e) => {
          e.stopPropagation();
          if (!r.props.enabled) return;
          closeMenus();
          call('webClick', w.s, w.open, r.props.i);
        });
      }
      list.append(item);
    }
  }

  function applyMenu(w, r) {
    if (!r.el) return;
    if (r.label) setCaption(r.label, r.props.caption);
    r.el.style.display = r.props.visible ? '' : 'none';
    r.el.classList.toggle('disabled', !r.props.enabled);
    r.el.setAttribute('aria-disabled', String(!r.props.enabled));
  }

  function closeMenus() {
    for (const el of document.querySelectorAll('.menutitle.open')) {
      el.classList.remove('open');
      el.setAttribute('aria-expanded', 'false');
    }
    for (const el of document.querySelectorAll('.menuitem.marked')) el.classList.remove('marked');
    // The keys go back to the window whose menu had them.
    const at = document.activeElement;
    if (at && at.closest && at.closest('.menubar') && active !== null && windows.get(active))
      focusPage(windows.get(active));
  }

  document.addEventListener('mousedown', (e) => {
    if (!e.target.closest('.menutitle')) closeMenus();
  });

  // ---- Keys ------------------------------------------------------------------------------------

  // The keys and their codes are the module's (ui/keys.cpp, shell/keyboard_ways.h): the desktop
  // host reads the same table.
  let keyTable = null;
  function keys() {
    if (!keyTable) keyTable = JSON.parse(Module.UTF8ToString(Module._webKeyTable()));
    return keyTable;
  }

  function keyCode(e) {
    // Ctrl and a letter types a control character, as on the desktop; the page hands one on
    // only where it is a key of the game, and leaves the browser's own (Ctrl+R, Ctrl+C) alone.
    if (e.ctrlKey && !e.altKey && !e.metaKey && /^[a-z]$/i.test(e.key)) {
      const control = e.key.toLowerCase().charCodeAt(0) & 0x1f;
      return Object.values(keys().game).includes(control) ? control : 0;
    }
    if (e.altKey || e.metaKey || e.ctrlKey) return 0;
    const row = keys().keys[e.key];
    if (row) return e.shiftKey ? row[1] : row[0];
    return [...e.key].length === 1 ? e.key.codePointAt(0) : 0;
  }

  // Alt and a letter or digit: an access key. The key's place on the keyboard gives the letter,
  // since Alt changes the character some layouts type.
  function accessLetter(e) {
    if (!e.altKey || e.ctrlKey || e.metaKey) return '';
    const at = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code || '');
    if (at) return (at[1] || at[2]).toLowerCase();
    return [...e.key].length === 1 && /\w/.test(e.key) ? e.key.toLowerCase() : '';
  }

  document.addEventListener('keydown', (e) => {
    if (boxes.length) return; // the box's own keys
    if (menuKey(e)) return; // an open menu takes the keys
    if (active === null || !windows.has(active)) return;
    const letter = accessLetter(e);
    if (letter) {
      e.preventDefault();
      const w = windows.get(active);
      // A menu's access key opens it; else a button's or option button's, which the game has.
      if (!openMenuByLetter(w, letter)) call('webAccessKey', active, letter.codePointAt(0));
      return;
    }
    const ch = keyCode(e);
    if (!ch) return;
    e.preventDefault();
    const s = active;
    call('webKey', s, ch);
    // The menu key opens the menu bar of a window that has one, after the game has had the key,
    // as on the desktop.
    if (ch === keys().menu.bar) openMenuBar(windows.get(s));
  });
  // A focused button or option button would press itself when Space comes up: the runtime has
  // pressed it already on the way down.
  document.addEventListener('keyup', (e) => {
    if (boxes.length || active === null) return;
    if (e.key === ' ' || e.key === 'Enter') e.preventDefault();
  });

  // ---- Menus by keyboard -----------------------------------------------------------------------

  // As the desktop's menus: the menu key or Alt and a menu's letter opens a menu with its first
  // item marked; the up and down arrows move the mark, left and right go to the next menu, Enter
  // chooses, Esc closes, a letter chooses the item it marks. A menu or item that marks no letter
  // with "&" answers to its first letter, as the classic menus do.
  function menuLetter(caption) {
    const marked = /&([^&])/.exec(caption.replace(/&&/g, ''));
    const text = marked ? marked[1] : plainCaption(caption).trim()[0] || '';
    return text.toLowerCase();
  }

  function menuTitles(w) {
    if (!w || !w.menubar) return [];
    return [...w.menubar.children].filter((el) => el.classList.contains('menutitle') &&
                                               el.style.display !== 'none');
  }

  function menuItems(title) {
    const list = title.querySelector('.menulist');
    if (!list) return [];
    return [...list.children].filter((el) => el.classList.contains('menuitem') &&
                                            el.style.display !== 'none');
  }

  function recordOf(el) {
    for (const w of windows.values())
      for (const r of w.controls.values()) if (r.el === el) return r;
    return null;
  }

  function markItem(item) {
    for (const el of document.querySelectorAll('.menuitem.marked')) el.classList.remove('marked');
    if (!item) return;
    item.classList.add('marked');
    item.focus({preventScroll: true});
  }

  function openMenuTitle(w, title) {
    closeMenus();
    if (!title || boxes.length || !w.visible || !w.enabled) return false;
    const r = recordOf(title);
    if (!r || !r.props.enabled) return false;
    const items = menuItems(title);
    if (!items.length) {
      // A menu of the bar without items is a command of its own.
      call('webClick', w.s, w.open, r.props.i);
      return true;
    }
    title.classList.add('open');
    title.setAttribute('aria-expanded', 'true');
    markItem(items[0]);
    return true;
  }

  function openMenuBar(w) {
    if (!w || ended) return;
    const titles = menuTitles(w);
    if (titles.length) openMenuTitle(w, titles[0]);
  }

  function openMenuByLetter(w, letter) {
    const title = menuTitles(w).find((t) => menuLetter(recordOf(t).props.caption) === letter);
    return title ? openMenuTitle(w, title) : false;
  }

  function chooseItem(item) {
    if (!item) return;
    const r = recordOf(item);
    if (!r || !r.props.enabled) return;
    item.click();
  }

  function menuKey(e) {
    const title = document.querySelector('.menutitle.open');
    if (!title) return false;
    const w = [...windows.values()].find((x) => x.menubar && x.menubar.contains(title));
    e.preventDefault();
    if (!w) {
      closeMenus();
      return true;
    }
    const items = menuItems(title);
    const at = items.findIndex((el) => el.classList.contains('marked'));
    const m = keys().menu;
    const ch = keyCode(e);
    const step = (list, from, by) => list[(from + by + list.length) % list.length];
    if (ch === m.next || ch === m.previous) {
      markItem(step(items, at < 0 ? (ch === m.next ? -1 : 0) : at, ch === m.next ? 1 : -1));
    } else if (ch === m.right || ch === m.left) {
      const titles = menuTitles(w);
      openMenuTitle(w, step(titles, titles.indexOf(title), ch === m.right ? 1 : -1));
    } else if (ch === m.choose) {
      chooseItem(items[at]);
    } else if (ch === m.close || ch === m.bar) {
      closeMenus();
      focusPage(w);
    } else {
      const letter = accessLetter(e) ||
        (ch > 32 && ch < keys().noCharacter ? String.fromCodePoint(ch).toLowerCase() : '');
      const item = letter && items.find((el) => menuLetter(recordOf(el).props.caption) === letter);
      if (item) chooseItem(item);
    }
    return true;
  }

  // ---- Touch -----------------------------------------------------------------------------------

  // A finger has no hover: a touch on a window is the pointer coming there first (what a hover
  // shows, the status panel that the status icon opens), then a click. A finger held still on a
  // control shows what the hover shows and clicks nothing. The direction pad walks with the game's
  // walking keys, through the same way as the keyboard's keys.
  const kLongPressMs = 500;
  const kPadRepeatDelayMs = 400;
  const kPadRepeatMs = 150;
  let touchSeen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;

  function touchWindow(w) {
    let press = null;
    w.client.addEventListener('pointerdown', (e) => {
      if (e.pointerType !== 'touch' || boxes.length) return;
      noteTouch();
      hover(w, e);
      const at = {x: e.clientX, y: e.clientY, long: false};
      at.timer = setTimeout(() => {
        at.long = true;
      }, kLongPressMs);
      press = at;
    });
    w.client.addEventListener('pointermove', (e) => {
      if (!press || e.pointerType !== 'touch') return;
      if (Math.hypot(e.clientX - press.x, e.clientY - press.y) > 10) clearTimeout(press.timer);
    });
    const release = () => {
      if (!press) return;
      clearTimeout(press.timer);
      // The click of a long press comes after this: it is dropped.
      if (press.long) w.dropClick = true;
      press = null;
    };
    w.client.addEventListener('pointerup', release);
    w.client.addEventListener('pointercancel', () => {
      if (press) clearTimeout(press.timer);
      press = null;
    });
    w.el.addEventListener('click', (e) => {
      if (!w.dropClick) return;
      w.dropClick = false;
      e.stopPropagation();
      e.preventDefault();
    }, true);
    // The long press's menu of the browser would cover the window.
    w.el.addEventListener('contextmenu', (e) => {
      if (touchSeen) e.preventDefault();
    });
  }

  function noteTouch() {
    if (touchSeen) return;
    touchSeen = true;
    refreshPad();
  }
  window.addEventListener('touchstart', noteTouch, {passive: true, capture: true});

  let pad = null;
  function buildPad() {
    pad = document.createElement('div');
    pad.id = 'pad';
    pad.setAttribute('role', 'group');
    pad.setAttribute('aria-label', 'Walk');
    const game = keys().game;
    for (const [meaning, arrow, place] of [['walk up', '\u25b2', 'up'],
                                           ['walk left', '\u25c0', 'left'],
                                           ['walk right', '\u25b6', 'right'],
                                           ['walk down', '\u25bc', 'down']]) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'pad-' + place;
      b.textContent = arrow;
      b.tabIndex = -1;
      b.setAttribute('aria-label', meaning[0].toUpperCase() + meaning.slice(1));
      let repeat = null;
      const stop = () => {
        clearTimeout(repeat);
        repeat = null;
      };
      const step = (delay) => {
        if (active === null) return;
        call('webKey', active, game[meaning]);
        repeat = setTimeout(() => step(kPadRepeatMs), delay);
      };
      b.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        stop();
        b.setPointerCapture(e.pointerId);
        step(kPadRepeatDelayMs);
      });
      for (const end of ['pointerup', 'pointercancel', 'lostpointercapture'])
        b.addEventListener(end, stop);
      b.addEventListener('contextmenu', (e) => e.preventDefault());
      pad.append(b);
    }
    document.body.append(pad);
  }

  // The pad shows on a touch screen while the window that takes the walking keys shows.
  function refreshPad() {
    if (!window.vandroskReady || !windows.size) return;
    const walk = keys().walkScreen;
    const showing = touchSeen && !ended &&
      [...windows.values()].some((w) => w.visible && w.el.dataset.screen === walk);
    if (showing && !pad) buildPad();
    if (pad) pad.hidden = !showing;
  }

  // ---- Message boxes ---------------------------------------------------------------------------

  function openBox(id, text, title, yesNo) {
    schedule(-1);
    closeMenus();
    const dialog = document.createElement('dialog');
    dialog.className = 'box';
    const bar = document.createElement('div');
    bar.className = 'caption';
    const t = document.createElement('span');
    t.className = 'title';
    // The desktop shows the program's name for a box without a title.
    t.textContent = title || 'Vandrosk';
    bar.append(t);
    const p = document.createElement('p');
    p.className = 'text';
    p.textContent = text;
    const row = document.createElement('div');
    row.className = 'buttons';
    const box = {id, dialog, answer: 0, resolve: null, timeout: null};
    const answer = (code) => {
      if (box.answer) return;
      box.answer = code;
      if (box.resolve) {
        clearTimeout(box.timeout);
        const r = box.resolve;
        box.resolve = null;
        r(code);
      }
    };
    const names = yesNo ? [['Yes', 2], ['No', 3]] : [['OK', 1]];
    for (const [name, code] of names) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = name;
      b.addEventListener('click', () => answer(code));
      row.append(b);
    }
    dialog.setAttribute('aria-label', t.textContent);
    dialog.append(bar, p, row);
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      answer(yesNo ? 3 : 1);
    });
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
        e.preventDefault();
        answer(yesNo ? 2 : 1);
      }
    });
    document.body.append(dialog);
    dialog.showModal();
    row.firstChild.focus();
    boxes.push(box);
  }

  function waitBox(id, ms) {
    const box = boxes.find((b) => b.id === id);
    if (!box) return Promise.resolve(1);
    if (box.answer) return Promise.resolve(box.answer);
    return new Promise((resolve) => {
      box.resolve = resolve;
      if (ms >= 0) {
        box.timeout = setTimeout(() => {
          box.resolve = null;
          resolve(0);
        }, ms);
      }
    });
  }

  function closeBox(id) {
    const at = boxes.findIndex((b) => b.id === id);
    if (at < 0) return;
    const [box] = boxes.splice(at, 1);
    box.dialog.close();
    box.dialog.remove();
    if (!boxes.length && active !== null && windows.get(active)) focusPage(windows.get(active));
  }

  // ---- The module's side -----------------------------------------------------------------------

  function apply(json) {
    if (preview) dropPreview(); // the real title takes the place of its copy in the same frame
    for (const op of typeof json === 'string' ? JSON.parse(json) : json) {
      switch (op.op) {
        case 'create':
          createWindow(op);
          break;
        case 'window': {
          const w = windows.get(op.s);
          if (w) {
            const wasVisible = w.visible;
            applyWindow(w, op);
            if (op.visible && !wasVisible) activate(w);
          }
          break;
        }
        case 'control': {
          const w = windows.get(op.s);
          if (w) applyControl(w, op);
          break;
        }
        case 'focus': {
          const w = windows.get(op.s);
          if (w) setFocus(w, op.c);
          break;
        }
        case 'raise':
          activate(windows.get(op.s));
          break;
        case 'dispose':
          disposeWindow(op.s);
          break;
        case 'end':
          ended = true;
          schedule(-1);
          document.getElementById('ended').hidden = false;
          break;
      }
    }
    refreshPad();
    if (!firstPaint && windows.size > 0 && !drawingPreview) {
      firstPaint = true;
      window.vandroskStarted(); // the loading line goes
      performance.mark('vandrosk-title-built');
      // The first frame of the title the player can use (the start-up benchmark reads this).
      whenPainted((t) => {
        window.vandroskTitleReady = t;
        if (!window.vandroskFirstPaint) window.vandroskFirstPaint = t;
      });
    }
  }

  // Calls `then` with the time of the first frame that shows the windows now on the page with
  // their texts in the game's font and their pictures decoded.
  function whenPainted(then) {
    const pictures = [...document.querySelectorAll('.window img[src]')];
    Promise.all([document.fonts.ready, ...pictures.map((i) => i.decode().catch(() => {}))])
      .then(() => requestAnimationFrame(() => then(performance.now())));
  }

  // ---- The title before the module -------------------------------------------------------------

  // The site's page carries the title as plain markup, drawn by this script when the site was
  // built (ui/web/draw_title.js, from the web host's first changes): the browser shows it with
  // the page's first frame, the loading line under it, while the game's program is still on its
  // way (about a third of the start on a fast link, most of it on a slow one). The copy takes no
  // input: it is inert and named for no screen, and the module's own title replaces it in the
  // first frame that title is built.
  let preview = null;
  let drawingPreview = false;

  // Draws the title's copy from the title's first changes (the site's build calls this).
  window.vandroskDrawTitleCopy = (changes) => {
    drawingPreview = true;
    apply(changes);
    drawingPreview = false;
    for (const w of windows.values()) {
      w.el.setAttribute('inert', '');
      w.el.classList.add('preview');
      w.el.classList.remove('active');
      w.el.dataset.preview = w.el.dataset.screen;
      delete w.el.dataset.screen;
    }
    windows.clear();
    active = null;
  };

  // Takes the copy in the page as the windows shown until the module's own come. loader.js has
  // fitted it to the screen at the page's first frame; in a tab no one looks at no frame has
  // come, and it is fitted here.
  function adoptPreview() {
    const copy = [...stage.querySelectorAll(':scope > .window.preview')];
    stage.classList.remove('unfitted');
    if (!copy.length) return false;
    if (location.hash === '#driver' || window.vandroskCannotStart) {
      for (const el of copy) el.remove();
      document.getElementById('loading').classList.remove('under');
      return false;
    }
    preview = copy.map((el) => {
      const [left, top] = (el.dataset.box || '').split(',').map(Number);
      return {el, left: left || 0, top: top || 0, visible: true,
              lines: el.querySelector('svg.lines')};
    });
    for (const w of preview) fitScreen(w);
    for (const w of preview) keepOnDesktop(w);
    return true;
  }

  function dropPreview() {
    for (const w of preview) w.el.remove();
    preview = null;
    document.getElementById('loading').classList.remove('under');
  }
  window.vandroskDropPreview = () => {
    if (preview) dropPreview();
  };

  window.addEventListener('resize', () => {
    fitScreen(null);
    for (const w of windows.values()) if (w.visible) keepOnDesktop(w);
    if (preview) for (const w of preview) keepOnDesktop(w);
  });

  window.vandroskPage = {apply, schedule, openBox, waitBox, closeBox};

  // The script driver on a game of its own: the same commands and output as
  // `vandrosk-sim script`.
  window.vandroskRunScript = function (text) {
    const status = Module.ccall('webRunScript', 'number', ['string'], [text]);
    return {
      out: Module.UTF8ToString(Module._webScriptOut()),
      err: Module.UTF8ToString(Module._webScriptErr()),
      status,
    };
  };
  // How often the module has pumped the game's clock (idle pages pump not at all).
  window.vandroskPumps = () => Module._webPumps();

  window.Module = {
    // The module the loader (loader.js) compiled while it downloaded.
    instantiateWasm(imports, receive) {
      window.vandroskWasm
        .then((module) => WebAssembly.instantiate(module, imports)
          .then((instance) => receive(instance, module)))
        .catch((e) => window.vandroskFail(e));
      return {};
    },
    onAbort(what) {
      window.vandroskFail('The game stopped while starting: ' + what);
    },
    onRuntimeInitialized() {
      performance.mark('vandrosk-module-ready');
      window.vandroskReady = true;
      if (location.hash === '#driver') {
        showDriver();
        window.vandroskStarted();
        return;
      }
      // The title waits for the game's pictures (loader.js), so that it shows with them. A seed
      // in the address (?seed=N) deals the same game each time: the browser tests' way.
      const seed = Number(new URLSearchParams(location.search).get('seed')) || 0;
      window.vandroskArt.then(() => Module._webStart(seed));
    },
  };

  // The module's script comes with this one, once the title's copy is on the screen; the game's
  // program and pictures are on their way since then too (loader.js says why), or from now when
  // there is no copy.
  function startModule() {
    window.vandroskFetchGame();
    const script = document.createElement('script');
    script.src = 'vandrosk-web.js';
    script.onerror = () => window.vandroskFileFailed('vandrosk-web.js');
    document.body.append(script);
  }
  // loader.js runs this script once the copy is on the screen.
  adoptPreview();
  startModule();

  function showDriver() {
    const panel = document.getElementById('driver');
    panel.hidden = false;
    panel.querySelector('button').addEventListener('click', () => {
      const r = window.vandroskRunScript(panel.querySelector('textarea').value);
      panel.querySelector('pre').textContent =
        r.out + r.err + '(exit status ' + r.status + ')';
    });
  }
})();
