// The gallery's page script. Static pages: shows the mixed check boxes and
// places the grids' popups. Live pages: starts a session of the page's
// component, sends each act of the user (clicks, keys, drags) to the
// server, which plays it on the stand-in, and shows the new state and the
// events the application heard. Acts go one at a time, in order; the body
// counts those pending in data-busy, so that a test can wait for them.
'use strict';

(() => {
  const body = document.body;

  function placePopups(grid) {
    const scroll = grid.querySelector('.zg-grid-scroll');
    for (const popup of grid.querySelectorAll('.zg-grid-popup')) {
      const anchor = popup.dataset.anchor;
      const cell = anchor ? grid.querySelector(`th[data-column="${CSS.escape(anchor)}"]`) : null;
      if (!cell || !scroll) continue;
      const left = Math.max(0, Math.min(cell.offsetLeft - scroll.scrollLeft, grid.clientWidth - popup.offsetWidth));
      popup.style.left = `${left}px`;
      popup.style.top = `${cell.offsetTop + cell.offsetHeight}px`;
    }
  }

  function decorate(root) {
    for (const box of root.querySelectorAll('input[data-mixed]')) box.indeterminate = true;
    for (const grid of root.querySelectorAll('.zg-grid')) placePopups(grid);
  }

  if (body.dataset.mode !== 'live') {
    decorate(document);
    return;
  }

  const stage = document.getElementById('zg-stage');
  const events = document.getElementById('zg-events');
  const scene = body.dataset.scene;
  let session = null;
  let queue = Promise.resolve();
  let busy = 0;
  const typing = new Map(); // path -> {timer, value}

  function setBusy(delta) {
    busy += delta;
    body.dataset.busy = String(busy);
  }

  async function post(url, params) {
    const response = await fetch(url, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: new URLSearchParams(params),
    });
    const answer = await response.json().catch(() => ({ error: response.statusText }));
    if (!response.ok) throw new Error(answer.error || response.statusText);
    return answer;
  }

  function pathOf(element) {
    const owner = element && element.closest('[data-path]');
    return owner ? owner.dataset.path : '';
  }

  // Shows a new state, keeping the focus (and the text being typed) where it was.
  function show(html) {
    const active = document.activeElement;
    const activePath = active && stage.contains(active) ? pathOf(active) : '';
    const activeTag = active ? active.tagName : '';
    const caret = active && typeof active.selectionStart === 'number' ? active.selectionStart : null;
    stage.innerHTML = html;
    decorate(stage);
    for (const [path, pending] of typing) {
      const field = stage.querySelector(`[data-path="${CSS.escape(path)}"] input[data-act="type"]`);
      if (field && pending.timer) field.value = pending.value;
    }
    if (!activePath) return;
    const again = stage.querySelector(`[data-path="${CSS.escape(activePath)}"] ${activeTag.toLowerCase()}`) ||
      stage.querySelector(`${activeTag.toLowerCase()}[data-path="${CSS.escape(activePath)}"]`);
    if (!again) return;
    again.focus();
    if (caret !== null && typeof again.setSelectionRange === 'function') {
      const end = Math.min(caret, again.value.length);
      again.setSelectionRange(end, end);
    }
  }

  function describe(act) {
    const what = act.kind === 'type' ? `type "${act.text}"` : act.kind === 'toolbar' ? `action ${act.text}` :
      act.index !== undefined ? `${act.kind} ${act.index}` : act.kind;
    return `${what} \u2192 ${act.path}`;
  }

  function note(act, answer) {
    const item = document.createElement('li');
    const code = document.createElement('code');
    code.textContent = describe(act);
    const heard = document.createElement('span');
    heard.textContent = !answer.found ? 'no such widget' : !answer.taken ? 'refused by the control' : answer.heard;
    if (answer.found && !answer.taken) item.className = 'zg-refused';
    item.append(code, heard);
    if (answer.checks) {
      const checks = document.createElement('span');
      checks.className = 'zg-checks';
      checks.textContent = `failed checks: ${answer.checks}`;
      item.append(checks);
    }
    events.append(item);
    while (events.children.length > 60) events.firstElementChild.remove();
    item.scrollIntoView({ block: 'nearest' });
  }

  function fail(error) {
    const item = document.createElement('li');
    item.className = 'zg-error';
    item.textContent = `${error.message} \u2014 reload the page to start a new session.`;
    events.append(item);
  }

  function send(act) {
    setBusy(1);
    queue = queue
      .then(async () => {
        const answer = await post('/api/act', { session, ...act });
        show(answer.html);
        note(act, answer);
      })
      .catch(fail)
      .finally(() => setBusy(-1));
    return queue;
  }

  // Typing waits for a pause of the keys, and counts as pending meanwhile.
  function flushTyping(path) {
    const pending = typing.get(path);
    if (!pending || !pending.timer) return;
    clearTimeout(pending.timer);
    pending.timer = null;
    send({ kind: 'type', path, text: pending.value });
    setBusy(-1);
  }

  stage.addEventListener('click', (event) => {
    const target = event.target.closest('[data-act]');
    if (!target || !stage.contains(target) || target.disabled) return;
    const act = target.dataset.act;
    const path = pathOf(target);
    if (act === 'press' || act === 'close') {
      send({ kind: act, path });
    } else if (act === 'switchTab') {
      send({ kind: act, path, index: target.dataset.index });
    } else if (act === 'toolbar') {
      send({ kind: act, path, text: target.dataset.element });
    } else if (act === 'click') {
      if (target.tagName === 'INPUT') event.preventDefault();
      send({ kind: 'click', path });
    } else if (act === 'pressRow') {
      event.preventDefault();
      send({ kind: 'pressRow', path, index: target.dataset.row });
    }
  });

  // A list box: the stand-in keeps the selection; the page only tells the clicks.
  stage.addEventListener('mousedown', (event) => {
    const option = event.target.closest('select[data-act="list"] option');
    if (!option) return;
    event.preventDefault();
    option.parentElement.focus();
    if (event.detail >= 2) return;
    const kind = event.ctrlKey || event.metaKey ? 'ctrlClickRow' : 'clickRow';
    send({ kind, path: pathOf(option), index: option.dataset.row });
  });
  stage.addEventListener('dblclick', (event) => {
    const option = event.target.closest('select[data-act="list"] option');
    if (option) send({ kind: 'doubleClickRow', path: pathOf(option), index: option.dataset.row });
  });
  stage.addEventListener('change', (event) => {
    const list = event.target.closest('select[data-act="list"]');
    if (list && list.selectedIndex >= 0) send({ kind: 'clickRow', path: pathOf(list), index: list.selectedIndex });
  });

  stage.addEventListener('input', (event) => {
    const field = event.target.closest('input[data-act="type"]');
    if (!field) return;
    const path = pathOf(field);
    const pending = typing.get(path) || { timer: null, value: '' };
    if (pending.timer) clearTimeout(pending.timer);
    else setBusy(1);
    pending.value = field.value;
    pending.timer = setTimeout(() => flushTyping(path), 250);
    typing.set(path, pending);
  });
  stage.addEventListener('keydown', (event) => {
    const field = event.target.closest('input[data-act="type"]');
    if (!field || (event.key !== 'Enter' && event.key !== 'Escape')) return;
    event.preventDefault();
    const path = pathOf(field);
    flushTyping(path);
    send({ kind: event.key === 'Enter' ? 'return' : 'escape', path });
  });

  // A click outside an auto-hiding popup hides it, before the click acts.
  document.addEventListener('pointerdown', (event) => {
    const popup = stage.querySelector('[data-autohide]');
    if (popup && !popup.contains(event.target)) send({ kind: 'clickOutside', path: popup.dataset.path });
  }, true);

  // A drag of a handle of the 3D view, in the pixels of the viewer's support.
  stage.addEventListener('pointerdown', (event) => {
    const disc = event.target.closest('circle[data-act="drag"]');
    if (!disc) return;
    event.preventDefault();
    const svg = disc.ownerSVGElement;
    const toView = (e) => new DOMPoint(e.clientX, e.clientY).matrixTransform(svg.getScreenCTM().inverse());
    const from = { x: Number(disc.getAttribute('cx')), y: Number(disc.getAttribute('cy')) };
    const grab = toView(event);
    const offset = { x: from.x - grab.x, y: from.y - grab.y };
    disc.setPointerCapture(event.pointerId);
    disc.classList.add('zg-dragging');
    const move = (e) => {
      const at = toView(e);
      disc.setAttribute('cx', at.x + offset.x);
      disc.setAttribute('cy', at.y + offset.y);
    };
    const end = (e) => {
      disc.removeEventListener('pointermove', move);
      disc.removeEventListener('pointerup', end);
      const at = toView(e);
      send({ kind: 'drag', path: pathOf(disc), fromX: from.x, fromY: from.y, toX: at.x + offset.x, toY: at.y + offset.y });
    };
    disc.addEventListener('pointermove', move);
    disc.addEventListener('pointerup', end);
  });

  window.addEventListener('resize', () => decorate(stage));
  stage.addEventListener('scroll', () => decorate(stage), true);

  setBusy(1);
  post('/api/session', { scene })
    .then((answer) => {
      session = answer.session;
      body.dataset.session = 'ready';
      show(answer.html);
    })
    .catch((error) => {
      stage.textContent = `The session could not start: ${error.message}`;
    })
    .finally(() => setBusy(-1));
})();
